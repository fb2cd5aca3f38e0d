/*
 * Finds assets through a loader registered for their kind and keeps the results in a cache shared
 * by all threads. Load looks in the cache, resolves the path in the asset roots, runs the loader
 * and stores what it returns; a failed load is not stored. One mutex guards both the loader table
 * and the cache, and UnloadUnused later drops the entries nobody else holds.
 */
#include "engine/data/Resources.h"

namespace eng {

Resources::Resources(std::vector<std::string> roots) : _files(std::move(roots)) {}

void Resources::RegisterLoader(std::type_index kind, LoadFn load) {
    std::lock_guard lock(_mutex);
    _loaders[kind] = std::move(load);
}

bool Resources::HasLoader(std::type_index kind) const {
    std::lock_guard lock(_mutex);
    return _loaders.count(kind) != 0;
}

std::shared_ptr<void> Resources::Load(std::type_index kind, const std::string& path, std::string& error) {
    LoadFn load;
    {
        std::lock_guard lock(_mutex);
        auto it = _cache.find(Key{kind, path});
        if (it != _cache.end()) return it->second;
        auto l = _loaders.find(kind);
        if (l == _loaders.end()) {
            error = "no loader for this kind of asset ('" + path + "')";
            return nullptr;
        }
        // The loader is copied out so that it can run without the mutex: a slow decode then blocks
        // no other thread, and a loader may itself call Load.
        load = l->second;
    }
    std::string full = Resolve(path);
    if (full.empty()) {
        error = "missing asset '" + path + "'";
        return nullptr;
    }
    std::string loadError;
    std::shared_ptr<void> asset = load(full, loadError);
    if (!asset) {
        error = "cannot load '" + path + "': " + (loadError.empty() ? "unreadable file" : loadError);
        return nullptr;
    }
    std::lock_guard lock(_mutex);
    auto [it, inserted] = _cache.emplace(Key{kind, path}, asset);
    return it->second; // another thread may have loaded it first: everyone shares one copy
}

size_t Resources::UnloadUnused() {
    std::lock_guard lock(_mutex);
    size_t freed = 0;
    for (auto it = _cache.begin(); it != _cache.end();) {
        // A count of 1 is the cache's own pointer.
        if (it->second.use_count() == 1) {
            it = _cache.erase(it);
            ++freed;
        } else {
            ++it;
        }
    }
    return freed;
}

size_t Resources::CachedCount() const {
    std::lock_guard lock(_mutex);
    return _cache.size();
}

} // namespace eng
