/*
 * Resolves asset paths against an ordered list of roots, reads files whole and lists folders.
 * Locate tries the roots in order, so a file in an earlier root hides one of the same name in a
 * later root. Reading probes for the file itself and never consults a manifest, while listing goes
 * by the manifest where a root has one, so a file left out of it can still be read but is not
 * listed. Each root's listing is parsed once, under a mutex, and kept for the object's life.
 */
#include "engine/platform/AssetFiles.h"

#include <SDL.h>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace eng {

namespace fs = std::filesystem;

namespace {

/// Nothing the game ships comes near this; a larger file is a mistake, not an asset.
constexpr Sint64 kAssetFilesMaxBytes = Sint64(256) << 20;

// An empty root leaves the path as it is, which suits the single empty root that FindRoots gives
// on Android.
std::string AssetFilesJoin(const std::string& root, const std::string& path) {
    if (root.empty()) return path;
    return root.back() == '/' ? root + path : root + "/" + path;
}

/// Whether a file is there to be read: a plain file on the desktop, an entry of the package on Android.
bool AssetFilesIsFile(const std::string& file) {
#ifdef __ANDROID__
    // Opening the entry is itself the test here, so the handle is closed again at once.
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (rw) SDL_RWclose(rw);
    return rw != nullptr;
#else
    std::error_code ec;
    return fs::is_regular_file(file, ec);
#endif
}

/// Reads a whole file through SDL_RWops into `out` (bytes or text).
template <class Buffer> bool AssetFilesReadAll(const std::string& file, Buffer& out, std::string* error) {
    // Every failing exit goes through here, so `error` may be null. After a false result `out` may
    // hold a partial or zero-filled buffer and must not be used.
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    out.clear();
#ifndef __ANDROID__
    // Gives a missing file or a folder its own message before SDL tries to open it.
    if (!AssetFilesIsFile(file)) return fail("no such file '" + file + "'");
#endif
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (!rw) return fail("cannot open '" + file + "': " + SDL_GetError());
    // SDL reports an unknown size as a negative number, which passes the limit below and takes the
    // chunked branch.
    const Sint64 size = SDL_RWsize(rw);
    if (size > kAssetFilesMaxBytes) {
        SDL_RWclose(rw);
        return fail("'" + file + "' is larger than 256 MiB");
    }
    bool ok = true;
    if (size >= 0) {
        out.resize(size_t(size));
        size_t got = 0;
        // One read may return fewer bytes than asked, so it repeats until the buffer is full. A
        // zero before that means the file ended early or failed, and the short count makes the
        // whole read fail.
        while (got < out.size()) {
            size_t n = SDL_RWread(rw, out.data() + got, 1, out.size() - got);
            if (n == 0) break;
            got += n;
        }
        ok = got == out.size();
    } else {
        // A stream that does not know its size is read to its end.
        char chunk[16384];
        for (size_t n; (n = SDL_RWread(rw, chunk, 1, sizeof chunk)) > 0;) {
            out.insert(out.end(), chunk, chunk + n);
            // The limit has to be checked while reading, as there was no size to test beforehand;
            // the buffer overshoots it by at most one chunk.
            if (Sint64(out.size()) > kAssetFilesMaxBytes) {
                ok = false;
                break;
            }
        }
    }
    SDL_RWclose(rw);
    if (!ok) return fail("cannot read '" + file + "'");
    return true;
}

} // namespace

// A root without a manifest gets a Listing too, with `hasManifest` false, so the manifest is
// looked for only once.
struct AssetFiles::Listing {
    bool hasManifest = false;
    std::vector<std::string> paths; // the manifest's asset paths, sorted
};

// `_listings` runs parallel to `_roots` by index; a null entry means that root has not been looked
// at yet.
AssetFiles::AssetFiles(std::vector<std::string> roots) : _roots(std::move(roots)) {
    _listings.resize(_roots.size());
}

