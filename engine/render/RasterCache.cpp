/*
 * Looks a raster up in memory, then on disk, and has it made only when both miss; a raster found
 * or made further down is remembered in memory on the way back. The first thread to miss on a key
 * in Get does the work, while later ones wait on its Flight. File writes and folder trimming go to
 * the shared worker pool. The cache's mutex covers short lookups and updates but is not held
 * during file reads, zlib work or the make callback, so requests for other keys carry on
 * meanwhile.
 */
#include "engine/render/RasterCache.h"

#include "engine/platform/AssetFiles.h"
#include "engine/platform/WorkerPool.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <thread>
#include <vector>
#include <zlib.h>

namespace eng {

namespace fs = std::filesystem;

namespace {

// A raster file: this header, then the pixel rows (width × 4 bytes each) compressed with zlib.
constexpr char kMagic[4] = {'V', 'R', 'R', 'C'};
constexpr uint32_t kFormat = 1;
// Copied to and from the file as it lies in memory, so the integers are in the machine's own byte
// order. A change of layout needs a new kFormat, which changes the folder name and makes ReadDisk
// refuse older files.
struct FileHeader {
    char magic[4];
    uint32_t format, width, height;
};

// Rasters made by another version of the SVG reader may differ: each version keeps a folder of its own.
std::string RasterFolderName() {
    return fmt::format("rasters-{}-{}.{}.{}", kFormat, SDL_IMAGE_MAJOR_VERSION, SDL_IMAGE_MINOR_VERSION,
                       SDL_IMAGE_PATCHLEVEL);
}

// Counts whole rows including padding: a 100 × 50 raster with a pitch of 400 takes 20,000 bytes.
size_t BytesOf(const SDL_Surface* s) {
    return s ? size_t(s->pitch) * size_t(s->h) : 0;
}

/// Deletes the oldest raster files until the folder holds three quarters of its budget.
void TrimFolder(const fs::path& folder, uintmax_t budget) {
    std::error_code ec;
    struct File {
        fs::path path;
        fs::file_time_type time;
        uintmax_t size;
    };
    std::vector<File> files;
    uintmax_t total = 0;
    // The error_code forms keep a missing or unreadable folder from throwing; the scan then just
    // ends.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code e;
        if (!it->is_regular_file(e)) continue;
        uintmax_t size = it->file_size(e);
        if (e) continue;
        files.push_back({it->path(), it->last_write_time(e), size});
        total += size;
    }
    if (total <= budget) return;
    std::sort(files.begin(), files.end(), [](const File& a, const File& b) { return a.time < b.time; });
    for (const File& f : files) {
        // Stopping below the limit leaves room for new files: a 256 MiB budget is cut to 192 MiB.
        // A file that cannot be removed still counts, so the next oldest goes in its place.
        if (total <= budget / 4 * 3) break;
        std::error_code e;
        if (fs::remove(f.path, e)) total -= f.size;
    }
}

} // namespace

// One raster being made, shared by its maker and the threads waiting for it. Its own mutex lets
// them wait without holding up the cache, and their shared pointers keep it alive after it leaves
// _flights.
struct RasterCache::Flight {
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    Pixels pixels;
};

RasterCache::~RasterCache() {
    // Queued writes hold this cache's address and may lock its mutex, so they must end before the
    // members go.
    WorkerPool::Shared().WaitIdle();
}

RasterCache& RasterCache::Shared() {
    // Never destroyed: worker threads may still write into it while the process's statics are torn down.
    static RasterCache* cache = new RasterCache();
    return *cache;
}

// The value becomes part of the file names, so changing the calculation orphans every raster
// already on disk.
uint64_t RasterCache::ContentHash(const void* data, size_t size) {
    // FNV-1a over the bytes, then the length mixed in.
    const auto* p = static_cast<const uint8_t*>(data);
    uint64_t h = 0xcbf29ce484222325ull;
    for (size_t i = 0; i < size; ++i)
        h = (h ^ p[i]) * 0x100000001b3ull;
    return h ^ (uint64_t(size) * 0x9e3779b97f4a7c15ull);
}

RasterCache::Pixels RasterCache::Wrap(SDL_Surface* surface) {
    if (!surface) return nullptr;
    return Pixels(surface, [](SDL_Surface* s) { SDL_FreeSurface(s); });
}

