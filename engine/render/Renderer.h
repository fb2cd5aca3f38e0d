#pragma once
#include "engine/core/Math.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Rect;

namespace eng {

class Picture;
class Font;
class Camera;
class Scene;
struct WorldView;

/// Horizontal placement of text lines in their box.
enum class TextAlign : uint8_t { Left, Center, Right };
/// Vertical placement of a text block in its box.
enum class TextVAlign : uint8_t { Top, Middle, Bottom };

/// How a piece of text is drawn: font, pixel size, colour, alignment and wrapping.
struct TextStyle {
    std::shared_ptr<Font> font; // null: the default font
    float size = 24;            // font size in pixels
    Color color;
    TextAlign align = TextAlign::Left;
    TextVAlign valign = TextVAlign::Top;
    float wrapWidth = 0; // pixels; 0 keeps each line whole
    bool underline = false;
};

/// Where one picture goes on the screen: a rectangle in screen pixels (origin bottom-left, y up), turned by
/// `rotation` degrees counter-clockwise about its pivot, mirrored and tinted.
struct DrawParams {
    Rect dest;
    float rotation = 0;
    Vec2 pivot{0.5f, 0.5f}; // fraction of dest from its bottom-left corner
    bool flipX = false;
    bool flipY = false;
    Color color;
};

/// Draws the frame: the world through every camera, then the overlay passes (the UI canvases), with SDL's
/// renderer into a window or, headless, into an off-screen surface.
///
/// Every coordinate of the drawing calls is in screen pixels with the origin at the bottom-left corner and y
/// pointing up, as Camera's screen points are.
class Renderer {
public:
    struct Options {
        bool headless = true;
        int width = 540;
        int height = 960;
        std::string title = "Vault Rush";
        /// The play area keeps a width / height within these bounds (0: open), with black bars around it.
        float minAspect = 0;
        float maxAspect = 0;
    };
    explicit Renderer(const Options& options);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    bool Headless() const { return _window == nullptr; }
    /// The play area's size; the output may be larger, with bars around it.
    int Width() const { return _width; }
    int Height() const { return _height; }
    /// The desktop window (null when headless), for the input module's events.
    SDL_Window* Window() const { return _window; }
    SDL_Renderer* Sdl() const { return _sdl; }
    /// Follows a new output size (a resized window): places the play area in it and updates Screen.
    void Resize(int width, int height);
    /// Presents on every vertical blank (count 1) or as fast as frames come (0); a window only.
    void SetVSyncCount(int count);
    int VSyncCount() const { return _vsync; }
    /// Reads the window's current size and resizes to it when it changed.
    void SyncWindowSize();

    /// Screen pixels per picture pixel of the current pass: the world pass sets it from each camera, overlays
    /// from their canvas scale (it is reset to 1 before each). Nine-sliced borders use it by default; other
    /// draws pick their raster from the size they draw at.
    void SetPictureDensity(float screenPixelsPerPicturePixel) { _density = screenPixelsPerPicturePixel; }
    float PictureDensity() const { return _density; }

    /// Fills the whole output (inside the clip) with a colour.
    void Clear(Color color);
    void FillRect(const Rect& rect, Color color);
    /// Draws a whole picture into `p.dest`.
    void DrawPicture(const Picture& picture, const DrawParams& p);
    /// Draws the part `source` of a picture (picture pixels, origin at its bottom-left) into `p.dest`.
    void DrawPicture(const Picture& picture, const Rect& source, const DrawParams& p);
    /// Draws a picture nine-sliced: corners keep their size (borders in picture pixels times `borderScale`
    /// screen pixels; 0 uses the pass's picture density), edges and centre stretch to fill `p.dest`.
    void DrawSliced(const Picture& picture, const DrawParams& p, float borderScale = 0);
    /// Repeats a picture across `p.dest` from its bottom-left, each copy `tileSize` screen pixels.
    void DrawTiled(const Picture& picture, const DrawParams& p, Vec2 tileSize);

