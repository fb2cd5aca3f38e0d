#pragma once
#include "engine/core/Math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace eng {

/// Nine-slice borders of a picture, in picture pixels.
struct Borders {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool Any() const { return left > 0 || bottom > 0 || right > 0 || top > 0; }
};

/// A picture asset (SVG or PNG): 100 picture pixels are one world unit.
///
/// Vector pictures keep their source and are rasterised for the density they are drawn at, so they stay
/// sharp on any screen. Rasters are made on worker threads (the one that loads the file, or the shared
/// pool) and kept in the RasterCache; the main thread only turns ready pixels into textures.
class Picture {
public:
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    /// Loads an SVG or PNG file and its optional "<file>.json" sidecar (pivot and borders). Off the main
    /// thread the raster for the preferred density is made before it returns; on the main thread it is made
    /// on a worker and the first draw waits for it.
    static std::shared_ptr<Picture> Load(const std::string& fullPath, std::string& error);
    /// A picture made from pixels (takes ownership of the surface).
    static std::shared_ptr<Picture> FromSurface(SDL_Surface* surface, std::string name = "surface");

    const std::string& Path() const { return _path; }
    bool IsVector() const { return _svg != nullptr; }
    /// Size in picture pixels.
    Vec2 PixelSize() const { return _size; }
    /// Size in world units (picture pixels / 100).
    Vec2 WorldSize() const { return _size / 100.0f; }
    /// The point placed at the object's position, as a fraction of the size from the bottom-left corner.
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 p) { _pivot = p; }
    const Borders& Border() const { return _border; }
    void SetBorder(const Borders& b) { _border = b; }

    /// Screen pixels per picture pixel that vector pictures are decoded at ahead of their first draw (the
    /// main camera's).
    static void SetPreferredDensity(float density);
    static float PreferredDensity();

    /// The texture for drawing at `density` screen pixels per picture pixel in frame `frame`; `texScale`
    /// receives texture pixels per picture pixel. A size drawn in two frames running gets a raster of its own
    /// (drawn pixel for pixel), made on a worker: until it is ready the nearest raster there is stands in, as
    /// it does for a size that keeps changing (a scale tween). Main thread only.
    SDL_Texture* TextureFor(SDL_Renderer* renderer, float density, uint64_t frame, float& texScale) const;
    /// How many rasterisations are cached.
    size_t RasterCount() const { return _rasters.size(); }

    /// Blocks until every raster asked for has been made.
    static void FinishRasters();
    /// How many draws used a stand-in because their own raster was still being made, since the last call.
    static size_t TakeStandInCount();

private:
    Picture() = default;
    struct Pending;
    struct Raster {
        float scale = 1;
        SDL_Texture* texture = nullptr;
        std::shared_ptr<SDL_Surface> pixels; // ready, turned into the texture at first use
        std::shared_ptr<Pending> pending;    // being made on a worker
        uint64_t context = 0;
        uint64_t lastUsed = 0;
    };
    struct Wish {
        int key = -1;
        uint64_t frame = 0;
    };
    static Raster ReadyRaster(float scale, std::shared_ptr<SDL_Surface> pixels);
    std::shared_ptr<SDL_Surface> Rasterise(float scale) const;
    Raster& MakeRaster(float scale, uint64_t frame) const;
    void Collect() const;
    bool Usable(const Raster& r, uint64_t live) const;
    bool WantedBefore(int key, uint64_t frame) const;

    std::string _path;
    std::shared_ptr<const std::vector<uint8_t>> _svg;
    uint64_t _hash = 0;                   // of the SVG bytes: the raster cache's key
    std::shared_ptr<SDL_Surface> _bitmap; // the pixels of a bitmap picture, scaled copies are made from it
    Vec2 _size;
    Vec2 _pivot{0.5f, 0.5f};
    Borders _border;
    mutable std::vector<Raster> _rasters;
    mutable Wish _wishes[4];
};

} // namespace eng
