/*
 * Checks a font file's bytes once and opens them with SDL_ttf at each pixel size asked for,
 * keeping the opened sizes until the font dies.
 */
#include "engine/render/Font.h"

#include "engine/platform/AssetFiles.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <atomic>
#include <iterator>

namespace eng {

static std::atomic<uint64_t> g_nextFontId{1};

Font::~Font() {
    // TTF_Quit may have run already, and closing a font after it is not allowed.
    if (TTF_WasInit())
        for (auto& [size, f] : _sizes)
            TTF_CloseFont(f);
}

std::shared_ptr<Font> Font::Load(const std::string& fullPath, std::string& error) {
    auto f = std::shared_ptr<Font>(new Font());
    f->_path = fullPath;
    f->_id = g_nextFontId.fetch_add(1);
    AssetFiles::ReadFile(fullPath, f->_bytes);
    // This also keeps the tag comparison below within the bytes.
    if (f->_bytes.size() < 12) {
        error = "cannot read font '" + fullPath + "'";
        return nullptr;
    }
    // TrueType, OpenType or a font collection, by the file's tag.
    const uint8_t* b = f->_bytes.data();
    bool known = (b[0] == 0 && b[1] == 1 && b[2] == 0 && b[3] == 0) || std::equal(b, b + 4, "true") ||
                 std::equal(b, b + 4, "OTTO") || std::equal(b, b + 4, "ttcf");
    if (!known) {
        error = "not a TrueType font '" + fullPath + "'";
        return nullptr;
    }
    return f;
}

TTF_Font* Font::AtSize(int pixelSize) const {
    if (pixelSize <= 0) return nullptr;
    auto it = _sizes.find(pixelSize);
    if (it != _sizes.end()) return it->second;
    if (!TTF_WasInit() && TTF_Init() != 0) return nullptr;
    // SDL reads the bytes in place, so _bytes must stay unchanged while a size is open; the 1 lets
    // SDL_ttf close the stream.
    TTF_Font* f = TTF_OpenFontRW(SDL_RWFromConstMem(_bytes.data(), int(_bytes.size())), 1, pixelSize);
    if (f) _sizes.emplace(pixelSize, f);
    return f;
}

} // namespace eng