    /// Size in pixels the text takes with this style.
    Vec2 MeasureText(std::string_view text, const TextStyle& style);
    /// Draws UTF-8 text inside `box`, placed by the style's alignment, turned about the box's pivot.
    void DrawText(std::string_view text, const TextStyle& style, const Rect& box, float rotation = 0,
                  Vec2 pivot = {0.5f, 0.5f});
    /// The default font ("fonts/main.ttf").
    std::shared_ptr<Font> DefaultFont();

    /// Restricts drawing to a rectangle (intersected with the current clip) until the matching PopClip.
    void PushClip(const Rect& rect);
    void PopClip();

    /// Adds a drawing pass run each frame in increasing order (the world is order 0; overlays above it);
    /// returns its id for RemovePass.
    int AddPass(int order, std::function<void(Renderer&)> draw);
    void RemovePass(int id);

    /// Draws one frame: world through the cameras, then the passes, then shows it.
    void RenderFrame();
    /// Ends a frame without drawing it (headless, nobody looks): the passes and the pictures' preferred
    /// density are kept up as a drawn frame keeps them, and the next screenshot or pixel read draws first.
    void SkipFrame();
    /// True while the off-screen picture is older than the scene (a frame was skipped since the last draw).
    bool Stale() const { return _stale; }
    /// Called by a pass that runs before the world (order below 0) when it will paint the whole output
    /// opaquely this frame: the cameras are not drawn under it.
    void CoverWorld() { _worldCovered = true; }
    /// Draws every world drawable a camera sees (the world pass does this for each camera).
    void DrawWorld(const Camera& camera);
    uint64_t FrameCount() const { return _frame; }

    /// Writes the current frame as PNG, drawn with every picture's own raster (waiting for the workers making
    /// them); a windowed renderer writes it at the end of the next frame.
    bool Screenshot(const std::string& path, std::string* error = nullptr);
    /// The colour of one output pixel (screen pixels, y up), drawn as a screenshot is; headless only.
    bool ReadPixel(int x, int y, Color& out);

    /// How many rendered texts are cached (they are evicted once unused for a while).
    size_t CachedTextCount() const { return _texts.size(); }

private:
    struct Pass {
        int id;
        int order;
        std::function<void(Renderer&)> draw;
    };
    struct CachedText {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        uint64_t lastUsed = 0;
    };
    struct ClipRect {
        int x, y, w, h;
    };
    CachedText* TextTexture(std::string_view text, const TextStyle& style);
    void Blit(SDL_Texture* texture, const SDL_Rect& src, Rect piece, const DrawParams& p);
    void RunPass(Pass& pass);
    WorldView ViewOf(const Camera& camera) const;
    void ApplyClip();
    void EvictTexts();
    void FinishScreenshot();
    void DrawExactFrame();
    void MergeAddedPasses();
    void PlaceArea(int outputWidth, int outputHeight);
    void OpenWindow(const Options& options);

    SDL_Window* _window = nullptr;
    SDL_Renderer* _sdl = nullptr;
    SDL_Surface* _surface = nullptr;
    int _width = 0, _height = 0;             // the play area
    int _outputWidth = 0, _outputHeight = 0; // the whole output, bars included
    int _areaX = 0, _areaTop = 0;            // the play area's top-left corner in the output
    float _minAspect = 0, _maxAspect = 0;
    float _density = 1;
    int _vsync = 1;
    uint64_t _frame = 0;
    int _nextPassId = 1;
    std::vector<Pass> _passes;
    std::vector<Pass> _addedPasses;
    bool _inPasses = false;
    bool _stale = false;
    bool _worldCovered = false;
    size_t _standIns = 0; // draws of the last frame that used a stand-in raster
    uint64_t _context = 0;
    std::vector<ClipRect> _clips;
    std::unordered_map<std::string, CachedText> _texts;
    std::string _textKey;
    std::shared_ptr<Font> _defaultFont;
    std::string _pendingScreenshot;
    std::vector<Camera*> _cameraOrder;
};

} // namespace eng
