#pragma once
#include "engine/core/GameObject.h"
#include "engine/input/PointerEvents.h"

namespace eng::ExecuteEvents {

/// True when `go` has an enabled component implementing handler interface H.
template <class H> bool CanHandle(const GameObject* go) {
    if (!go || go->IsDestroying() || !go->ActiveInHierarchy()) return false;
    for (auto& c : go->Components())
        if (dynamic_cast<H*>(c.get()) && c->IsActiveAndEnabled() && !c->IsDestroying()) return true;
    return false;
}

/// Calls `fn(handler)` on every enabled component of `go` implementing H, in component order; returns whether
/// any did.
template <class H, class F> bool Execute(GameObject* go, F&& fn) {
    if (!go || go->IsDestroying()) return false;
    bool any = false;
    // A handler may add components: walk by index and re-read the list each time.
    for (size_t i = 0; i < go->Components().size(); ++i) {
        Component* c = go->Components()[i].get();
        auto* h = dynamic_cast<H*>(c);
        if (!h || !c->IsActiveAndEnabled() || c->IsDestroying()) continue;
        any = true;
        fn(*h);
    }
    return any;
}

/// The nearest object from `go` up through its parents that handles H, or null.
template <class H> GameObject* GetEventHandler(GameObject* go) {
    for (GameObject* g = go; g;
         g = g->GetTransform().Parent() ? &g->GetTransform().Parent()->GetGameObject() : nullptr)
        if (CanHandle<H>(g)) return g;
    return nullptr;
}

/// Sends to the nearest object up the hierarchy that handles H; returns that object, or null.
template <class H, class F> GameObject* ExecuteHierarchy(GameObject* go, F&& fn) {
    GameObject* target = GetEventHandler<H>(go);
    if (target) Execute<H>(target, fn);
    return target;
}

} // namespace eng::ExecuteEvents
