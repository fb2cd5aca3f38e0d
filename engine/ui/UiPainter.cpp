/*
 * Converts a rectangle in local units into screen placement, expressing the transform's origin as
 * a pivot fraction of the rectangle.
 */
#include "engine/ui/UiPainter.h"

#include "engine/core/Transform.h"

#include <cmath>

namespace eng {

DrawParams UiPainter::Place(const Transform& t, const Rect& local, Color color) {
    Vec3 scale = t.LossyScale();
    DrawParams p;
    p.color = color;
    p.rotation = t.Rotation();
    float w = local.w * std::fabs(scale.x), h = local.h * std::fabs(scale.y);
    // A rectangle from -20 with width 100 has its pivot at 0.2, or 0.8 once mirrored. An empty
    // side uses the middle, avoiding a division by zero.
    float px = local.w != 0 ? -local.x / local.w : 0.5f;
    float py = local.h != 0 ? -local.y / local.h : 0.5f;
    if (scale.x < 0) {
        p.flipX = true;
        px = 1 - px;
    }
    if (scale.y < 0) {
        p.flipY = true;
        py = 1 - py;
    }
    Vec2 origin = t.TransformPoint({0, 0});
    p.pivot = {px, py};
    p.dest = {origin.x - px * w, origin.y - py * h, w, h};
    return p;
}

float UiPainter::PixelScale(const Transform& t) {
    return std::fabs(t.LossyScale().y);
}

} // namespace eng
