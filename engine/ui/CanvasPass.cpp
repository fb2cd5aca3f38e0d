#include "engine/ui/CanvasPass.h"

#include "engine/render/Drawable.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasBatch.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiPainter.h"

namespace eng {

CanvasPass::CanvasPass(Renderer& renderer) : _renderer(renderer) {
    _pass = renderer.AddPass(kOrder, [](Renderer& r) { DrawAll(r); });
}

CanvasPass::~CanvasPass() {
    _renderer.RemovePass(_pass);
}

namespace {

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

void CanvasPass::LayoutAll() {
    for (Canvas* root : Canvas::RootsInOrder())
        root->Layout();
}

void CanvasPass::DrawAll(Renderer& renderer) {
    RendererPainter painter(renderer);
    for (const CanvasBatch& batch : CanvasBatch::CollectAll()) {
        renderer.SetPictureDensity(batch.canvas->RootCanvas()->ScaleFactor());
        for (const CanvasBatch::Element& el : batch.elements) {
            if (el.graphic)
                el.graphic->Draw(painter, el.alpha);
            else if (auto* d = dynamic_cast<Drawable*>(el.component))
                DrawInCanvas(renderer, *d, el.alpha);
        }
    }
    renderer.SetPictureDensity(1);
}

} // namespace eng
