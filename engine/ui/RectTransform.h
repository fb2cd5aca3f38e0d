#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <optional>

namespace eng {

class Registry;

/// The rectangle of a user-interface object, placed by anchors in its parent's rectangle.
///
/// It drives the x/y of the object's local position (rotation, scale and z stay free), so children and
/// sprites under it follow. A move of the Transform made by other code is adopted as a new anchored position.
class RectTransform : public Component {
public:
    static void Register(Registry& r);
    /// The object's RectTransform, added when it has none.
    static RectTransform& Ensure(GameObject& go);

    Vec2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vec2 v);
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vec2 v);
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 v);
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 v);
    /// Position of the pivot relative to the anchor reference point, in the parent's units.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 v);
    /// Sets the size delta so the rectangle gets this size under the current anchors.
    void SetSize(Vec2 size);

    /// The rectangle in this object's local units, relative to its pivot.
    eng::Rect Rect() const;
    Vec2 Size() const;
    /// World corners: bottom-left, top-left, top-right, bottom-right (screen pixels inside an overlay
    /// canvas).
    void GetWorldCorners(Vec3 out[4]) const;
    /// Whether a point in world units (screen pixels for an overlay canvas) lies inside the rectangle.
    bool ContainsWorldPoint(Vec2 p) const;

    /// Brings the Transform in line with the layout (adopting outside moves first).
    void Apply();
    /// Applies this object's layout and that of every user-interface object under it.
    void ApplyTree();
    /// Lays out every RectTransform under `t`, including `t`'s own.
    static void LayoutTree(Transform& t);

    /// A root canvas fixes its own size; null gives the layout back to the anchors.
    void SetDrivenSize(std::optional<Vec2> size);

    void Awake() override;
    void OnEnable() override;

private:
    friend class AspectRatioFitter;
    eng::Rect ParentRect() const;
    Vec2 AnchorReference() const;
    void Adopt() const;

    Vec2 _anchorMin{0.5f, 0.5f};
    Vec2 _anchorMax{0.5f, 0.5f};
    Vec2 _pivot{0.5f, 0.5f};
    mutable Vec2 _anchoredPosition;
    Vec2 _sizeDelta{100, 100};
    std::optional<Vec2> _driven;
    mutable Vec2 _appliedLocal;
    mutable bool _applied = false;
};

} // namespace eng
