/*
 * Draws frames through an SDL renderer that targets a window or, headless, an off-screen surface.
 * RenderFrame runs the passes of negative order, then the world through the enabled cameras by
 * depth, then the remaining passes. Their drawing calls turn bottom-left, y-up coordinates into
 * SDL's top-left ones inside the play area's viewport. Pictures supply a raster for the density
 * drawn at, while rendered texts are cached here as textures. Those textures belong to one SDL
 * renderer, so replacing or destroying it first frees the texts and ends its context.
 */
#include "engine/render/Renderer.h"

#include "engine/app/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Font.h"
#include "engine/render/Picture.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenFit.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <utility>

namespace eng {

// Frames a cached text outlives its last use. EvictTexts sweeps on every 30th frame, so a text
// last used on frame 10 is kept at frame 120 (10 + 120 is not below 120) and freed at frame 150.
constexpr uint64_t kTextKeepFrames = 120;

static uint8_t ToByte(float v) {
    return uint8_t(std::lround(Clamp01(v) * 255.0f));
}

Renderer::Renderer(const Options& options)
    : _width(options.width), _height(options.height), _minAspect(options.minAspect),
      _maxAspect(options.maxAspect) {
    if (_width <= 0 || _height <= 0) throw std::invalid_argument("the screen needs a positive size");
    int outputWidth = _width, outputHeight = _height;
    if (options.headless) {
        _surface = SDL_CreateRGBSurfaceWithFormat(0, _width, _height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (_surface) _sdl = SDL_CreateSoftwareRenderer(_surface);
        if (!_sdl)
            throw std::runtime_error(std::string("cannot create the off-screen renderer: ") + SDL_GetError());
    } else {
        OpenWindow(options);
        // Drawing works in output pixels, and the window may have been scaled down to fit the
        // display, so the size is read back rather than taken from the options.
        SDL_GetRendererOutputSize(_sdl, &outputWidth, &outputHeight);
    }
    _context = render_detail::BeginContext();
    SDL_SetRenderDrawBlendMode(_sdl, SDL_BLENDMODE_BLEND);
    if (!TTF_WasInit()) TTF_Init();
    IMG_Init(IMG_INIT_PNG);
    float dpi = Screen::Dpi();
    if (_window) {
        float ddpi = 0;
        if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(_window), &ddpi, nullptr, nullptr) == 0 && ddpi > 0)
            dpi = ddpi;
    }
    // PlaceArea sets Screen again with the play area's size and reads the DPI back from it, so the
    // DPI has to be stored first.
    Screen::Set(outputWidth, outputHeight, dpi);
    PlaceArea(outputWidth, outputHeight);
}

// The window shows the wanted size, or that size scaled down to fit the display's usable area (a phone's
// screen is taller than most desktop displays); it may then be resized to any shape.
void Renderer::OpenWindow(const Options& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("cannot start video: ") + SDL_GetError());
    // SDL reads this hint when a texture is created, so it is set before any exist; "1" asks for
    // linear filtering of scaled textures.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
    ScreenFit::Size size{_width, _height};
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
        // The window manager's decoration is not known before the window is open.
        constexpr int kTitleBar = 40;
        size = ScreenFit::Window(_width, _height, usable.w, usable.h, kTitleBar);
        x = usable.x + (usable.w - size.w) / 2;
        // The title bar counts towards the height being centred, and y stays at least one title
        // bar below the usable top. With 1000 usable pixels and a window 900 high, (1000 - 900 +
        // 40) / 2 puts its content 70 below the top.
        y = usable.y + std::max(kTitleBar, (usable.h - size.h + kTitleBar) / 2);
    }
    _window = SDL_CreateWindow(options.title.c_str(), x, y, size.w, size.h, SDL_WINDOW_RESIZABLE);
    if (!_window) throw std::runtime_error(std::string("cannot open the window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(_window, 160, 160);
    _sdl = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!_sdl) _sdl = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    if (!_sdl) {
        // A constructor that throws does not run the destructor, so the window has to be destroyed
        // here.
        SDL_DestroyWindow(_window);
        throw std::runtime_error(std::string("cannot create the renderer: ") + SDL_GetError());
    }
}

