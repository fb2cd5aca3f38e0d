/*
 * Measures and places a block of text around its object's position. Bounds measures at a fixed
 * resolution and converts back to world units, so it needs no view, while Draw measures again at
 * the real on-screen font size. Both pass their measured size through LocalRect, which keeps the
 * anchoring the same.
 */
#include "engine/render/TextMesh.h"

#include "engine/app/Engine.h"
#include "engine/core/Transform.h"
#include "engine/data/Registry.h"
#include "engine/render/Font.h"
#include "engine/render/SpriteRenderer.h"

#include <cmath>

namespace eng {

constexpr float kMeasurePixelsPerUnit = 100;

void TextMesh::Register(Registry& r) {
    r.Add<TextMesh>("TextMesh")
        .Base<Drawable>()
        .Field("text", &TextMesh::_text)
        .Field("font", &TextMesh::_font)
        .Field("size", &TextMesh::_size)
        .Field("color", &TextMesh::_color)
        .Enum("alignment", &TextMesh::_align,
              {{"Left", TextAlign::Left}, {"Center", TextAlign::Center}, {"Right", TextAlign::Right}})
        .Enum("verticalAlignment", &TextMesh::_valign,
              {{"Top", TextVAlign::Top}, {"Middle", TextVAlign::Middle}, {"Bottom", TextVAlign::Bottom}})
        .Field("wrapWidth", &TextMesh::_wrapWidth);
}

Vec2 TextMesh::BlockSize() const {
    // Measuring goes through the engine's renderer, so with no engine the block counts as empty
    // and Bounds collapses to the object's position.
    if (_text.empty() || !Engine::Exists()) return {};
    TextStyle style;
    style.font = _font;
    // The object's scale is left out because Bounds applies it through the world matrix; a size of
    // 0.5 is measured at 50 pixels.
    style.size = _size * kMeasurePixelsPerUnit;
    style.align = _align;
    style.wrapWidth = _wrapWidth * kMeasurePixelsPerUnit;
    return Engine::Get().GetRenderer().MeasureText(_text, style) / kMeasurePixelsPerUnit;
}

Rect TextMesh::LocalRect(Vec2 size) const {
    // The anchor is a fraction of the block: Right and Top give 1, so a 4x1 block starts at (-4,
    // -1) and ends at the object.
    float ax = _align == TextAlign::Left ? 0 : _align == TextAlign::Center ? 0.5f : 1;
    float ay = _valign == TextVAlign::Bottom ? 0 : _valign == TextVAlign::Middle ? 0.5f : 1;
    return {-ax * size.x, -ay * size.y, size.x, size.y};
}

Rect TextMesh::Bounds() const {
    return WorldBoundsOf(GetTransform().WorldMatrix(), LocalRect(BlockSize()));
}

void TextMesh::Draw(Renderer& renderer, const WorldView& view) {
    if (_text.empty() || _color.a <= 0) return;
    const Transform& t = GetTransform();
    Vec3 scale = t.LossyScale();
    Vec2 px = view.PixelScale();
    float k = std::fabs(scale.y) * px.y;
    TextStyle style;
    style.font = _font;
    // Glyph size follows the vertical scale, while the wrap width below follows the horizontal
    // one.
    style.size = _size * k;
    style.color = _color;
    style.align = _align;
    style.valign = _valign;
    style.wrapWidth = _wrapWidth * std::fabs(scale.x) * px.x;
    Vec2 size = renderer.MeasureText(_text, style);
    // The pivot below divides by this width.
    if (size.x <= 0) return;
    Rect local = LocalRect(size);
    Vec2 at = view.worldToScreen.Apply(t.Position().XY());
    Rect box{at.x + local.x, at.y + local.y, size.x, size.y};
    // This recovers the anchor fractions from LocalRect, so the text turns about the object's
    // position.
    Vec2 pivot{-local.x / size.x, -local.y / size.y};
    renderer.DrawText(_text, style, box, t.Rotation() + view.rotation, pivot);
}

} // namespace eng
