#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

struct SDL_Surface;

namespace eng {

/// Rasterised pictures kept so that no picture is rasterised twice at one size: in memory (the least
/// recently used go past a budget) and in a folder on disk (the user's cache folder), both keyed by the
/// picture's content and the raster's size in pixels.
///
/// Any thread may ask; several threads asking for one raster at once share one rasterisation.
class RasterCache {
public:
    /// Pixels of one raster (ARGB8888), shared and never written once made.
    using Pixels = std::shared_ptr<SDL_Surface>;
    struct Key {
        uint64_t content = 0;
        int width = 0, height = 0;
        bool operator==(const Key& o) const {
            return content == o.content && width == o.width && height == o.height;
        }
    };

    static constexpr size_t kMemoryBudget = size_t(32) << 20;
    static constexpr uintmax_t kDiskBudget = uintmax_t(256) << 20;

    RasterCache() = default;
    /// Waits for the disk writes still queued.
    ~RasterCache();
    RasterCache(const RasterCache&) = delete;
    RasterCache& operator=(const RasterCache&) = delete;

    /// The process's cache (memory only until a folder is set).
    static RasterCache& Shared();
    /// A hash of a picture's bytes, the content part of its keys.
    static uint64_t ContentHash(const void* data, size_t size);
    /// Takes ownership of a surface (null stays null).
    static Pixels Wrap(SDL_Surface* surface);
    /// The user's cache folder for the game: $XDG_CACHE_HOME/vaultrush, else ~/.cache/vaultrush; empty when
    /// neither is known.
    static std::string DefaultFolder();

    /// Keeps rasters on disk under `folder` from now on (empty: in memory only); trims the folder to its
    /// budget on a worker thread.
    void SetFolder(const std::string& folder);
    const std::string& Folder() const { return _folder; }

    /// The raster for `key`: from memory, from disk, or made by `make` (which returns a new ARGB8888 surface
    /// of the key's size, or null when it cannot) and kept in both.
    Pixels Get(const Key& key, const std::function<SDL_Surface*()>& make);
    /// The raster for `key` if memory or disk has it; never rasterises.
    Pixels Find(const Key& key);

    /// Forgets every raster held in memory (the disk keeps its files).
    void ClearMemory();
    size_t MemoryBytes() const;
    /// How many rasters were made (not found in memory or on disk) since the process started.
    size_t MadeCount() const;

private:
    struct KeyHash {
        size_t operator()(const Key& k) const {
            return size_t(k.content ^
                          (uint64_t(uint32_t(k.width)) << 32 | uint32_t(k.height)) * 0x9e3779b97f4a7c15ull);
        }
    };
    struct Flight;
    struct Entry {
        Key key;
        Pixels pixels;
        size_t bytes = 0;
    };

    std::string FileOf(const Key& key) const;
    Pixels ReadDisk(const Key& key) const;
    void WriteDisk(const Key& key, const Pixels& pixels);
    Pixels FindInMemory(const Key& key);
    void Remember(const Key& key, const Pixels& pixels);

    mutable std::mutex _mutex;
    std::string _folder;
    std::list<Entry> _recent; // most recently used first
    std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> _byKey;
    std::unordered_map<Key, std::shared_ptr<Flight>, KeyHash> _flights;
    size_t _bytes = 0;
    size_t _made = 0;
    bool _writeFailed = false;
};

} // namespace eng
