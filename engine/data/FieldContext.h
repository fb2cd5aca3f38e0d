#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeindex>

namespace eng {

class GameObject;

/// What a field reader may ask of the loader: report an error, resolve a path later, load an asset.
class FieldContext {
public:
    virtual ~FieldContext() = default;
    /// Reports an error about the field being read; the loader adds file, object path and field name.
    virtual void Error(std::string message) = 0;
    /// Resolves an object path inside the template once the whole tree exists; the resolver returns an
    /// error text, or an empty string when it accepted the object.
    virtual void ResolveObject(std::string path, std::function<std::string(GameObject*)> resolver) = 0;
    /// Loads an asset of a registered kind by path; null (with an error reported) when it cannot.
    virtual std::shared_ptr<void> LoadAsset(std::type_index kind, const std::string& path) = 0;
    /// The object whose component is being read.
    virtual GameObject* Self() = 0;
};

} // namespace eng
