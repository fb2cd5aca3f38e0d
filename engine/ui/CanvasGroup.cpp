/*
 * Works out the opacity and input state that nested groups give an object. Resolve climbs from the
 * object towards the top, gathering enabled groups, then folds them with Combine from the
 * outermost inwards. Combine also serves a walk down the tree that carries the state along.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/data/Registry.h"

#include <vector>

namespace eng {

void CanvasGroup::Register(Registry& r) {
    r.Add<CanvasGroup>("CanvasGroup")
        .Field("alpha", &CanvasGroup::_alpha)
        .Field("interactable", &CanvasGroup::_interactable)
        .Field("blocksRaycasts", &CanvasGroup::_blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::_ignoreParentGroups)
        .Method("SetAlpha", &CanvasGroup::SetAlpha)
        .Method("SetInteractable", &CanvasGroup::SetInteractable)
        .Method("SetBlocksRaycasts", &CanvasGroup::SetBlocksRaycasts);
}

CanvasGroup::State CanvasGroup::Combine(const State& parent) const {
    // With a parent alpha of 0.5 and an own alpha of 0.5 the result is 0.25, or 0.5 when parents
    // are ignored.
    State s = _ignoreParentGroups ? State{} : parent;
    s.alpha *= _alpha;
    s.interactable = s.interactable && _interactable;
    s.blocksRaycasts = s.blocksRaycasts && _blocksRaycasts;
    return s;
}

CanvasGroup::State CanvasGroup::Resolve(const GameObject& go) {
    std::vector<const CanvasGroup*> chain;
    for (const Transform* t = &go.GetTransform(); t; t = t->Parent()) {
        std::vector<CanvasGroup*> groups;
        t->GetGameObject().GetComponents(groups);
        bool stop = false;
        for (const CanvasGroup* g : groups)
            if (g->Enabled()) {
                chain.push_back(g);
                stop = stop || g->_ignoreParentGroups;
            }
        // Checked after the whole object, so its other enabled groups still count.
        if (stop) break;
    }
    State s;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        s = (*it)->Combine(s);
    return s;
}

} // namespace eng