// Fits the play area into the output and makes it the size that Screen and the drawing calls work
// with. a.y counts from the bottom while SDL's viewport counts from the top: in an output 1000
// high, an area 800 high at y 50 gets _areaTop = 1000 - 50 - 800 = 150.
void Renderer::PlaceArea(int outputWidth, int outputHeight) {
    ScreenFit::Area a = ScreenFit::PlayArea(outputWidth, outputHeight, _minAspect, _maxAspect);
    _outputWidth = outputWidth;
    _outputHeight = outputHeight;
    _width = a.w;
    _height = a.h;
    _areaX = a.x;
    _areaTop = outputHeight - a.y - a.h;
    Screen::Set(_width, _height, Screen::Dpi());
    Screen::Place(outputWidth, outputHeight, a.x, a.y);
    SDL_Rect viewport{_areaX, _areaTop, _width, _height};
    SDL_RenderSetViewport(_sdl, &viewport);
}

// The order matters. Text textures go before the renderer that owns them, and the context ends
// before that renderer is destroyed, so pictures that outlive it do not free textures SDL has
// already destroyed. The off-screen surface goes after the software renderer that draws into it.
Renderer::~Renderer() {
    for (auto& [key, t] : _texts)
        SDL_DestroyTexture(t.texture);
    _texts.clear();
    _defaultFont.reset();
    render_detail::EndContext(_context);
    SDL_DestroyRenderer(_sdl);
    if (_surface) SDL_FreeSurface(_surface);
    if (_window) {
        SDL_DestroyWindow(_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

// A window keeps its SDL renderer and only has its play area placed again. Headless, the surface
// is the output, so a new surface and renderer are made first and swapped in only when both exist;
// if either fails, the old ones and the old size stay in use. An empty or unchanged size does
// nothing.
void Renderer::Resize(int width, int height) {
    if (width <= 0 || height <= 0 || (width == _outputWidth && height == _outputHeight)) return;
    if (_surface) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* r = s ? SDL_CreateSoftwareRenderer(s) : nullptr;
        if (!r) {
            if (s) SDL_FreeSurface(s);
            return;
        }
        // Textures belong to the old renderer: drop them; pictures make theirs again at their next draw.
        for (auto& [key, t] : _texts)
            SDL_DestroyTexture(t.texture);
        _texts.clear();
        render_detail::EndContext(_context);
        SDL_DestroyRenderer(_sdl);
        SDL_FreeSurface(_surface);
        _surface = s;
        _sdl = r;
        _context = render_detail::BeginContext();
        SDL_SetRenderDrawBlendMode(_sdl, SDL_BLENDMODE_BLEND);
    }
    PlaceArea(width, height);
}

void Renderer::SyncWindowSize() {
    if (!_window) return;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_sdl, &w, &h);
    Resize(w, h);
}

// [SECTION] Primitives

static SDL_FRect ToSdl(const Rect& r, int height) {
    // The rectangle's top edge becomes its y in SDL: in an area 960 high, y 100 and h 50 give 960
    // - 150 = 810.
    return {r.x, float(height) - (r.y + r.h), r.w, r.h};
}

// The colour replaces what is there, alpha included, so blending is off for the fill and switched
// on again for the draws that follow.
void Renderer::Clear(Color color) {
    SDL_SetRenderDrawBlendMode(_sdl, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_sdl, ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a));
    // A clear of the whole target would paint the bars beside a play area too: fill the viewport instead.
    const bool whole = _width == _outputWidth && _height == _outputHeight;
    // SDL_RenderClear ignores both the clip and the viewport, so it serves only when neither
    // restricts drawing. A fill without a rectangle covers the viewport and obeys the clip.
    if (_clips.empty() && whole)
        SDL_RenderClear(_sdl);
    else
        SDL_RenderFillRect(_sdl, nullptr);
    SDL_SetRenderDrawBlendMode(_sdl, SDL_BLENDMODE_BLEND);
}

void Renderer::FillRect(const Rect& rect, Color color) {
    if (color.a <= 0 || rect.w <= 0 || rect.h <= 0) return;
    // Whether a fill is opaque is decided on the rounded byte: an alpha of 0.999 already gives 255
    // and is drawn without blending.
    uint8_t alpha = ToByte(color.a);
    SDL_SetRenderDrawColor(_sdl, ToByte(color.r), ToByte(color.g), ToByte(color.b), alpha);
    SDL_FRect r = ToSdl(rect, _height);
    // An opaque fill blends to its own colour: filled without blending it is the same, and far quicker.
    if (alpha == 255) SDL_SetRenderDrawBlendMode(_sdl, SDL_BLENDMODE_NONE);
    SDL_RenderFillRectF(_sdl, &r);
    if (alpha == 255) SDL_SetRenderDrawBlendMode(_sdl, SDL_BLENDMODE_BLEND);
}

