/*
 * Finds the graphics under a pointer by collecting batches as drawing does and reading them
 * backwards. Raycast lays out and collects the whole root tree, then keeps the elements whose
 * caster is this one, which leaves a nested canvas with its own enabled caster to that caster.
 * Hits are appended to the caller's list.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/data/Registry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasBatch.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace eng {

void GraphicRaycaster::Register(Registry& r) {
    r.Add<GraphicRaycaster>("GraphicRaycaster");
}

Canvas* GraphicRaycaster::GetCanvas() const {
    return GetComponent<Canvas>();
}

int GraphicRaycaster::Priority() const {
    Canvas* c = GetCanvas();
    // An order of 5 gives 1005; without a canvas the base alone remains.
    return kPriorityBase + (c ? c->SortingOrder() : 0);
}

void GraphicRaycaster::Raycast(const PointerEventData& e, std::vector<RaycastResult>& out) {
    Canvas* canvas = GetCanvas();
    if (!canvas || !canvas->IsActiveAndEnabled() || !IsActiveAndEnabled()) return;
    Canvas* root = canvas->RootCanvas();
    if (!root->IsActiveAndEnabled()) return;
    root->Layout();
    std::vector<CanvasBatch> batches;
    CanvasBatch::Collect(*root, batches);
    // Must match the sort in CollectAll, or the hit order would differ from the drawn order.
    std::stable_sort(batches.begin(), batches.end(), [](const CanvasBatch& a, const CanvasBatch& b) {
        return a.sortingOrder < b.sortingOrder;
    });
    size_t first = out.size();
    for (auto batch = batches.rbegin(); batch != batches.rend(); ++batch)
        for (auto el = batch->elements.rbegin(); el != batch->elements.rend(); ++el) {
            if (el->caster != this || !el->graphic || !el->blocksRaycasts) continue;
            if (!el->graphic->RaycastTarget() || !el->graphic->HitTest(e.position)) continue;
            RaycastResult r;
            r.gameObject = &el->graphic->GetGameObject();
            r.module = this;
            r.sortingOrder = batch->sortingOrder;
            r.worldPosition = {e.position, 0};
            r.screenPosition = e.position;
            // Counts from this call's first hit, as out may already hold results.
            r.index = int(out.size() - first);
            out.push_back(r);
        }
}

} // namespace eng
