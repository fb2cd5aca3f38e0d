/*
 * Loads pictures and gives the drawing code a texture close to the pixel density it asks for. Load
 * or FromSurface sets the size and the source, SVG bytes or a bitmap; TextureFor then picks one of
 * a few rasters of that source, has MakeRaster queue a missing one on the worker pool and draws
 * with the nearest in the meantime. A worker puts its result in a Pending, and Collect moves it
 * into the raster list, which has no lock of its own. Textures carry the id of the context they
 * were made in, so BeginContext has to come before drawing.
 */
#include "engine/render/Picture.h"

#include "engine/platform/AssetFiles.h"
#include "engine/platform/WorkerPool.h"
#include "engine/render/RasterCache.h"
#include "engine/render/RenderContext.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string_view>
#include <thread>

namespace eng {

namespace render_detail {
// 0 means no context is live; ids start at 1 and are not reused, so a texture from an earlier
// renderer cannot pass for a current one.
static std::atomic<uint64_t> g_context{0};
static std::atomic<uint64_t> g_nextContext{1};
// The default id matches no running thread, so before the first BeginContext OnDrawingThread is
// false everywhere.
static std::atomic<std::thread::id> g_drawingThread{};
uint64_t CurrentContext() {
    return g_context.load();
}
uint64_t BeginContext() {
    g_drawingThread.store(std::this_thread::get_id());
    uint64_t id = g_nextContext.fetch_add(1);
    g_context.store(id);
    return id;
}
bool OnDrawingThread() {
    return g_drawingThread.load() == std::this_thread::get_id();
}
void EndContext(uint64_t id) {
    // Clears the context only if it is still this one: ending 1 after 2 has begun leaves 2 live.
    uint64_t expected = id;
    g_context.compare_exchange_strong(expected, 0);
}
} // namespace render_detail

static std::atomic<float> g_preferredDensity{1.0f};
constexpr size_t kMaxRasters = 4;
constexpr float kMaxTextureSide = 4096;

constexpr float kMinScale = 1.0f / 64, kMaxScale = 8;

static float ClampScale(float s) {
    // Zero, negative and NaN scales fall to 1.
    return s > 0 ? std::clamp(s, kMinScale, kMaxScale) : 1.0f;
}
// Turns a scale into a whole number so that nearly equal ones share a raster: 1.5 and 1.5001 both
// give 1536.
static int KeyOf(float scale) {
    return int(std::lround(scale * 1024));
}

void Picture::SetPreferredDensity(float density) {
    g_preferredDensity.store(ClampScale(density));
}
float Picture::PreferredDensity() {
    return g_preferredDensity.load();
}

static bool EndsWith(const std::string& s, const char* suffix) {
    size_t n = std::strlen(suffix);
    if (s.size() < n) return false;
    for (size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(s[s.size() - n + i])) != suffix[i]) return false;
    return true;
}

// Takes over the surface: returns it or a converted copy with the original freed, and null when
// the conversion fails.
static SDL_Surface* ToArgb(SDL_Surface* s) {
    if (!s || s->format->format == SDL_PIXELFORMAT_ARGB8888) return s;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    return c;
}

// [SECTION] Rasters made on workers

/// A raster being made on a worker: `pixels` is set before `done`.
struct Picture::Pending {
    std::atomic<bool> done{false};
    std::shared_ptr<SDL_Surface> pixels;
};

namespace {
/// How many rasters the workers still owe. Never destroyed: a worker may finish while statics are torn down.
struct PictureRastersOwed {
    std::mutex mutex;
    std::condition_variable paid;
    size_t count = 0;
};
PictureRastersOwed& RastersOwed() {
    static auto* owed = new PictureRastersOwed();
    return *owed;
}
std::atomic<size_t> g_standIns{0};
} // namespace

// Waits for the rasters of all pictures, not just one. Not from inside a raster job: it would wait
// for its own debt.
void Picture::FinishRasters() {
    PictureRastersOwed& owed = RastersOwed();
    std::unique_lock lock(owed.mutex);
    owed.paid.wait(lock, [&] { return owed.count == 0; });
}