// Draws one piece of a picture whose whole destination is p.dest; the caller has already set the
// tint on the texture. A flip mirrors the piece's place within p.dest as well as its pixels, so a
// sliced picture's left corner lands on the right: with dest x 100 and w 200, a piece 30 wide at
// 100 moves to 270.
void Renderer::Blit(SDL_Texture* texture, const SDL_Rect& src, Rect piece, const DrawParams& p) {
    const Rect& d = p.dest;
    if (p.flipX) piece.x = d.x + d.w - (piece.x - d.x) - piece.w;
    if (p.flipY) piece.y = d.y + d.h - (piece.y - d.y) - piece.h;
    SDL_FRect dst = ToSdl(piece, _height);
    // Unturned pieces are snapped to whole pixels by their edges: rounding the origin and the size apart (or
    // leaving it to the renderer) leaves a gap between the pieces of a sliced picture. A picture drawn at its
    // texture's size still lands pixel for pixel, the fast path of the software renderer.
    if (p.rotation == 0) {
        // Pieces spanning 0 to 10.4 and 10.4 to 20.8 become 0 to 10 and 10 to 21, sharing the edge
        // at 10; rounding the second one's width by itself would end it at 20.
        const float x0 = std::round(dst.x), y0 = std::round(dst.y);
        dst = {x0, y0, std::round(dst.x + dst.w) - x0, std::round(dst.y + dst.h) - y0};
    }
    int flip = (p.flipX ? SDL_FLIP_HORIZONTAL : 0) | (p.flipY ? SDL_FLIP_VERTICAL : 0);
    if (p.rotation == 0 && flip == 0) {
        SDL_RenderCopyF(_sdl, texture, &src, &dst);
        return;
    }
    // Every piece turns about the one pivot of the whole destination.
    float pivotX = d.x + p.pivot.x * d.w, pivotY = float(_height) - (d.y + p.pivot.y * d.h);
    // SDL takes the centre relative to the piece's own top-left corner and turns clockwise for
    // positive angles, hence the subtraction here and the negated rotation below.
    SDL_FPoint centre{pivotX - dst.x, pivotY - dst.y};
    SDL_RenderCopyExF(_sdl, texture, &src, &dst, -double(p.rotation), &centre, SDL_RendererFlip(flip));
}

// The tint is state kept on the texture, so each draw sets it afresh, or it would inherit the
// colour of the draw before. False means the colour is fully transparent and the caller can skip
// the draw.
static bool Modulate(SDL_Texture* texture, Color c) {
    if (c.a <= 0) return false;
    SDL_SetTextureColorMod(texture, ToByte(c.r), ToByte(c.g), ToByte(c.b));
    SDL_SetTextureAlphaMod(texture, ToByte(c.a));
    return true;
}

void Renderer::DrawPicture(const Picture& picture, const DrawParams& p) {
    Vec2 s = picture.PixelSize();
    DrawPicture(picture, Rect{0, 0, s.x, s.y}, p);
}

// The raster is chosen for the larger of the two scales, so the more enlarged axis gets enough
// detail. TextureFor sets ts, the texture pixels per picture pixel, which scales the source
// rectangle. Rows are counted from the top there: in a picture 100 high with ts 2, a source at y
// 10 and 30 high starts at row (100 - 10 - 30) * 2 = 120. At least one texture pixel is taken,
// however thin the source.
void Renderer::DrawPicture(const Picture& picture, const Rect& source, const DrawParams& p) {
    if (p.dest.w <= 0 || p.dest.h <= 0 || source.w <= 0 || source.h <= 0) return;
    float ts = 1;
    float density = std::max(p.dest.w / source.w, p.dest.h / source.h);
    SDL_Texture* tex = picture.TextureFor(_sdl, density, _frame, ts);
    if (!tex || !Modulate(tex, p.color)) return;
    float ph = picture.PixelSize().y;
    SDL_Rect src{int(std::lround(source.x * ts)), int(std::lround((ph - source.y - source.h) * ts)),
                 std::max(1, int(std::lround(source.w * ts))), std::max(1, int(std::lround(source.h * ts)))};
    Blit(tex, src, p.dest, p);
}