// Defined here, where Listing is a complete type, because the unique_ptrs must be able to delete
// it.
AssetFiles::~AssetFiles() = default;

// Checks the path name by name between slashes. "a//b" fails on its empty name and "a/../b" on
// "..", while "a..b" passes because only a whole name of ".." is refused. A NUL is refused because
// the C string handed to SDL would end there.
bool AssetFiles::IsAssetPath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.back() == '/' || path.find('\0') != std::string::npos ||
        path.find('\\') != std::string::npos)
        return false;
    std::string_view rest(path);
    while (!rest.empty()) {
        size_t slash = rest.find('/');
        std::string_view name = rest.substr(0, slash);
        if (name.empty() || name == "..") return false;
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    }
    return true;
}

std::string AssetFiles::Locate(const std::string& path) const {
    if (!IsAssetPath(path)) return {};
    for (const std::string& root : _roots) {
        std::string file = AssetFilesJoin(root, path);
        if (AssetFilesIsFile(file)) return file;
    }
    return {};
}

// With root "/g/assets", "/g/assets/sounds/tap.wav" gives "sounds/tap.wav". The slash added to the
// prefix keeps "/g/assets2/tap.wav" from matching. Empty roots are skipped since their files
// already read as asset paths.
std::string AssetFiles::AssetPathOf(const std::string& file) const {
    for (const std::string& root : _roots) {
        if (root.empty()) continue;
        std::string prefix = root.back() == '/' ? root : root + "/";
        if (file.size() > prefix.size() && file.compare(0, prefix.size(), prefix) == 0)
            return file.substr(prefix.size());
    }
    return file;
}

bool AssetFiles::Read(const std::string& path, std::vector<uint8_t>& out, std::string& error) const {
    std::string file = Locate(path);
    if (file.empty()) {
        error = "missing asset '" + path + "'";
        return false;
    }
    return ReadFile(file, out, &error);
}

bool AssetFiles::ReadText(const std::string& path, std::string& out, std::string& error) const {
    std::string file = Locate(path);
    if (file.empty()) {
        error = "missing asset '" + path + "'";
        return false;
    }
    return ReadTextFile(file, out, &error);
}

bool AssetFiles::ReadFile(const std::string& file, std::vector<uint8_t>& out, std::string* error) {
    return AssetFilesReadAll(file, out, error);
}

bool AssetFiles::ReadTextFile(const std::string& file, std::string& out, std::string* error) {
    return AssetFilesReadAll(file, out, error);
}

// The lock is held through the file read, so two threads cannot parse the same manifest twice. The
// returned reference stays valid after unlocking because a Listing lives on the heap and is not
// replaced once stored.
const AssetFiles::Listing& AssetFiles::ListingOf(size_t root) const {
    std::lock_guard lock(_mutex);
    if (!_listings[root]) {
        auto listing = std::make_unique<Listing>();
        std::string text;
        const std::string manifest = AssetFilesJoin(_roots[root], kManifest);
        // A manifest that exists but cannot be read counts as none, so on the desktop the folder
        // is then listed from the disk.
        if (AssetFilesIsFile(manifest) && ReadTextFile(manifest, text)) {
            listing->hasManifest = true;
            std::string_view rest(text);
            while (!rest.empty()) {
                size_t end = rest.find('\n');
                std::string_view line = rest.substr(0, end);
                rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
                // Accepts manifests with Windows line ends; without this the carriage return would
                // become part of the file name.
                if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
                std::string path(line);
                if (IsAssetPath(path)) listing->paths.push_back(std::move(path));
            }
            // List's binary search relies on this order.
            std::sort(listing->paths.begin(), listing->paths.end());
        }
        _listings[root] = std::move(listing);
    }
    return *_listings[root];
}

