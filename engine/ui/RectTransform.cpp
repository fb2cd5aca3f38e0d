/*
 * Derives an object's size and local position from anchors, pivot and offsets against its parent's
 * rectangle. Sizes are computed on demand by climbing the parents, while Apply writes positions
 * into the Transform. The Transform may also be moved directly: Adopt notices this by comparing it
 * with the last position written, and turns the move into a new anchored position. A driven size
 * replaces the computed one and makes both Apply and Adopt do nothing.
 */
#include "engine/ui/RectTransform.h"

#include "engine/data/Registry.h"
#include "engine/ui/AspectRatioFitter.h"

namespace eng {

void RectTransform::Register(Registry& r) {
    r.Add<RectTransform>("RectTransform")
        .Field("anchorMin", &RectTransform::_anchorMin)
        .Field("anchorMax", &RectTransform::_anchorMax)
        .Field("pivot", &RectTransform::_pivot)
        .Field("anchoredPosition", &RectTransform::_anchoredPosition)
        .Field("sizeDelta", &RectTransform::_sizeDelta);
}

RectTransform& RectTransform::Ensure(GameObject& go) {
    if (auto* rt = go.GetComponent<RectTransform>()) return *rt;
    // Read before the component is added, since Awake overwrites it through Apply.
    Vec2 before = go.GetTransform().LocalPosition().XY();
    auto* rt = go.AddComponent<RectTransform>();
    // An object that already had a place keeps it.
    if (rt->_applied && before != rt->_appliedLocal) rt->SetAnchoredPosition(before - rt->AnchorReference());
    return *rt;
}

void RectTransform::Awake() {
    Apply();
}

void RectTransform::OnEnable() {
    Apply();
}

void RectTransform::SetAnchorMin(Vec2 v) {
    // Anchors and pivot feed AnchorReference, so a direct move has to be converted before they
    // change.
    Adopt();
    _anchorMin = v;
    ApplyTree();
}

void RectTransform::SetAnchorMax(Vec2 v) {
    Adopt();
    _anchorMax = v;
    ApplyTree();
}

void RectTransform::SetPivot(Vec2 v) {
    Adopt();
    _pivot = v;
    ApplyTree();
}

void RectTransform::SetSizeDelta(Vec2 v) {
    Adopt();
    _sizeDelta = v;
    ApplyTree();
}

Vec2 RectTransform::AnchoredPosition() const {
    Adopt();
    return _anchoredPosition;
}

void RectTransform::SetAnchoredPosition(Vec2 v) {
    _anchoredPosition = v;
    Apply();
}

void RectTransform::SetSize(Vec2 size) {
    eng::Rect p = ParentRect();
    // Stretched anchors already supply part of the size: with anchors 0 and 1 across an 800 wide
    // parent, a wanted width of 300 needs a delta of -500.
    SetSizeDelta(
        {size.x - (_anchorMax.x - _anchorMin.x) * p.w, size.y - (_anchorMax.y - _anchorMin.y) * p.h});
}

void RectTransform::SetDrivenSize(std::optional<Vec2> size) {
    _driven = size;
}

Rect RectTransform::ParentRect() const {
    const Transform* parent = GetTransform().Parent();
    if (!parent) return {};
    const auto* prt = parent->GetGameObject().GetComponent<RectTransform>();
    return prt ? prt->Rect() : eng::Rect{};
}

Vec2 RectTransform::Size() const {
    if (_driven) return *_driven;
    eng::Rect p = ParentRect();
    return {(_anchorMax.x - _anchorMin.x) * p.w + _sizeDelta.x,
            (_anchorMax.y - _anchorMin.y) * p.h + _sizeDelta.y};
}

Rect RectTransform::Rect() const {
    Vec2 s = Size();
    return {-_pivot.x * s.x, -_pivot.y * s.y, s.x, s.y};
}

Vec2 RectTransform::AnchorReference() const {
    eng::Rect p = ParentRect();
    // With a parent from -400 to 400 and anchors 0.25 and 0.75, lo and hi are -200 and 200; pivot
    // 0.5 then gives 0, and pivot 0 gives -200.
    Vec2 lo{p.x + _anchorMin.x * p.w, p.y + _anchorMin.y * p.h};
    Vec2 hi{p.x + _anchorMax.x * p.w, p.y + _anchorMax.y * p.h};
    return {Lerp(lo.x, hi.x, _pivot.x), Lerp(lo.y, hi.y, _pivot.y)};
}

void RectTransform::Adopt() const {
    if (!_applied || _driven) return;
    Vec2 local = GetTransform().LocalPosition().XY();
    if (local == _appliedLocal) return;
    _anchoredPosition = local - AnchorReference();
    _appliedLocal = local;
}

void RectTransform::Apply() {
    if (_driven) return;
    // Without this, a layout would drag a directly moved object back to its old place.
    Adopt();
    Transform& t = GetTransform();
    Vec2 local = AnchorReference() + _anchoredPosition;
    Vec3 current = t.LocalPosition();
    // Depth takes no part in the layout, so z is kept.
    if (current.x != local.x || current.y != local.y) t.SetLocalPosition({local, current.z});
    _appliedLocal = local;
    _applied = true;
}

void RectTransform::LayoutTree(Transform& t) {
    GameObject& go = t.GetGameObject();
    if (auto* rt = go.GetComponent<RectTransform>()) {
        // The fitter goes first so that Apply works from whatever size it leaves; children come
        // last because their anchors read this object's rect.
        if (auto* fitter = go.GetComponent<AspectRatioFitter>(); fitter && fitter->IsActiveAndEnabled())
            fitter->Fit();
        rt->Apply();
    }
    for (Transform* child : t.Children())
        LayoutTree(*child);
}

// Anchors, pivot and size alter the rect that descendants are placed in, so the whole subtree is
// redone.
void RectTransform::ApplyTree() {
    LayoutTree(GetTransform());
}

void RectTransform::GetWorldCorners(Vec3 out[4]) const {
    eng::Rect r = Rect();
    const Transform& t = GetTransform();
    float z = t.Position().z;
    // Corners start at the minimum x and y and go along y first.
    Vec2 c[4] = {{r.x, r.y}, {r.x, r.y + r.h}, {r.x + r.w, r.y + r.h}, {r.x + r.w, r.y}};
    for (int i = 0; i < 4; ++i)
        out[i] = {t.TransformPoint(c[i]), z};
}

bool RectTransform::ContainsWorldPoint(Vec2 p) const {
    return Rect().Contains(GetTransform().InverseTransformPoint(p));
}

} // namespace eng
