/*
 * Turns a picture, its flips and its object's transform into a screen rectangle for the renderer,
 * and into a world box for bounds. Both paths start from the same Size() and mirror the pivot in
 * the same way, so the box matches what is drawn. Draw works in output pixels through the view's
 * scale, while Bounds stays in world units and lets the world matrix apply scale and rotation.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/data/Registry.h"
#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"

#include <cmath>

namespace eng {

void SpriteRenderer::Register(Registry& r) {
    r.Add<SpriteRenderer>("SpriteRenderer")
        .Base<Drawable>()
        .Field("picture", &SpriteRenderer::_picture)
        .Field("color", &SpriteRenderer::_color)
        .Field("flipX", &SpriteRenderer::_flipX)
        .Field("flipY", &SpriteRenderer::_flipY)
        .Enum("drawMode", &SpriteRenderer::_drawMode,
              {{"Simple", DrawMode::Simple}, {"Sliced", DrawMode::Sliced}, {"Tiled", DrawMode::Tiled}})
        .Field("size", &SpriteRenderer::_size);
}

Vec2 SpriteRenderer::Size() const {
    if (_drawMode == DrawMode::Simple) return _picture ? _picture->WorldSize() : Vec2{};
    return _size;
}

Rect WorldBoundsOf(const Affine2& m, const Rect& local) {
    // All four corners are needed because rotation can make any of them the extreme: a 2x1
    // rectangle at the origin turned 90 degrees spans x from -1 to 0 and y from 0 to 2.
    Vec2 c[4] = {m.Apply({local.x, local.y}), m.Apply({local.x + local.w, local.y}),
                 m.Apply({local.x, local.y + local.h}), m.Apply({local.x + local.w, local.y + local.h})};
    Vec2 lo = c[0], hi = c[0];
    for (Vec2 p : c) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Rect SpriteRenderer::Bounds() const {
    const Transform& t = GetTransform();
    // Without a picture there is no pivot to place a rectangle by, so the bounds shrink to a point
    // at the object.
    if (!_picture) {
        Vec2 p = t.Position().XY();
        return {p.x, p.y, 0, 0};
    }
    Vec2 size = Size(), pivot = _picture->Pivot();
    // With flipX, a pivot of 0.25 on a width of 2 becomes 0.75, so the local box runs from -1.5 to
    // 0.5. Negative scale is left out here because the matrix mirrors the box itself.
    if (_flipX) pivot.x = 1 - pivot.x;
    if (_flipY) pivot.y = 1 - pivot.y;
    return WorldBoundsOf(t.WorldMatrix(), {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y});
}

void SpriteRenderer::Draw(Renderer& renderer, const WorldView& view) {
    if (!_picture || _color.a <= 0) return;
    const Transform& t = GetTransform();
    Vec3 scale = t.LossyScale();
    Vec2 size = Size();
    Vec2 px = view.PixelScale();
    float w = size.x * std::fabs(scale.x) * px.x, h = size.y * std::fabs(scale.y) * px.y;
    if (w < 0.01f || h < 0.01f) return;
    Vec2 at = view.worldToScreen.Apply(t.Position().XY());
    DrawParams p;
    // Sizes use absolute scale, so the sign of the scale moves into the flip; a flipped sprite
    // with negative scale comes out unmirrored.
    p.flipX = _flipX != (scale.x < 0);
    p.flipY = _flipY != (scale.y < 0);
    // A mirrored picture turns about its mirrored pivot, so the pivot stays on the object's position.
    Vec2 pivot = _picture->Pivot();
    if (p.flipX) pivot.x = 1 - pivot.x;
    if (p.flipY) pivot.y = 1 - pivot.y;
    p.dest = {at.x - pivot.x * w, at.y - pivot.y * h, w, h};
    p.pivot = pivot;
    p.rotation = t.Rotation() + view.rotation;
    p.color = _color;
    switch (_drawMode) {
    case DrawMode::Simple:
        renderer.DrawPicture(*_picture, p);
        break;
    case DrawMode::Sliced:
        renderer.DrawSliced(*_picture, p, std::fabs(scale.y) * px.y / 100.0f);
        break;
    case DrawMode::Tiled: {
        Vec2 tile = _picture->WorldSize();
        renderer.DrawTiled(*_picture, p,
                           {tile.x * std::fabs(scale.x) * px.x, tile.y * std::fabs(scale.y) * px.y});
        break;
    }
    }
}

} // namespace eng