std::string RasterCache::DefaultFolder() {
    // An empty or relative XDG_CACHE_HOME is passed over and HOME is tried.
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg && fs::path(xdg).is_absolute())
        return (fs::path(xdg) / "vaultrush").string();
    if (const char* home = std::getenv("HOME"); home && *home)
        return (fs::path(home) / ".cache" / "vaultrush").string();
    return {};
}

void RasterCache::SetFolder(const std::string& folder) {
    std::string rasters = folder.empty() ? std::string() : (fs::path(folder) / RasterFolderName()).string();
    {
        std::lock_guard lock(_mutex);
        // Setting the same folder again neither trims it a second time nor re-arms the write
        // failure message.
        if (rasters == _folder) return;
        _folder = rasters;
        _writeFailed = false;
    }
    if (!rasters.empty()) WorkerPool::Shared().Post([rasters] { TrimFolder(rasters, kDiskBudget); });
}

// Takes the mutex itself, so it must not be called with it held. Content 0x1f at 64 × 32 gives
// "000000000000001f-64x32.raster".
std::string RasterCache::FileOf(const Key& key) const {
    std::lock_guard lock(_mutex);
    if (_folder.empty()) return {};
    return (fs::path(_folder) / fmt::format("{:016x}-{}x{}.raster", key.content, key.width, key.height))
        .string();
}

RasterCache::Pixels RasterCache::ReadDisk(const Key& key) const {
    std::string file = FileOf(key);
    std::vector<uint8_t> bytes;
    if (file.empty() || !AssetFiles::ReadFile(file, bytes) || bytes.size() <= sizeof(FileHeader))
        return nullptr;
    FileHeader header;
    std::memcpy(&header, bytes.data(), sizeof header);
    if (std::memcmp(header.magic, kMagic, 4) != 0 || header.format != kFormat ||
        header.width != uint32_t(key.width) || header.height != uint32_t(key.height))
        return nullptr;
    Pixels pixels =
        Wrap(SDL_CreateRGBSurfaceWithFormat(0, key.width, key.height, 32, SDL_PIXELFORMAT_ARGB8888));
    // The file holds rows without padding, so they can be unpacked straight into the surface only
    // if its rows have none either.
    if (!pixels || pixels->pitch != key.width * 4) return nullptr;
    uLongf size = uLongf(BytesOf(pixels.get()));
    // uncompress replaces size with the bytes it produced; comparing the two catches a valid
    // stream that is too short.
    const uLongf expected = size;
    // A file cut short or damaged fails here (zlib checks its own sum) and the raster is made again.
    if (uncompress(static_cast<Bytef*>(pixels->pixels), &size, bytes.data() + sizeof header,
                   uLong(bytes.size() - sizeof header)) != Z_OK ||
        size != expected)
        return nullptr;
    std::error_code ec;
    fs::last_write_time(file, fs::file_time_type::clock::now(), ec); // recently used files are kept longest
    return pixels;
}

void RasterCache::WriteDisk(const Key& key, const Pixels& pixels) {
    std::string file = FileOf(key);
    if (file.empty() || pixels->pitch != key.width * 4) return;
    // The job holds its own reference to the pixels, so they outlive eviction from memory, and the
    // path settled above, so a later SetFolder does not redirect it.
    WorkerPool::Shared().Post([this, key, pixels, file] {
        uLong raw = uLong(BytesOf(pixels.get()));
        std::vector<uint8_t> out(sizeof(FileHeader) + compressBound(raw));
        FileHeader header{
            {kMagic[0], kMagic[1], kMagic[2], kMagic[3]}, kFormat, uint32_t(key.width), uint32_t(key.height)};
        std::memcpy(out.data(), &header, sizeof header);
        uLongf packed = uLongf(out.size() - sizeof header);
        if (compress2(out.data() + sizeof header, &packed, static_cast<const Bytef*>(pixels->pixels), raw,
                      1) != Z_OK)
            return;
        out.resize(sizeof header + packed);
        // Written beside the file and renamed over it, so no reader ever sees half a file.
        std::error_code ec;
        fs::create_directories(fs::path(file).parent_path(), ec);
        std::string part =
            fmt::format("{}.{}.part", file, std::hash<std::thread::id>()(std::this_thread::get_id()));
        bool ok = false;
        {
            std::ofstream f(part, std::ios::binary | std::ios::trunc);
            // Flushing brings a full disk to light before the rename, and the scope closes the
            // file first.
            ok = f && f.write(reinterpret_cast<const char*>(out.data()), std::streamsize(out.size())) &&
                 f.flush();
        }
        if (ok) fs::rename(part, file, ec);
        if (!ok || ec) {
            fs::remove(part, ec);
            std::lock_guard lock(_mutex);
            if (!_writeFailed)
                std::fprintf(stderr,
                             "vaultrush: cannot write the picture cache in '%s'; pictures are drawn anew "
                             "each run\n",
                             fs::path(file).parent_path().c_str());
            _writeFailed = true;
        }
    });
}

