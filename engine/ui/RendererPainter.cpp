/*
 * Passes the drawing calls on to the renderer it holds, but measures text itself by asking the
 * font directly. Measuring falls back to the renderer's default font when the style names none,
 * and a zero size stands for no usable font or a failed measurement.
 */
#include "engine/render/Font.h"
#include "engine/ui/UiPainter.h"

#include <SDL_ttf.h>
#include <cmath>
#include <string>

namespace eng {

void RendererPainter::DrawPicture(const Picture& picture, const Rect* source, const DrawParams& p) {
    if (source)
        _renderer.DrawPicture(picture, *source, p);
    else
        _renderer.DrawPicture(picture, p);
}

void RendererPainter::DrawSliced(const Picture& picture, const DrawParams& p, float borderScale) {
    _renderer.DrawSliced(picture, p, borderScale);
}

void RendererPainter::FillRect(const DrawParams& p) {
    _renderer.FillRect(p.dest, p.color);
}

void RendererPainter::DrawText(std::string_view text, const TextStyle& style, const DrawParams& box) {
    // Colour and alignment travel in the style; of the box, just the rectangle, rotation and pivot
    // are used.
    _renderer.DrawText(text, style, box.dest, box.rotation, box.pivot);
}

Vec2 RendererPainter::MeasureText(std::string_view text, const TextStyle& style) {
    // Measured through the font alone: wrapping measures many candidate lines that are never drawn.
    std::shared_ptr<Font> font = style.font ? style.font : _renderer.DefaultFont();
    // The size is rounded to whole pixels: 13.6 measures as 14.
    TTF_Font* f = font ? font->AtSize(int(std::lround(style.size))) : nullptr;
    if (!f) return {};
    int w = 0, h = 0;
    // SDL_ttf needs a terminated string, which a string_view does not promise, hence the copy.
    if (TTF_SizeUTF8(f, std::string(text).c_str(), &w, &h) != 0) return {};
    return {float(w), float(h)};
}

} // namespace eng
