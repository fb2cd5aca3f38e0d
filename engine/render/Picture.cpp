#include "engine/render/Picture.h"

#include "engine/render/RenderContext.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

namespace eng {

namespace render_detail {
static std::atomic<uint64_t> g_context{0};
static std::atomic<uint64_t> g_nextContext{1};
uint64_t CurrentContext() {
    return g_context.load();
}
uint64_t BeginContext() {
    uint64_t id = g_nextContext.fetch_add(1);
    g_context.store(id);
    return id;
}
void EndContext(uint64_t id) {
    uint64_t expected = id;
    g_context.compare_exchange_strong(expected, 0);
}
} // namespace render_detail

static std::atomic<float> g_preferredDensity{1.0f};
constexpr size_t kMaxRasters = 4;
constexpr float kMaxTextureSide = 4096;

void Picture::SetPreferredDensity(float density) {
    g_preferredDensity.store(QuantiseDensity(density));
}
float Picture::PreferredDensity() {
    return g_preferredDensity.load();
}

float Picture::QuantiseDensity(float density) {
    // Eighths up to 2, quarters above: a slightly larger raster drawn scaled down stays sharp.
    if (!(density > 0)) return 1;
    float step = density <= 2 ? 8.0f : 4.0f;
    return std::clamp(std::ceil(density * step - 0.01f) / step, 0.125f, 8.0f);
}

static bool ReadFile(const std::string& path, std::vector<uint8_t>& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

static bool EndsWith(const std::string& s, const char* suffix) {
    size_t n = std::strlen(suffix);
    if (s.size() < n) return false;
    for (size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(s[s.size() - n + i])) != suffix[i]) return false;
    return true;
}

static SDL_Surface* ToArgb(SDL_Surface* s) {
    if (!s || s->format->format == SDL_PIXELFORMAT_ARGB8888) return s;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    return c;
}

Picture::~Picture() {
    uint64_t live = render_detail::CurrentContext();
    for (Raster& r : _rasters) {
        if (r.texture && r.context == live && live != 0) SDL_DestroyTexture(r.texture);
        if (r.surface) SDL_FreeSurface(r.surface);
    }
}

std::shared_ptr<Picture> Picture::FromSurface(SDL_Surface* surface, std::string name) {
    auto p = std::shared_ptr<Picture>(new Picture());
    p->_path = std::move(name);
    surface = ToArgb(surface);
    if (!surface) return nullptr;
    p->_size = {float(surface->w), float(surface->h)};
    p->_rasters.push_back({1, nullptr, surface, 0});
    return p;
}

std::shared_ptr<Picture> Picture::Load(const std::string& fullPath, std::string& error) {
    auto p = std::shared_ptr<Picture>(new Picture());
    p->_path = fullPath;
    std::vector<uint8_t> bytes;
    if (!ReadFile(fullPath, bytes) || bytes.empty()) {
        error = "cannot read picture '" + fullPath + "'";
        return nullptr;
    }
    if (EndsWith(fullPath, ".svg")) {
        p->_svg = std::move(bytes);
        SDL_Surface* natural = IMG_LoadSVG_RW(SDL_RWFromConstMem(p->_svg.data(), int(p->_svg.size())));
        if (!natural || natural->w <= 0 || natural->h <= 0) {
            if (natural) SDL_FreeSurface(natural);
            error = "broken SVG picture '" + fullPath + "': " + SDL_GetError();
            return nullptr;
        }
        p->_size = {float(natural->w), float(natural->h)};
        float density = PreferredDensity();
        if (density == 1.0f) {
            p->_rasters.push_back({1, nullptr, ToArgb(natural), 0});
        } else {
            SDL_FreeSurface(natural);
            if (SDL_Surface* s = p->Rasterise(density)) p->_rasters.push_back({density, nullptr, s, 0});
        }
    } else {
        SDL_Surface* s = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1);
        if (!s) {
            error = "broken picture '" + fullPath + "': " + IMG_GetError();
            return nullptr;
        }
        s = ToArgb(s);
        p->_size = {float(s->w), float(s->h)};
        p->_rasters.push_back({1, nullptr, s, 0});
    }
    std::string sidecar = fullPath + ".json";
    std::ifstream in(sidecar);
    if (in) {
        auto j = nlohmann::json::parse(in, nullptr, false);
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

SDL_Surface* Picture::Rasterise(float scale) const {
    int w = std::max(1, int(std::lround(_size.x * scale)));
    int h = std::max(1, int(std::lround(_size.y * scale)));
    return ToArgb(IMG_LoadSizedSVG_RW(SDL_RWFromConstMem(_svg.data(), int(_svg.size())), w, h));
}

SDL_Texture* Picture::TextureFor(SDL_Renderer* renderer, float density, float& texScale) const {
    uint64_t live = render_detail::CurrentContext();
    float scale = 1;
    if (IsVector()) {
        scale = QuantiseDensity(density);
        float side = std::max(_size.x, _size.y);
        if (side * scale > kMaxTextureSide) scale = std::max(0.125f, kMaxTextureSide / side);
    }
    Raster* found = nullptr;
    for (Raster& r : _rasters)
        if (r.scale == scale || !IsVector()) {
            found = &r;
            break;
        }
    if (!found) {
        if (_rasters.size() >= kMaxRasters) {
            Raster& old = _rasters.front();
            if (old.texture && old.context == live) SDL_DestroyTexture(old.texture);
            if (old.surface) SDL_FreeSurface(old.surface);
            _rasters.erase(_rasters.begin());
        }
        SDL_Surface* s = Rasterise(scale);
        if (!s) return nullptr;
        _rasters.push_back({scale, nullptr, s, 0});
        found = &_rasters.back();
    }
    if (found->texture && found->context != live) found->texture = nullptr;
    if (!found->texture) {
        if (!found->surface && IsVector()) found->surface = Rasterise(found->scale);
        if (!found->surface) return nullptr;
        found->texture = SDL_CreateTextureFromSurface(renderer, found->surface);
        if (!found->texture) return nullptr;
        SDL_SetTextureBlendMode(found->texture, SDL_BLENDMODE_BLEND);
        found->context = live;
        // Vector pictures can be rasterised again; bitmaps keep their pixels for the next renderer.
        if (IsVector()) {
            SDL_FreeSurface(found->surface);
            found->surface = nullptr;
        }
    }
    texScale = found->scale;
    return found->texture;
}

} // namespace eng