// The caller holds the mutex. Splicing moves the entry to the front without invalidating the
// iterators kept in _byKey.
RasterCache::Pixels RasterCache::FindInMemory(const Key& key) {
    auto it = _byKey.find(key);
    if (it == _byKey.end()) return nullptr;
    _recent.splice(_recent.begin(), _recent, it->second);
    return it->second->pixels;
}

void RasterCache::Remember(const Key& key, const Pixels& pixels) {
    // Two Find calls can read the same file at once; the first copy stays, and the bytes are
    // counted once.
    if (_byKey.count(key)) return;
    size_t bytes = BytesOf(pixels.get());
    _recent.push_front({key, pixels, bytes});
    _byKey[key] = _recent.begin();
    _bytes += bytes;
    // The newest entry stays even when it alone exceeds the budget: a 4096 × 4096 raster takes 64
    // MiB against 32 and is kept by itself.
    while (_bytes > kMemoryBudget && _recent.size() > 1) {
        _bytes -= _recent.back().bytes;
        // The key lives in the list entry, so the map is cleared before the entry is popped.
        _byKey.erase(_recent.back().key);
        _recent.pop_back();
    }
}

RasterCache::Pixels RasterCache::Find(const Key& key) {
    {
        std::lock_guard lock(_mutex);
        if (Pixels p = FindInMemory(key)) return p;
    }
    Pixels p = ReadDisk(key);
    if (p) {
        std::lock_guard lock(_mutex);
        Remember(key, p);
    }
    return p;
}

RasterCache::Pixels RasterCache::Get(const Key& key, const std::function<SDL_Surface*()>& make) {
    std::shared_ptr<Flight> flight;
    bool mine = false;
    {
        std::lock_guard lock(_mutex);
        if (Pixels p = FindInMemory(key)) return p;
        auto& f = _flights[key];
        if (!f) {
            f = std::make_shared<Flight>();
            mine = true;
        }
        flight = f;
    }
    if (!mine) {
        // Another thread is making this raster now: wait for it rather than make it twice.
        std::unique_lock lock(flight->mutex);
        flight->done.wait(lock, [&] { return flight->finished; });
        return flight->pixels;
    }
    Pixels pixels = ReadDisk(key);
    bool made = false;
    if (!pixels) {
        pixels = Wrap(make());
        made = pixels != nullptr;
    }
    {
        // Remembering the raster and dropping the flight under one lock leaves no gap in which
        // another thread would find neither and start again. After a failure nothing is
        // remembered: the waiters get null too, and the next Get tries afresh.
        std::lock_guard lock(_mutex);
        if (pixels) Remember(key, pixels);
        if (made) ++_made;
        _flights.erase(key);
    }
    if (made) WriteDisk(key, pixels);
    {
        std::lock_guard lock(flight->mutex);
        flight->pixels = pixels;
        flight->finished = true;
    }
    flight->done.notify_all();
    return pixels;
}

// Pixels still held by callers stay valid, and rasters in the making are remembered as usual when
// they finish.
void RasterCache::ClearMemory() {
    std::lock_guard lock(_mutex);
    _recent.clear();
    _byKey.clear();
    _bytes = 0;
}

size_t RasterCache::MemoryBytes() const {
    std::lock_guard lock(_mutex);
    return _bytes;
}

size_t RasterCache::MadeCount() const {
    std::lock_guard lock(_mutex);
    return _made;
}

} // namespace eng
