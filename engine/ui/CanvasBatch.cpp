/*
 * Flattens the object trees under the root canvases into lists of things to draw. Collect opens a
 * batch for the root and sends Walker down the tree depth first, handing group state, caster and
 * batch index to the children by value. CollectAll lays each root out before collecting it, then
 * sorts all batches together.
 */
#include "engine/ui/CanvasBatch.h"

#include "engine/render/Drawable.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>

namespace eng {

namespace {

struct Walker {
    std::vector<CanvasBatch>& out;

    void Visit(Transform& t, size_t batch, CanvasGroup::State state, GraphicRaycaster* caster, bool root) {
        GameObject& go = t.GetGameObject();
        if (!go.ActiveInHierarchy() || go.IsDestroying()) return;
        if (auto* canvas = go.GetComponent<Canvas>()) {
            if (!canvas->Enabled()) return;
            if (!root && canvas->OverrideSorting()) {
                out.push_back({canvas, canvas->OwnSortingOrder(), {}});
                // An index survives the reallocation that a later push_back into out can cause; a
                // reference would not.
                batch = out.size() - 1;
            }
            if (auto* gr = go.GetComponent<GraphicRaycaster>(); gr && gr->Enabled()) caster = gr;
        }
        // Groups are folded in first, so a group listed after a graphic on the same object still
        // fades it.
        for (auto& c : go.Components()) {
            Component* comp = c.get();
            if (comp->IsDestroying()) continue;
            if (auto* g = dynamic_cast<CanvasGroup*>(comp); g && g->Enabled()) state = g->Combine(state);
        }
        for (auto& c : go.Components()) {
            Component* comp = c.get();
            if (comp->IsDestroying() || !comp->Enabled()) continue;
            if (auto* g = dynamic_cast<Graphic*>(comp))
                out[batch].elements.push_back({comp, g, state.alpha, state.blocksRaycasts, caster});
            else if (dynamic_cast<Drawable*>(comp))
                out[batch].elements.push_back({comp, nullptr, state.alpha, state.blocksRaycasts, caster});
        }
        for (Transform* child : t.Children())
            Visit(*child, batch, state, caster, false);
    }
};

} // namespace

void CanvasBatch::Collect(Canvas& root, std::vector<CanvasBatch>& out) {
    size_t first = out.size();
    out.push_back({&root, root.OwnSortingOrder(), {}});
    Walker w{out};
    Transform* parent = root.GetTransform().Parent();
    // The walk starts at the root, so groups on objects above it have to be resolved here.
    CanvasGroup::State state = parent ? CanvasGroup::Resolve(parent->GetGameObject()) : CanvasGroup::State{};
    w.Visit(root.GetTransform(), first, state, nullptr, true);
}

std::vector<CanvasBatch> CanvasBatch::CollectAll() {
    std::vector<CanvasBatch> all;
    for (Canvas* root : Canvas::RootsInOrder()) {
        root->Layout();
        Collect(*root, all);
    }
    // A nested batch may belong in front of a later root: collected orders 0, 20, 10 become 0, 10,
    // 20. Equal orders keep the collected sequence.
    std::stable_sort(all.begin(), all.end(), [](const CanvasBatch& a, const CanvasBatch& b) {
        return a.sortingOrder < b.sortingOrder;
    });
    return all;
}

} // namespace eng
