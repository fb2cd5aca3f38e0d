#include "engine/ui/CanvasPass.h"

#include "engine/render/Drawable.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasBatch.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiPainter.h"

namespace eng {

namespace {

/// The batches of the frame being drawn, collected ahead of the world, and the first element to draw: the
/// last opaque full-screen fill hides everything before it.
struct CanvasPassFrame {
    uint64_t frame = 0;
    bool ready = false;
    std::vector<CanvasBatch> batches;
    size_t batch = 0, element = 0;
};
CanvasPassFrame g_canvasFrame;

/// Draws a world drawable inside a canvas: canvas positions are screen pixels, and a picture pixel is one
/// canvas unit, so a sprite keeps the size its picture would have as an image.
void DrawInCanvas(Renderer& renderer, Drawable& d, float alpha) {
    WorldView view;
    view.worldToScreen = {};
    view.pixelsPerUnit = 100;
    view.visible = {0, 0, float(Screen::Width()), float(Screen::Height())};
    auto* sprite = dynamic_cast<SpriteRenderer*>(&d);
    if (sprite && alpha < 1) {
        Color c = sprite->GetColor();
        sprite->SetColor({c.r, c.g, c.b, c.a * alpha});
        d.Draw(renderer, view);
        sprite->SetColor(c);
        return;
    }
    d.Draw(renderer, view);
}

} // namespace

CanvasPass::CanvasPass(Renderer& renderer) : _renderer(renderer) {
    _ahead = renderer.AddPass(kAheadOrder, [](Renderer& r) { LookAhead(r); });
    _pass = renderer.AddPass(kOrder, [](Renderer& r) { DrawAll(r); });
}

CanvasPass::~CanvasPass() {
    _renderer.RemovePass(_ahead);
    _renderer.RemovePass(_pass);
    g_canvasFrame = {};
}

void CanvasPass::LookAhead(Renderer& renderer) {
    CanvasPassFrame& f = g_canvasFrame;
    f.batches = CanvasBatch::CollectAll();
    f.frame = renderer.FrameCount();
    f.ready = true;
    f.batch = f.element = 0;
    const float w = float(renderer.Width()), h = float(renderer.Height());
    for (size_t b = f.batches.size(); b-- > 0;) {
        const auto& elements = f.batches[b].elements;
        for (size_t e = elements.size(); e-- > 0;) {
            auto* image = dynamic_cast<const Image*>(elements[e].graphic);
            if (image && image->CoversScreen(elements[e].alpha, w, h)) {
                f.batch = b;
                f.element = e;
                renderer.CoverWorld();
                return;
            }
        }
    }
}

void CanvasPass::LayoutAll() {
    static std::vector<Canvas*> roots; // the frame's layout allocates nothing once the list has grown
    Canvas::RootsInOrder(roots);
    for (Canvas* root : roots)
        root->Layout();
}

void CanvasPass::DrawAll(Renderer& renderer) {
    RendererPainter painter(renderer);
    CanvasPassFrame& f = g_canvasFrame;
    if (!f.ready || f.frame != renderer.FrameCount()) {
        f.batches = CanvasBatch::CollectAll();
        f.batch = f.element = 0;
    }
    f.ready = false;
    for (size_t b = f.batch; b < f.batches.size(); ++b) {
        const CanvasBatch& batch = f.batches[b];
        renderer.SetPictureDensity(batch.canvas->RootCanvas()->ScaleFactor());
        for (size_t e = b == f.batch ? f.element : 0; e < batch.elements.size(); ++e) {
            const CanvasBatch::Element& el = batch.elements[e];
            if (el.graphic)
                el.graphic->Draw(painter, el.alpha);
            else if (auto* d = dynamic_cast<Drawable*>(el.component))
                DrawInCanvas(renderer, *d, el.alpha);
        }
    }
    renderer.SetPictureDensity(1);
    f.batches.clear();
    f.batch = f.element = 0;
}

} // namespace eng