// Cuts the picture at its borders into a grid of three by three cells and blits each one by
// itself, all with the same p, so flips and rotation act on the whole. A picture without borders
// is drawn as a plain one.
void Renderer::DrawSliced(const Picture& picture, const DrawParams& p, float borderScale) {
    const Borders& b = picture.Border();
    Vec2 size = picture.PixelSize();
    if (!b.Any()) return DrawPicture(picture, p);
    if (p.dest.w <= 0 || p.dest.h <= 0) return;
    if (borderScale <= 0) borderScale = _density;
    float ts = 1;
    SDL_Texture* tex = picture.TextureFor(_sdl, borderScale, _frame, ts);
    if (!tex || !Modulate(tex, p.color)) return;
    // Screen sizes of the borders, shrunk together when the destination is smaller than both.
    float l = b.left * borderScale, r = b.right * borderScale, bo = b.bottom * borderScale,
          t = b.top * borderScale;
    // Borders 30 and 60 wide in a destination of 45 give k = 0.5 and become 15 and 30: they keep
    // their proportion and leave no width for the middle column.
    if (l + r > p.dest.w) {
        float k = p.dest.w / (l + r);
        l *= k;
        r *= k;
    }
    if (bo + t > p.dest.h) {
        float k = p.dest.h / (bo + t);
        bo *= k;
        t *= k;
    }
    // Columns and rows in picture pixels (source) and in screen pixels (destination), from the bottom-left.
    const float sx[4] = {0, b.left, size.x - b.right, size.x};
    const float sy[4] = {0, b.bottom, size.y - b.top, size.y};
    const float dx[4] = {p.dest.x, p.dest.x + l, p.dest.x + p.dest.w - r, p.dest.x + p.dest.w};
    const float dy[4] = {p.dest.y, p.dest.y + bo, p.dest.y + p.dest.h - t, p.dest.y + p.dest.h};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            float sw = sx[col + 1] - sx[col], sh = sy[row + 1] - sy[row];
            float dw = dx[col + 1] - dx[col], dh = dy[row + 1] - dy[row];
            // Cells without area are normal, such as the left column of a picture with no left
            // border, and are skipped before the one-pixel minimum below could draw them.
            if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) continue;
            // The edges are rounded rather than the sizes, so neighbouring cells meet at the same
            // texture edge. Rows run from the bottom while the texture counts from the top, which
            // is why y0 comes from the upper edge, sy[row + 1].
            int x0 = int(std::lround(sx[col] * ts)), x1 = int(std::lround(sx[col + 1] * ts));
            int y0 = int(std::lround((size.y - sy[row + 1]) * ts)),
                y1 = int(std::lround((size.y - sy[row]) * ts));
            SDL_Rect src{x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)};
            Blit(tex, src, Rect{dx[col], dy[row], dw, dh}, p);
        }
}

void Renderer::DrawTiled(const Picture& picture, const DrawParams& p, Vec2 tileSize) {
    // The loops below advance by the tile size: a zero size would never end, and a tiny one would
    // issue a huge number of draws.
    if (p.dest.w <= 0 || p.dest.h <= 0 || tileSize.x <= 0.01f || tileSize.y <= 0.01f) return;
    Vec2 size = picture.PixelSize();
    float ts = 1;
    SDL_Texture* tex = picture.TextureFor(_sdl, tileSize.x / size.x, _frame, ts);
    if (!tex || !Modulate(tex, p.color)) return;
    int tw = int(std::lround(size.x * ts)), th = int(std::lround(size.y * ts));
    for (float y = 0; y < p.dest.h; y += tileSize.y)
        for (float x = 0; x < p.dest.w; x += tileSize.x) {
            // A tile crossing the right or top edge is cropped in source and destination alike, so
            // the pattern is not squeezed: tiles of 100 across a width of 250 give 100, 100 and
            // 50, the last with fw = 0.5.
            float fw = std::min(1.0f, (p.dest.w - x) / tileSize.x),
                  fh = std::min(1.0f, (p.dest.h - y) / tileSize.y);
            int sw = std::max(1, int(std::lround(tw * fw))), sh = std::max(1, int(std::lround(th * fh)));
            // A cropped tile keeps its bottom-left part, so the source starts th - sh rows below
            // the texture's top.
            SDL_Rect src{0, th - sh, sw, sh};
            Blit(tex, src, Rect{p.dest.x + x, p.dest.y + y, tileSize.x * fw, tileSize.y * fh}, p);
        }
}