size_t Picture::TakeStandInCount() {
    return g_standIns.exchange(0);
}

static int PixelsOf(float size, float scale) {
    // At least one pixel, as a 10 pixel side at scale 1/64 would round to 0.
    return std::max(1, int(std::lround(size * scale)));
}

/// A bitmap scaled to w × h (the bitmap itself at its own size).
static std::shared_ptr<SDL_Surface> ScaleBitmap(const std::shared_ptr<SDL_Surface>& bitmap, int w, int h) {
    if (w == bitmap->w && h == bitmap->h) return bitmap;
    std::shared_ptr<SDL_Surface> out =
        RasterCache::Wrap(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    // SDL's linear stretch needs both surfaces in the same 32-bit format, which is why bitmaps
    // pass through ToArgb first.
    if (out && SDL_SoftStretchLinear(bitmap.get(), nullptr, out.get(), nullptr) != 0) out.reset();
    return out;
}

static SDL_Surface* LoadSvgSurface(const std::vector<uint8_t>& svg, int w, int h);

/// The raster of SVG bytes at w × h, from the cache or made now on the calling thread.
static std::shared_ptr<SDL_Surface> SvgRaster(const std::vector<uint8_t>& svg, uint64_t hash, int w, int h) {
    return RasterCache::Shared().Get({hash, w, h}, [&] { return ToArgb(LoadSvgSurface(svg, w, h)); });
}

Picture::Raster Picture::ReadyRaster(float scale, std::shared_ptr<SDL_Surface> pixels) {
    Raster r;
    r.scale = scale;
    r.pixels = std::move(pixels);
    return r;
}

Picture::~Picture() {
    // Destroying a renderer frees its textures too, so one from another context must not be
    // destroyed again.
    uint64_t live = render_detail::CurrentContext();
    for (Raster& r : _rasters)
        if (r.texture && r.context == live && live != 0) SDL_DestroyTexture(r.texture);
}

// Takes ownership of the surface, also when it fails.
std::shared_ptr<Picture> Picture::FromSurface(SDL_Surface* surface, std::string name) {
    auto p = std::shared_ptr<Picture>(new Picture());
    p->_path = std::move(name);
    surface = ToArgb(surface);
    if (!surface) return nullptr;
    p->_size = {float(surface->w), float(surface->h)};
    p->_bitmap = RasterCache::Wrap(surface);
    p->_rasters.push_back(ReadyRaster(1, p->_bitmap));
    return p;
}

/// The size an SVG declares on its root tag: its width and height in pixels, else its view box.
static bool SvgSize(const std::vector<uint8_t>& svg, Vec2& out) {
    // Only the first 4096 bytes are searched; a root tag that ends later makes Load draw the SVG
    // to learn its size.
    std::string_view text(reinterpret_cast<const char*>(svg.data()), std::min<size_t>(svg.size(), 4096));
    size_t start = text.find("<svg");
    if (start == std::string_view::npos) return false;
    size_t end = text.find('>', start);
    if (end == std::string_view::npos) return false;
    std::string_view tag = text.substr(start, end - start);
    auto attribute = [&](std::string_view name) -> std::string {
        for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
            // Looking for width must not stop at stroke-width, so whitespace has to come before
            // the name.
            bool wordStart = at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\n' || tag[at - 1] == '\t');
            size_t eq = at + name.size();
            if (!wordStart || eq + 1 >= tag.size() || tag[eq] != '=' ||
                (tag[eq + 1] != '"' && tag[eq + 1] != '\''))
                continue;
            size_t close = tag.find(tag[eq + 1], eq + 2);
            if (close == std::string_view::npos) return {};
            return std::string(tag.substr(eq + 2, close - eq - 2));
        }
        return {};
    };
    auto pixels = [](const std::string& v, float& outValue) {
        char* rest = nullptr;
        outValue = std::strtof(v.c_str(), &rest);
        // 120 and 120px pass; 100% or 10mm fail, and the view box is tried instead.
        return rest != v.c_str() && outValue > 0 && (*rest == 0 || std::string_view(rest) == "px");
    };
    float w = 0, h = 0;
    if (pixels(attribute("width"), w) && pixels(attribute("height"), h)) {
        out = {w, h};
        return true;
    }
    std::string box = attribute("viewBox");
    float x, y;
    // The first two numbers are the box's origin: 0 0 24 24 gives 24 × 24. Numbers parted by
    // commas do not match, and the function returns false.
    if (std::sscanf(box.c_str(), "%f %f %f %f", &x, &y, &w, &h) == 4 && w > 0 && h > 0) {
        out = {w, h};
        return true;
    }
    return false;
}

