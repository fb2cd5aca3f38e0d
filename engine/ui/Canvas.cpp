/*
 * Keeps a list of enabled canvases, fits root canvases to the screen and sorts them for use in
 * order. Whether a canvas is a root is worked out by walking up the parents each time, so it
 * follows changes in the hierarchy. Nested canvases pass Layout on to their root.
 */
#include "engine/ui/Canvas.h"

#include "engine/data/Registry.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace eng {

static std::vector<Canvas*>& List() {
    static std::vector<Canvas*> list;
    return list;
}

const std::vector<Canvas*>& Canvas::All() {
    return List();
}

void Canvas::Register(Registry& r) {
    r.Add<Canvas>("Canvas")
        .Field("sortingOrder", &Canvas::_sortingOrder)
        .Field("overrideSorting", &Canvas::_overrideSorting)
        .Method("SetSortingOrder", &Canvas::SetSortingOrder);
}

void Canvas::OnEnable() {
    // Must come before Layout, which sizes this RectTransform.
    RectTransform::Ensure(GetGameObject());
    List().push_back(this);
    // Objects under a canvas loaded from data find their places before their own Awake.
    if (IsRootCanvas()) Layout();
}

void Canvas::OnDisable() {
    auto& l = List();
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
}

Canvas* Canvas::ParentCanvas() const {
    // Disabled canvases are passed over, so a canvas below one belongs to the next enabled canvas
    // above, or becomes a root.
    for (Transform* t = GetTransform().Parent(); t; t = t->Parent())
        if (auto* c = t->GetGameObject().GetComponent<Canvas>(); c && c->Enabled()) return c;
    return nullptr;
}

bool Canvas::IsRootCanvas() const {
    return ParentCanvas() == nullptr;
}

Canvas* Canvas::RootCanvas() {
    Canvas* c = this;
    while (Canvas* p = c->ParentCanvas())
        c = p;
    return c;
}

Canvas* Canvas::SortingCanvas() {
    Canvas* c = this;
    // Stops at the first canvas that overrides sorting, or at the root, whose own order then
    // counts.
    while (!c->_overrideSorting) {
        Canvas* p = c->ParentCanvas();
        if (!p) break;
        c = p;
    }
    return c;
}

int Canvas::SortingOrder() {
    return SortingCanvas()->_sortingOrder;
}

void Canvas::Layout() {
    if (!IsRootCanvas()) {
        RootCanvas()->Layout();
        return;
    }
    float w = float(Screen::Width()), h = float(Screen::Height());
    if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->IsActiveAndEnabled())
        _scaleFactor = scaler->ScaleFor(w, h);
    // Without an active scaler the stored factor stays in use; zero or less falls back to 1. A
    // 1920 by 1080 screen at factor 2 gives a 960 by 540 canvas scaled by 2.
    float s = _scaleFactor > 0 ? _scaleFactor : 1;
    RectTransform& rt = RectTransform::Ensure(GetGameObject());
    rt.SetDrivenSize(Vec2{w / s, h / s});
    if (!(rt.Pivot() == Vec2{0.5f, 0.5f})) rt.SetPivot({0.5f, 0.5f});
    Transform& t = GetTransform();
    Vec3 parentScale = t.Parent() ? t.Parent()->LossyScale() : Vec3{1, 1, 1};
    // Dividing by the parent's scale leaves a world scale of s: with s = 2 under a parent scaled
    // by 4, the local scale is 0.5. A zero parent scale is not divided by.
    Vec3 local{parentScale.x != 0 ? s / parentScale.x : s, parentScale.y != 0 ? s / parentScale.y : s,
               t.LocalScale().z};
    if (!(t.LocalScale() == local)) t.SetLocalScale(local);
    if (t.Rotation() != 0) t.SetRotation(0);
    Vec3 pos = t.Position();
    if (pos.x != w * 0.5f || pos.y != h * 0.5f) t.SetPosition({w * 0.5f, h * 0.5f, pos.z});
    RectTransform::LayoutTree(t);
}

std::vector<Canvas*> Canvas::RootsInOrder() {
    std::vector<Canvas*> roots;
    RootsInOrder(roots);
    return roots;
}

void Canvas::RootsInOrder(std::vector<Canvas*>& roots) {
    // Clearing keeps the vector's capacity, so a caller can reuse it between calls. Roots with
    // equal order stay in the order they were enabled.
    roots.clear();
    for (Canvas* c : List())
        if (c->IsActiveAndEnabled() && c->IsRootCanvas()) roots.push_back(c);
    // A stable insertion sort: there are a handful of roots, and it needs no buffer (stable_sort takes one).
    for (size_t i = 1; i < roots.size(); ++i)
        for (size_t j = i; j > 0 && roots[j - 1]->_sortingOrder > roots[j]->_sortingOrder; --j)
            std::swap(roots[j - 1], roots[j]);
}

} // namespace eng
