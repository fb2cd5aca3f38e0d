#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace eng {

/// A TrueType font asset: the file's bytes, opened at each pixel size it is drawn at (main thread).
class Font {
public:
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    static std::shared_ptr<Font> Load(const std::string& fullPath, std::string& error);
    const std::string& Path() const { return _path; }
    /// A number no other font shares, for caches.
    uint64_t Id() const { return _id; }
    /// The font opened at a pixel size (null if the size is not positive). Main thread only.
    TTF_Font* AtSize(int pixelSize) const;

private:
    Font() = default;
    std::string _path;
    std::vector<uint8_t> _bytes;
    uint64_t _id = 0;
    mutable std::unordered_map<int, TTF_Font*> _sizes;
};

} // namespace eng