/// Rasterises SVG bytes at their own size (w, h 0) or at w × h; the SDL_image SVG readers leave the stream
/// open, so it is closed here.
static SDL_Surface* LoadSvgSurface(const std::vector<uint8_t>& svg, int w, int h) {
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), int(svg.size()));
    if (!rw) return nullptr;
    SDL_Surface* s = (w > 0 && h > 0) ? IMG_LoadSizedSVG_RW(rw, w, h) : IMG_LoadSVG_RW(rw);
    SDL_RWclose(rw);
    return s;
}

std::shared_ptr<Picture> Picture::Load(const std::string& fullPath, std::string& error) {
    auto p = std::shared_ptr<Picture>(new Picture());
    p->_path = fullPath;
    std::vector<uint8_t> bytes;
    if (!AssetFiles::ReadFile(fullPath, bytes) || bytes.empty()) {
        error = "cannot read picture '" + fullPath + "'";
        return nullptr;
    }
    if (EndsWith(fullPath, ".svg")) {
        // Text without an <svg> element is no picture; SDL_image would leak a buffer finding that out.
        if (std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()).find("<svg") ==
            std::string_view::npos) {
            error = "broken SVG picture '" + fullPath + "': no <svg> element";
            return nullptr;
        }
        // Has to come before the bytes are moved into the shared copy.
        p->_hash = RasterCache::ContentHash(bytes.data(), bytes.size());
        // Shared and constant, so a worker can go on reading the SVG after the picture is
        // destroyed.
        auto svg = std::make_shared<const std::vector<uint8_t>>(std::move(bytes));
        p->_svg = svg;
        float density = PreferredDensity();
        Vec2 size;
        // Drawing an SVG only to learn its size doubles the cost of a load: read it from the root tag.
        if (SvgSize(*svg, size)) {
            p->_size = size;
            if (render_detail::OnDrawingThread()) {
                // The main thread goes on building; a worker makes the raster and the first draw waits.
                p->MakeRaster(density, 0);
            } else {
                // On another thread the raster is made in place, so a failure is known here and
                // can be reported.
                auto pixels = SvgRaster(*svg, p->_hash, PixelsOf(size.x, density), PixelsOf(size.y, density));
                if (!pixels) {
                    error = "broken SVG picture '" + fullPath + "': " + SDL_GetError();
                    return nullptr;
                }
                p->_rasters.push_back(ReadyRaster(density, pixels));
            }
        } else {
            SDL_Surface* natural = LoadSvgSurface(*svg, 0, 0);
            if (!natural || natural->w <= 0 || natural->h <= 0) {
                if (natural) SDL_FreeSurface(natural);
                error = "broken SVG picture '" + fullPath + "': " + SDL_GetError();
                return nullptr;
            }
            natural = ToArgb(natural);
            p->_size = {float(natural->w), float(natural->h)};
            // The surface passes to the cache only if the callback runs; otherwise natural still
            // holds it and it is freed below.
            auto pixels = RasterCache::Shared().Get({p->_hash, natural->w, natural->h},
                                                    [&] { return std::exchange(natural, nullptr); });
            if (natural) SDL_FreeSurface(natural);
            p->_rasters.push_back(ReadyRaster(1, pixels));
            if (KeyOf(density) != KeyOf(1)) p->MakeRaster(density, 0);
        }
    } else {
        SDL_Surface* s = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1);
        if (!s) {
            error = "broken picture '" + fullPath + "': " + IMG_GetError();
            return nullptr;
        }
        s = ToArgb(s);
        p->_size = {float(s->w), float(s->h)};
        p->_bitmap = RasterCache::Wrap(s);
        p->_rasters.push_back(ReadyRaster(1, p->_bitmap));
    }
    // Optional settings beside the picture: icon.png reads icon.png.json. Without that file the
    // load still succeeds.
    std::string sidecar = fullPath + ".json";
    if (std::string text; AssetFiles::ReadTextFile(sidecar, text)) {
        auto j = nlohmann::json::parse(text, nullptr, false);
        auto bad = [&](const char* what) {
            error = "broken picture settings '" + sidecar + "': " + what;
            return nullptr;
        };
        if (j.is_discarded() || !j.is_object()) return bad("not a JSON object");
        if (j.contains("pivot")) {
            auto& v = j["pivot"];
            if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
                return bad("pivot must be [x, y]");
            p->_pivot = {v[0].get<float>(), v[1].get<float>()};
        }
        if (j.contains("border")) {
            auto& v = j["border"];
            if (!v.is_array() || v.size() != 4 || !std::all_of(v.begin(), v.end(), [](auto& e) {
                    return e.is_number() && e.template get<float>() >= 0;
                }))
                return bad("border must be [left, bottom, right, top] in pixels");
            p->_border = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v[3].get<float>()};
        }
    }
    return p;
}