std::vector<std::string> AssetFiles::List(const std::string& folder, bool recursive) const {
    std::string prefix = folder;
    // "i18n/en/" and "i18n/en" mean the same folder, and a lone "/" ends up as the whole root.
    while (!prefix.empty() && prefix.back() == '/')
        prefix.pop_back();
    if (!prefix.empty() && !IsAssetPath(prefix)) return {};
    if (!prefix.empty()) prefix += '/';
    // For prefix "i18n/en/", "i18n/en/ui.json" matches, "i18n/en/a/b.json" matches only when
    // recursive, and "i18n/english/ui.json" does not, thanks to the slash at the prefix's end.
    auto wanted = [&](const std::string& path) {
        return path.size() > prefix.size() && path.compare(0, prefix.size(), prefix) == 0 &&
               (recursive || path.find('/', prefix.size()) == std::string::npos);
    };
    std::vector<std::string> found;
    for (size_t r = 0; r < _roots.size(); ++r) {
        const Listing& listing = ListingOf(r);
        if (listing.hasManifest) {
            // In a sorted list the paths sharing a prefix stand together, so the scan starts at
            // the first candidate and stops at the first path without the prefix.
            auto from = std::lower_bound(listing.paths.begin(), listing.paths.end(), prefix);
            for (auto it = from; it != listing.paths.end() && it->compare(0, prefix.size(), prefix) == 0;
                 ++it)
                if (wanted(*it)) found.push_back(*it);
            continue;
        }
#ifndef __ANDROID__
        // A desktop folder without a manifest is listed as it is on the disk.
        std::error_code ec;
        const fs::path root(_roots[r]);
        const fs::path dir = prefix.empty() ? root : root / prefix;
        if (!fs::is_directory(dir, ec)) continue;
        // The walk descends into sub-folders even for a flat listing, and `wanted` drops the
        // deeper files. The error-code overloads end the walk on a failure instead of throwing,
        // keeping what was found so far.
        for (auto it = fs::recursive_directory_iterator(dir, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            if (!it->is_regular_file(ec)) continue;
            // Taken relative to the root, not to `dir`, and with forward slashes, so the result is
            // an asset path that Locate accepts.
            std::string path = it->path().lexically_relative(root).generic_string();
            if (path != kManifest && wanted(path)) found.push_back(std::move(path));
        }
#endif
    }
    // Several roots may hold the same path; `unique` removes only neighbours, so the sort must
    // come first.
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

std::vector<std::string> AssetFiles::FindRoots(std::string& error) {
#ifdef __ANDROID__
    // The package's assets folder: SDL_RWops opens relative names there.
    error.clear();
    return {""};
#else
    std::error_code ec;
    // A folder named here is final: if it is wrong the search fails instead of falling back to the
    // folders near the binary. It needs no manifest, unlike those.
    if (const char* named = std::getenv("VR_ASSETS"); named && *named) {
        fs::path dir = fs::absolute(named, ec).lexically_normal();
        if (!fs::is_directory(dir, ec)) {
            error = std::string("the asset folder '") + named + "' (--assets or VR_ASSETS) is not a folder";
            return {};
        }
        std::string root = dir.string();
        while (root.size() > 1 && root.back() == '/')
            root.pop_back();
        return {root};
    }
    std::vector<fs::path> candidates;
    // SDL allocates this string, so it is copied into a path before being released. When it is
    // null there are no candidates and the error says "no folder".
    if (char* base = SDL_GetBasePath()) {
        fs::path bin(base);
        SDL_free(base);
        candidates.push_back((bin / "assets").lexically_normal());
        candidates.push_back((bin / ".." / "share" / "vaultrush" / "assets").lexically_normal());
    }
    std::string looked;
    for (const fs::path& dir : candidates) {
        if (fs::is_regular_file(dir / kManifest, ec)) return {dir.string()};
        looked += (looked.empty() ? "" : ", ") + dir.string();
    }
    error = "cannot find the game's assets (looked in " + (looked.empty() ? "no folder" : looked) +
            "); name their folder with --assets DIR or VR_ASSETS";
    return {};
#endif
}

} // namespace eng
