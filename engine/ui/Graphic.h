#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {

class Registry;
class RectTransform;
class UiPainter;

/// Something drawn in a canvas inside its RectTransform: a colour, a tint and whether the pointer can hit it.
class Graphic : public Component {
public:
    static void Register(Registry& r);

    Color GetColor() const { return _color; }
    /// The graphic's own colour (animated by colour tweens and fades).
    void SetColor(Color c) { _color = c; }
    /// A multiplier on top of the colour, set by button transitions.
    Color Tint() const { return _tint; }
    void SetTint(Color c) { _tint = c; }
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool v) { _raycastTarget = v; }

    RectTransform& GetRectTransform() const;
    /// Whether a point in world units (screen pixels in an overlay canvas) hits this graphic.
    virtual bool HitTest(Vec2 worldPoint) const;
    /// Draws the graphic with `groupAlpha` from its canvas groups.
    virtual void Draw(UiPainter& painter, float groupAlpha) const = 0;

    void Awake() override;

protected:
    /// Colour times tint times the group alpha.
    Color FinalColor(float groupAlpha) const;

    Color _color = Color::White();
    Color _tint = Color::White();
    bool _raycastTarget = true;

private:
    mutable Ref<RectTransform> _rect;
};

} // namespace eng
