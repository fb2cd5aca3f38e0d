#pragma once
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace eng {

/// The one way the game reads its assets: files under the asset roots, opened through SDL_RWops (plain files
/// on the desktop, the package's own assets on Android), and folder listings from each root's manifest.
///
/// Asset paths are relative and stay inside the roots ("pictures/ui/button.svg"): no absolute paths, no "..".
/// A root lists its files in `manifest.txt`, one asset path a line, written by the build; a desktop folder
/// without one (a test's fixtures, an author's folder) is listed from the disk instead.
class AssetFiles {
public:
    /// The file at the top of a root that lists every asset path under it.
    static constexpr const char* kManifest = "manifest.txt";

    explicit AssetFiles(std::vector<std::string> roots);
    ~AssetFiles();
    AssetFiles(const AssetFiles&) = delete;
    AssetFiles& operator=(const AssetFiles&) = delete;

    const std::vector<std::string>& Roots() const { return _roots; }

    /// Whether `path` is an asset path: not empty, relative, no ".." and no empty name in it.
    static bool IsAssetPath(const std::string& path);
    /// The file of an asset path in the first root that has it; empty when none has it or the path is not an
    /// asset path.
    std::string Locate(const std::string& path) const;
    /// The asset path of a file that Locate found ("sounds/tap.wav"), for messages; the file itself when it
    /// is in no root.
    std::string AssetPathOf(const std::string& file) const;

    /// Reads an asset whole; false with `error` saying why when it is missing or unreadable.
    bool Read(const std::string& path, std::vector<uint8_t>& out, std::string& error) const;
    bool ReadText(const std::string& path, std::string& out, std::string& error) const;

    /// The asset paths in `folder` ("i18n/en"; empty: the whole root), with every sub-folder's when
    /// `recursive`: sorted, each once however many roots have it. The manifest is not one of them.
    std::vector<std::string> List(const std::string& folder, bool recursive = false) const;

    /// Reads a file whole by its own name: one that Locate found, or one the player named on the command line
    /// (a scene in the works). False with `error` saying why.
    static bool ReadFile(const std::string& file, std::vector<uint8_t>& out, std::string* error = nullptr);
    static bool ReadTextFile(const std::string& file, std::string& out, std::string* error = nullptr);

    /// Where this run's assets are, in the order looked: the folder `VR_ASSETS` names (the game's `--assets`
    /// sets it), else `assets` beside the binary (a build tree), else `../share/vaultrush/assets` from the
    /// binary's folder (an installed game); on Android the package's assets. Empty, with `error` naming every
    /// place looked in, when none is there.
    static std::vector<std::string> FindRoots(std::string& error);

private:
    struct Listing;
    const Listing& ListingOf(size_t root) const;

    std::vector<std::string> _roots;
    mutable std::mutex _mutex;
    mutable std::vector<std::unique_ptr<Listing>> _listings; // per root, read on the first listing
};

} // namespace eng
