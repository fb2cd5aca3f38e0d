#pragma once

namespace eng {

class Renderer;

/// The overlay pass that draws every canvas after the world: canvases in sorting order, and inside each
/// canvas its graphics and sprites in hierarchy order.
class CanvasPass {
public:
    /// Overlay passes run in increasing order after the world (order 0).
    static constexpr int kOrder = 100;
    /// The pass before the world that collects the frame's canvases and, when an opaque fill covers the whole
    /// screen (the loading screen), spares the drawing of everything under it.
    static constexpr int kAheadOrder = -100;

    explicit CanvasPass(Renderer& renderer);
    ~CanvasPass();
    CanvasPass(const CanvasPass&) = delete;
    CanvasPass& operator=(const CanvasPass&) = delete;

    /// Lays out and draws every enabled root canvas.
    static void DrawAll(Renderer& renderer);
    /// Collects the canvases of the frame ahead of the world and finds what covers the screen.
    static void LookAhead(Renderer& renderer);
    /// Lays out every enabled root canvas (each frame before drawing, whether or not the frame is drawn).
    static void LayoutAll();

private:
    Renderer& _renderer;
    int _pass = 0;
    int _ahead = 0;
};

} // namespace eng