// Makes the pixels on the calling thread, where MakeRaster would queue them; null if they cannot
// be made.
std::shared_ptr<SDL_Surface> Picture::Rasterise(float scale) const {
    int w = PixelsOf(_size.x, scale), h = PixelsOf(_size.y, scale);
    return _bitmap ? ScaleBitmap(_bitmap, w, h) : SvgRaster(*_svg, _hash, w, h);
}

// True only when the same key was also asked for in the frame just before, so a size that changes
// each frame, as in a zoom, queues no rasters. A key asked for in frames 10, 11 and 15 gives
// false, true, false; a second request within frame 10 gives false too. The least recently wanted
// key makes room for a new one.
bool Picture::WantedBefore(int key, uint64_t frame) const {
    Wish* oldest = &_wishes[0];
    for (Wish& w : _wishes) {
        if (w.key == key) {
            bool before = w.frame + 1 == frame;
            if (w.frame + 1 < frame)
                w.frame = frame; // a gap: start counting again
            else if (before)
                w.frame = frame;
            return before;
        }
        if (w.frame < oldest->frame) oldest = &w;
    }
    *oldest = {key, frame};
    return false;
}

// Queues a raster and returns its entry, still without pixels. The reference is for use before the
// list changes again.
Picture::Raster& Picture::MakeRaster(float scale, uint64_t frame) const {
    if (_rasters.size() >= kMaxRasters) {
        // The least recently used raster goes, never one still being made.
        auto old = _rasters.end();
        // Pending rasters are passed over, so the list can grow beyond kMaxRasters while all of
        // them are being made.
        for (auto it = _rasters.begin(); it != _rasters.end(); ++it)
            if (!it->pending && (old == _rasters.end() || it->lastUsed < old->lastUsed)) old = it;
        if (old != _rasters.end()) {
            if (old->texture && old->context == render_detail::CurrentContext())
                SDL_DestroyTexture(old->texture);
            _rasters.erase(old);
        }
    }
    auto pending = std::make_shared<Pending>();
    _rasters.push_back({scale, nullptr, nullptr, pending, 0, frame});
    {
        // The debt is booked before the job is posted; a fast worker could otherwise subtract from
        // a count of 0.
        std::lock_guard lock(RastersOwed().mutex);
        ++RastersOwed().count;
    }
    int w = PixelsOf(_size.x, scale), h = PixelsOf(_size.y, scale);
    // The job holds copies of what it needs and no pointer to the picture, which may be gone
    // before it runs.
    WorkerPool::Shared().Post([pending, svg = _svg, hash = _hash, bitmap = _bitmap, w, h] {
        pending->pixels = bitmap ? ScaleBitmap(bitmap, w, h) : SvgRaster(*svg, hash, w, h);
        // Release here pairs with acquire in Collect, so whoever sees done also sees the pixels.
        pending->done.store(true, std::memory_order_release);
        PictureRastersOwed& owed = RastersOwed();
        std::lock_guard lock(owed.mutex);
        // Paid after done is set, also for a raster that failed, so once FinishRasters returns
        // Collect can take the results.
        if (--owed.count == 0) owed.paid.notify_all();
    });
    return _rasters.back();
}