// [SECTION] Text

std::shared_ptr<Font> Renderer::DefaultFont() {
    // Loaded at first use, because it comes from the engine's resources. While no engine exists
    // the result is null, and the next call tries again.
    if (!_defaultFont && Engine::Exists())
        _defaultFont = Engine::Get().GetResources().Load<Font>("fonts/main.ttf");
    return _defaultFont;
}

// Returns the cache entry for a text, rendering it on a miss, or null when there is nothing to
// draw: no text, no font, a size that rounds to 0 or a failed render. The pointer stays good until
// that entry is evicted or the cache is cleared, since adding entries to an unordered_map does not
// move the others.
Renderer::CachedText* Renderer::TextTexture(std::string_view text, const TextStyle& style) {
    if (text.empty()) return nullptr;
    // Ten times anything a screen shows: a longer text is a content mistake and is cut (at a character's
    // start), since the font library copies the text onto the stack and draws it as one texture.
    constexpr size_t kMaxTextBytes = 4096;
    if (text.size() > kMaxTextBytes) {
        size_t cut = kMaxTextBytes;
        // Bytes of the form 10xxxxxx continue a UTF-8 character. If a three-byte character starts
        // at byte 4095, the cut steps back from 4096 to 4095 and drops it whole.
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xc0) == 0x80)
            --cut;
        static bool reported = false;
        if (!std::exchange(reported, true))
            std::fprintf(stderr, "render: a text of %zu bytes is cut to %zu (\"%.40s...\")\n", text.size(),
                         cut, std::string(text.substr(0, 40)).c_str());
        text = text.substr(0, cut);
    }
    std::shared_ptr<Font> font = style.font ? style.font : DefaultFont();
    int px = int(std::lround(style.size));
    if (!font || px <= 0) return nullptr;
    int wrap = std::max(0, int(std::lround(style.wrapWidth)));
    // The key holds what changes the rendered pixels; the colour is left out because it is applied
    // at draw time. Font 3 at 32 pixels, unwrapped and centred, gives "3|32|0|1|Hi", or
    // "3|32|0|1uHi" underlined. The text comes last, so a separator inside it cannot be taken for
    // a field. The member string keeps its buffer between calls.
    _textKey.clear();
    _textKey.append(std::to_string(font->Id())).append(1, '|').append(std::to_string(px)).append(1, '|');
    _textKey.append(std::to_string(wrap))
        .append(1, '|')
        .append(1, char('0' + int(style.align)))
        .append(1, style.underline ? 'u' : '|');
    _textKey.append(text);
    auto it = _texts.find(_textKey);
    if (it == _texts.end()) {
        TTF_Font* f = font->AtSize(px);
        if (!f) return nullptr;
        // Text is rendered white and tinted at draw time, so a colour fade does not render it again.
        TTF_SetFontWrappedAlign(f, style.align == TextAlign::Left     ? TTF_WRAPPED_ALIGN_LEFT
                                   : style.align == TextAlign::Center ? TTF_WRAPPED_ALIGN_CENTER
                                                                      : TTF_WRAPPED_ALIGN_RIGHT);
        // The font library needs a terminated string, which a string_view does not promise.
        std::string owned(text);
        if (style.underline) TTF_SetFontStyle(f, TTF_STYLE_UNDERLINE);
        SDL_Surface* s =
            TTF_RenderUTF8_Blended_Wrapped(f, owned.c_str(), SDL_Color{255, 255, 255, 255}, wrap);
        // The underline is state of the font object, so it is taken off again or later texts
        // rendered from it would be underlined too.
        if (style.underline) TTF_SetFontStyle(f, TTF_STYLE_NORMAL);
        CachedText entry;
        if (s) {
            entry.texture = SDL_CreateTextureFromSurface(_sdl, s);
            entry.w = s->w;
            entry.h = s->h;
            SDL_FreeSurface(s);
        }
        // A failure is not cached, so the next call with the same text tries again.
        if (!entry.texture) return nullptr;
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        it = _texts.emplace(_textKey, entry).first;
    }
    // Measuring a text marks it as used just as drawing does, so a text that is only measured
    // stays cached as well.
    it->second.lastUsed = _frame;
    return &it->second;
}

Vec2 Renderer::MeasureText(std::string_view text, const TextStyle& style) {
    CachedText* t = TextTexture(text, style);
    return t ? Vec2{float(t->w), float(t->h)} : Vec2{};
}

