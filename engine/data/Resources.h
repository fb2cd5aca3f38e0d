#pragma once
#include "engine/platform/AssetFiles.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace eng {

/// Loads assets by path from the asset folders and caches them while anything references them.
///
/// A loader may run on a worker thread (asynchronous template loads decode pictures there), so loaders
/// must only do thread-safe work: read and decode files, never touch the renderer or the scene.
class Resources {
public:
    using LoadFn = std::function<std::shared_ptr<void>(const std::string& fullPath, std::string& error)>;

    explicit Resources(std::vector<std::string> roots);

    /// The file for an asset path ("pictures/ui/button.svg"), searched in the roots in order; empty if none
    /// has it.
    std::string Resolve(const std::string& path) const { return _files.Locate(path); }
    const std::vector<std::string>& Roots() const { return _files.Roots(); }
    /// The asset files under the roots: every read and folder listing of an asset goes through them.
    const AssetFiles& Files() const { return _files; }

    /// Registers how one asset kind is loaded from a file.
    void RegisterLoader(std::type_index kind, LoadFn load);
    template <class A>
    void
    RegisterLoader(std::function<std::shared_ptr<A>(const std::string& fullPath, std::string& error)> load) {
        RegisterLoader(typeid(A), [load](const std::string& p, std::string& e) -> std::shared_ptr<void> {
            return load(p, e);
        });
    }
    bool HasLoader(std::type_index kind) const;

    /// Loads (or takes from the cache) an asset; null with `error` set when it is missing or broken.
    std::shared_ptr<void> Load(std::type_index kind, const std::string& path, std::string& error);
    template <class A> std::shared_ptr<A> Load(const std::string& path, std::string* error = nullptr) {
        std::string e;
        auto p = std::static_pointer_cast<A>(Load(typeid(A), path, e));
        if (error) *error = e;
        return p;
    }

    /// Frees every cached asset that nothing outside the cache references; returns how many were freed.
    size_t UnloadUnused();
    size_t CachedCount() const;

private:
    struct Key {
        std::type_index kind;
        std::string path;
        bool operator==(const Key& o) const { return kind == o.kind && path == o.path; }
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            return k.kind.hash_code() ^ std::hash<std::string>()(k.path);
        }
    };
    AssetFiles _files;
    mutable std::mutex _mutex;
    std::unordered_map<std::type_index, LoadFn> _loaders;
    std::unordered_map<Key, std::shared_ptr<void>, KeyHash> _cache;
};

} // namespace eng