/// Takes the rasters the workers have finished; one that could not be made is dropped.
void Picture::Collect() const {
    for (auto it = _rasters.begin(); it != _rasters.end();) {
        if (it->pending && it->pending->done.load(std::memory_order_acquire)) {
            it->pixels = std::move(it->pending->pixels);
            it->pending.reset();
            // Dropping it lets TextureFor queue that scale again later.
            if (!it->pixels && !it->texture) {
                it = _rasters.erase(it);
                continue;
            }
        }
        ++it;
    }
}

// Ready to draw: a texture of the live context, or pixels that can be uploaded to one.
bool Picture::Usable(const Raster& r, uint64_t live) const {
    return !r.pending && ((r.texture && r.context == live) || r.pixels);
}

// texScale receives the scale of the raster really used, which can differ from density, so callers
// must go by it. The wish counting expects frame to rise by one per frame. Null means nothing can
// be drawn.
SDL_Texture* Picture::TextureFor(SDL_Renderer* renderer, float density, uint64_t frame,
                                 float& texScale) const {
    uint64_t live = render_detail::CurrentContext();
    float scale = ClampScale(density);
    float side = std::max(_size.x, _size.y);
    // A side of 1000 at density 8 would need 8000 pixels, so the scale drops to 4.096.
    if (side * scale > kMaxTextureSide) scale = std::max(kMinScale, kMaxTextureSide / side);
    int key = KeyOf(scale);
    Collect();
    Raster* own = nullptr;
    for (Raster& r : _rasters)
        if (KeyOf(r.scale) == key) own = &r;
    if (!own && WantedBefore(key, frame)) own = &MakeRaster(scale, frame);
    Raster* found = own && Usable(*own, live) ? own : nullptr;
    if (!found) {
        if (own) g_standIns.fetch_add(1);
        // Nearest in ratio, preferring a larger raster (drawn smaller stays sharp).
        float best = 1e9f;
        for (Raster& r : _rasters) {
            if (!Usable(r, live)) continue;
            // For a wanted scale of 2, a raster at 4 scores 2 while one at 1.5 scores 2.67, so the
            // larger wins although it is farther off.
            float ratio = r.scale >= scale ? r.scale / scale : 2 * scale / r.scale;
            if (ratio < best) {
                best = ratio;
                found = &r;
            }
        }
    }
    if (!found) {
        // Nothing drawable yet (the first raster of a picture loaded on this thread, or a texture gone with
        // its renderer): wait for the workers, or take the pixels again from the cache.
        FinishRasters();
        Collect();
        // Prefers the raster of the wanted key, else takes the first in the list.
        for (Raster& r : _rasters)
            if (!found || KeyOf(r.scale) == key) found = &r;
        if (!found) return nullptr;
        if (!Usable(*found, live)) found->pixels = Rasterise(found->scale);
    }
    found->lastUsed = frame;
    // Only forgotten, not destroyed: it went with its renderer.
    if (found->texture && found->context != live) found->texture = nullptr;
    if (!found->texture) {
        if (!found->pixels) return nullptr;
        found->texture = SDL_CreateTextureFromSurface(renderer, found->pixels.get());
        if (!found->texture) return nullptr;
        SDL_SetTextureBlendMode(found->texture, SDL_BLENDMODE_BLEND);
        found->context = live;
        // The raster cache keeps the pixels a while; a new renderer takes them from there or makes them
        // again.
        found->pixels.reset();
    }
    texScale = found->scale;
    return found->texture;
}

} // namespace eng