// The text keeps its rendered size whatever the box, and may stick out of it: a text 100 wide
// centred in a box 60 wide starts 20 to the left of the box. p.dest is the box rather than the
// text, so the rotation turns about the box's pivot.
void Renderer::DrawText(std::string_view text, const TextStyle& style, const Rect& box, float rotation,
                        Vec2 pivot) {
    CachedText* t = TextTexture(text, style);
    if (!t || !Modulate(t->texture, style.color)) return;
    float w = float(t->w), h = float(t->h);
    float x = style.align == TextAlign::Left     ? box.x
              : style.align == TextAlign::Center ? box.x + (box.w - w) * 0.5f
                                                 : box.x + box.w - w;
    float y = style.valign == TextVAlign::Top      ? box.y + box.h - h
              : style.valign == TextVAlign::Middle ? box.y + (box.h - h) * 0.5f
                                                   : box.y;
    DrawParams p;
    p.dest = box;
    p.rotation = rotation;
    p.pivot = pivot;
    Blit(t->texture, SDL_Rect{0, 0, t->w, t->h}, Rect{x, y, w, h}, p);
}

void Renderer::EvictTexts() {
    if (_frame % 30 != 0) return;
    for (auto it = _texts.begin(); it != _texts.end();) {
        if (it->second.lastUsed + kTextKeepFrames < _frame) {
            SDL_DestroyTexture(it->second.texture);
            it = _texts.erase(it);
        } else {
            ++it;
        }
    }
}

// [SECTION] Clipping

void Renderer::PushClip(const Rect& rect) {
    // The edges are rounded outwards, so pixels the rectangle covers partly can still be drawn:
    // 10.3 to 20.6 becomes 10 to 21.
    int x0 = int(std::floor(rect.x)), y0 = int(std::floor(float(_height) - (rect.y + rect.h)));
    int x1 = int(std::ceil(rect.x + rect.w)), y1 = int(std::ceil(float(_height) - rect.y));
    if (!_clips.empty()) {
        const ClipRect& c = _clips.back();
        x0 = std::max(x0, c.x);
        y0 = std::max(y0, c.y);
        x1 = std::min(x1, c.x + c.w);
        y1 = std::min(y1, c.y + c.h);
    }
    // Each entry is already intersected with the one beneath, so ApplyClip needs only the top of
    // the stack. Rectangles that do not overlap give a zero size, which is still pushed so that
    // every PushClip has an entry for its PopClip.
    _clips.push_back({x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)});
    ApplyClip();
}

void Renderer::PopClip() {
    if (!_clips.empty()) _clips.pop_back();
    ApplyClip();
}

void Renderer::ApplyClip() {
    if (_clips.empty()) {
        SDL_RenderSetClipRect(_sdl, nullptr);
        return;
    }
    const ClipRect& c = _clips.back();
    // An empty clip would switch clipping off in SDL: clip to a pixel outside the output instead.
    SDL_Rect r = c.w > 0 && c.h > 0 ? SDL_Rect{c.x, c.y, c.w, c.h} : SDL_Rect{-10, -10, 1, 1};
    SDL_RenderSetClipRect(_sdl, &r);
}

// [SECTION] Frame

int Renderer::AddPass(int order, std::function<void(Renderer&)> draw) {
    Pass pass{_nextPassId++, order, std::move(draw)};
    // upper_bound finds the place after the passes of equal order, so those run in the order they
    // were added.
    auto at = std::upper_bound(_passes.begin(), _passes.end(), order,
                               [](int o, const Pass& p) { return o < p.order; });
    // Inserting into _passes while RenderFrame walks it could move the function being run and
    // shift the indices, so a pass added then waits until MergeAddedPasses and first runs in the
    // next frame.
    if (_inPasses)
        _addedPasses.push_back(std::move(pass));
    else
        _passes.insert(at, std::move(pass));
    return _nextPassId - 1;
}

void Renderer::RemovePass(int id) {
    // While the passes run, an entry is only emptied: RunPass skips it, the indices stay as they
    // are, and MergeAddedPasses erases it afterwards.
    for (Pass& p : _passes)
        if (p.id == id) p.draw = nullptr;
    _addedPasses.erase(
        std::remove_if(_addedPasses.begin(), _addedPasses.end(), [id](auto& p) { return p.id == id; }),
        _addedPasses.end());
    if (!_inPasses)
        _passes.erase(std::remove_if(_passes.begin(), _passes.end(), [](auto& p) { return !p.draw; }),
                      _passes.end());
}

