/*
 * Supplies the base behaviour of canvas graphics: a cached RectTransform, a rectangular hit test
 * and the final colour.
 */
#include "engine/ui/Graphic.h"

#include "engine/data/Registry.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void Graphic::Register(Registry& r) {
    r.Add<Graphic>("Graphic")
        .Field("color", &Graphic::_color)
        .Field("raycastTarget", &Graphic::_raycastTarget)
        .Method("SetRaycastTarget", &Graphic::SetRaycastTarget);
}

void Graphic::Awake() {
    _rect = &RectTransform::Ensure(GetGameObject());
}

RectTransform& Graphic::GetRectTransform() const {
    // Covers calls made before Awake and a reference that has become empty; Ensure adds the
    // component if the object lacks one.
    if (!_rect) _rect = &RectTransform::Ensure(GetGameObject());
    return *_rect.Get();
}

bool Graphic::HitTest(Vec2 worldPoint) const {
    return GetRectTransform().ContainsWorldPoint(worldPoint);
}

Color Graphic::FinalColor(float groupAlpha) const {
    Color c = _color * _tint;
    c.a *= groupAlpha;
    return c;
}

} // namespace eng
