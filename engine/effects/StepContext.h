#pragma once
#include "engine/core/Math.h"
#include "engine/data/FieldContext.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace eng {

/// Reads the keys of one effect step: typed values and references, every error naming the step and key.
class StepContext final : public FieldContext {
public:
    StepContext(FieldContext& inner, size_t index)
        : _inner(inner), _prefix("step " + std::to_string(index) + ": ") {}

    void Error(std::string message) override { _inner.Error(_prefix + message); }
    /// Resolves a path from the root of the file being read, once the whole tree exists.
    void ResolveObject(std::string path, std::function<std::string(GameObject*)> resolver) override;
    std::shared_ptr<void> LoadAsset(std::type_index kind, const std::string& path) override {
        return _inner.LoadAsset(kind, path);
    }
    GameObject* Self() override { return _inner.Self(); }

    /// Resolves `path`, or the object being read when there is none.
    void ResolveTarget(std::optional<std::string> path, std::function<std::string(GameObject*)> resolver);

    void KeyError(const std::string& key, const std::string& message) { Error("'" + key + "': " + message); }
    bool Number(const std::string& key, const nlohmann::json& v, float& out);
    bool NonNegative(const std::string& key, const nlohmann::json& v, float& out);
    bool Integer(const std::string& key, const nlohmann::json& v, int& out);
    bool Flag(const std::string& key, const nlohmann::json& v, bool& out);
    bool Text(const std::string& key, const nlohmann::json& v, std::string& out);
    /// [x, y] or [x, y, z]; `hasZ` tells which.
    bool Vector(const std::string& key, const nlohmann::json& v, Vec3& out, bool& hasZ);
    bool Tint(const std::string& key, const nlohmann::json& v, Color& out);
    bool EaseName(const std::string& key, const nlohmann::json& v, Ease::Type& out);

private:
    FieldContext& _inner;
    std::string _prefix;
};

} // namespace eng