void Renderer::RunPass(Pass& pass) {
    if (!pass.draw) return;
    _density = 1;
    // A clip left on the stack by one pass does not reach the next.
    _clips.clear();
    ApplyClip();
    pass.draw(*this);
}

// Marks the picture stale, so that DrawExactFrame draws again when the frame is read. _frame does
// not advance, so cached texts do not age over skipped frames.
void Renderer::SkipFrame() {
    _stale = true;
    if (Camera* main = Camera::Main()) Picture::SetPreferredDensity(main->PixelsPerUnit() / 100.0f);
    MergeAddedPasses();
}

// Erases the emptied passes and sorts in the waiting ones. It changes _passes, so RenderFrame
// calls it after its pass loops have ended.
void Renderer::MergeAddedPasses() {
    _passes.erase(std::remove_if(_passes.begin(), _passes.end(), [](auto& p) { return !p.draw; }),
                  _passes.end());
    for (Pass& p : _addedPasses) {
        auto at = std::upper_bound(_passes.begin(), _passes.end(), p.order,
                                   [](int o, const Pass& q) { return o < q.order; });
        _passes.insert(at, std::move(p));
    }
    _addedPasses.clear();
}

void Renderer::RenderFrame() {
    ++_frame;
    _stale = false;
    _worldCovered = false;
    SyncWindowSize();
    _clips.clear();
    ApplyClip();
    // The bars around the play area are black; everything else draws inside the play area only.
    SDL_RenderSetViewport(_sdl, nullptr);
    SDL_SetRenderDrawColor(_sdl, 0, 0, 0, 255);
    SDL_RenderClear(_sdl);
    SDL_Rect viewport{_areaX, _areaTop, _width, _height};
    SDL_RenderSetViewport(_sdl, &viewport);
    // Called for its reset, so that the count taken at the end covers this frame's draws only.
    Picture::TakeStandInCount();
    _inPasses = true;
    size_t i = 0;
    // The passes are sorted, so this stops at the first one of order 0 or above; i is kept, and
    // the loop after the cameras goes on from there.
    for (; i < _passes.size() && _passes[i].order < 0; ++i)
        RunPass(_passes[i]);
    // Sorting a copy leaves the cameras' own list untouched, and the stable sort keeps that list's
    // order for equal depths. Cameras of greater depth draw later, over the others.
    _cameraOrder.assign(Camera::AllCameras().begin(), Camera::AllCameras().end());
    std::stable_sort(_cameraOrder.begin(), _cameraOrder.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    if (Camera* main = Camera::Main()) Picture::SetPreferredDensity(main->PixelsPerUnit() / 100.0f);
    for (Camera* camera : _cameraOrder) {
        if (!camera->IsActiveAndEnabled() || _worldCovered) continue;
        _clips.clear();
        ApplyClip();
        if (camera->clearBackground) Clear(camera->backgroundColor);
        DrawWorld(*camera);
    }
    for (; i < _passes.size(); ++i)
        RunPass(_passes[i]);
    _inPasses = false;
    MergeAddedPasses();
    _clips.clear();
    ApplyClip();
    _density = 1;
    _standIns = Picture::TakeStandInCount();
    // The pixels are read before presenting, because SDL leaves the back buffer's contents
    // undefined afterwards.
    FinishScreenshot();
    if (_window) SDL_RenderPresent(_sdl);
    EvictTexts();
}

void Renderer::DrawExactFrame() {
    // A few rounds at most: each one draws with the rasters the round before it waited for.
    for (int round = 0; round < 4 && (_stale || _standIns > 0); ++round) {
        if (_standIns > 0) Picture::FinishRasters();
        RenderFrame();
    }
}

WorldView Renderer::ViewOf(const Camera& camera) const {
    WorldView v;
    v.camera = &camera;
    v.pixelsPerUnit = camera.PixelsPerUnit();
    // Is 1 when the camera's aspect matches the play area's. A camera of aspect 0.5 on 540 by 960
    // (0.5625) gets 1.125, so x is scaled that much more than y and its view still fills the
    // width.
    v.stretchX = float(Screen::Width()) / float(Screen::Height()) / camera.Aspect();
    Affine2 toCamera = camera.WorldToCameraMatrix();
    Affine2 toScreen{v.pixelsPerUnit * v.stretchX, 0, 0, v.pixelsPerUnit, Screen::Width() * 0.5f,
                     Screen::Height() * 0.5f};
    v.worldToScreen = toScreen * toCamera;
    v.rotation = std::atan2(toCamera.b, toCamera.a) * kRad2Deg;
    v.cameraScale = {std::hypot(toCamera.a, toCamera.b), std::hypot(toCamera.c, toCamera.d)};
    // The visible area is the world-space box around the four screen corners. For a turned camera
    // it is larger than what is shown, so DrawWorld may draw some things that end up off the
    // screen.
    Affine2 back = v.worldToScreen.Inverse();
    Vec2 c[4] = {back.Apply({0, 0}), back.Apply({float(_width), 0}), back.Apply({0, float(_height)}),
                 back.Apply({float(_width), float(_height)})};
    Vec2 lo = c[0], hi = c[0];
    for (Vec2 p : c) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    v.visible = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    return v;
}

void Renderer::DrawWorld(const Camera& camera) {
    WorldView view = ViewOf(camera);
    _density = view.pixelsPerUnit / 100.0f;
    for (Drawable* d : Drawable::Sorted()) {
        if (!Layers::InMask(d->GetGameObject().Layer(), camera.cullingMask) || !d->IsActiveAndEnabled())
            continue;
        Rect b = d->Bounds();
        // Skips drawables wholly outside the view; the strict comparisons keep one whose bounds
        // just touch its edge.
        if (b.x > view.visible.x + view.visible.w || b.y > view.visible.y + view.visible.h ||
            b.x + b.w < view.visible.x || b.y + b.h < view.visible.y)
            continue;
        d->Draw(*this, view);
    }
}

// [SECTION] Reading the frame

static bool SavePng(SDL_Surface* s, const std::string& path, std::string* error) {
    // The error code keeps create_directories from throwing; a folder that could not be made shows
    // up as a failed save below.
    std::error_code ec;
    auto parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    if (IMG_SavePNG(s, path.c_str()) == 0) return true;
    if (error) *error = "cannot write screenshot '" + path + "': " + IMG_GetError();
    return false;
}

// Headless, the file is written before returning and the result tells whether that worked. With a
// window, true only means the request was taken: FinishScreenshot writes it during the next
// RenderFrame, and a second request before then replaces the first.
bool Renderer::Screenshot(const std::string& path, std::string* error) {
    if (_surface) DrawExactFrame();
    if (_surface) return SavePng(_surface, path, error);
    _pendingScreenshot = path;
    return true;
}

void Renderer::FinishScreenshot() {
    if (_pendingScreenshot.empty() || _surface) return;
    // The picture is the whole window, bars included.
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormat(0, _outputWidth, _outputHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    // SDL reads pixels relative to the viewport, so it is lifted to reach the whole window and put
    // back afterwards.
    SDL_RenderSetViewport(_sdl, nullptr);
    if (s && SDL_RenderReadPixels(_sdl, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0)
        SavePng(s, _pendingScreenshot, nullptr);
    if (s) SDL_FreeSurface(s);
    SDL_Rect viewport{_areaX, _areaTop, _width, _height};
    SDL_RenderSetViewport(_sdl, &viewport);
    _pendingScreenshot.clear();
}

// x and y count within the play area, so the bars cannot be read. A position outside it, or a
// windowed renderer, gives false and leaves out as it was.
bool Renderer::ReadPixel(int x, int y, Color& out) {
    if (!_surface || x < 0 || y < 0 || x >= _width || y >= _height) return false;
    DrawExactFrame();
    // The surface stores its rows from the top, pitch bytes apart: with no bars and a height of
    // 960, y 0 is row 959.
    const uint8_t* row =
        static_cast<const uint8_t*>(_surface->pixels) + size_t(_areaTop + _height - 1 - y) * _surface->pitch;
    uint32_t px = reinterpret_cast<const uint32_t*>(row)[_areaX + x];
    uint8_t r, g, b, a;
    SDL_GetRGBA(px, _surface->format, &r, &g, &b, &a);
    out = {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    return true;
}

// The count is remembered even when headless, where nothing is presented; with a window, any count
// above 0 acts as 1.
void Renderer::SetVSyncCount(int count) {
    _vsync = count;
    if (_window && _sdl) SDL_RenderSetVSync(_sdl, count > 0 ? 1 : 0);
}

} // namespace eng
