/*
 * Keeps one shared manager in a static slot and passes hint requests on to the controller
 * registered last. The slot is filled by Awake, by a search of the scene or by creating an object,
 * whichever comes first. Controllers register when enabled and unregister when disabled. Masks are
 * kept in registration order, which decides the one FindHintMask returns.
 */
#include "game/help/HintsManager.h"

#include "engine/app/Engine.h"
#include "engine/data/Registry.h"
#include "game/help/HintMask.h"
#include "game/help/HintsController.h"

#include <algorithm>

namespace vr {

namespace {
eng::Ref<HintsManager>& HintsManagerSlot() {
    static eng::Ref<HintsManager> instance;
    return instance;
}
} // namespace

void HintsManager::Register(eng::Registry& r) {
    r.Add<HintsManager>("HintsManager").Method("ShowHint", &HintsManager::ShowHint);
}

HintsManager* HintsManager::Find() {
    if (HintsManager* m = HintsManagerSlot().Get()) return m;
    if (!eng::Engine::Exists()) return nullptr;
    if (HintsManager* m = eng::Engine::Get().GetScene().FindObjectOfType<HintsManager>(true)) {
        // Remembers the result, so later calls skip the scene search while this manager lives.
        HintsManagerSlot() = m;
        return m;
    }
    return nullptr;
}

HintsManager* HintsManager::Instance() {
    if (HintsManager* m = Find()) return m;
    if (!eng::Engine::Exists()) return nullptr;
    eng::GameObject* go = eng::Engine::Get().GetScene().CreateObject("HintsManager");
    HintsManager* m = go->AddComponent<HintsManager>();
    // The slot may already have been filled by Awake while the component was being added, so it is
    // set here only if still empty.
    if (!HintsManagerSlot()) HintsManagerSlot() = m;
    return HintsManagerSlot().Get();
}

void HintsManager::Awake() {
    _hintsMasks.reserve(MASKS_CAPACITY);
    if (!HintsManagerSlot()) HintsManagerSlot() = this;
}

void HintsManager::OnDestroy() {
    // A second manager being destroyed must not clear the slot of the first.
    if (HintsManagerSlot().Get() == this) HintsManagerSlot().Reset();
}

bool HintsManager::HasHint() const {
    HintsController* c = _hintsController.Get();
    return c && c->HasHint();
}

void HintsManager::ShowHint() {
    // A reward that arrives after its room was left finds no controller and shows nothing.
    if (HintsController* c = _hintsController.Get()) c->ShowHint();
}

void HintsManager::RegisterHintsController(HintsController* controller) {
    // The newest controller replaces the previous one; there is no stack to fall back to.
    _hintsController = controller;
}

void HintsManager::UnregisterHintsController(HintsController*) {
    _hintsController.Reset();
}

void HintsManager::RegisterHintMask(HintMask* mask) {
    if (mask) _hintsMasks.emplace_back(mask);
}

void HintsManager::UnregisterHintMask(HintMask* mask) {
    // Removes one entry per call, then drops the dead ones: from [A, dead, B], unregistering B
    // leaves [A].
    auto at = std::find_if(_hintsMasks.begin(), _hintsMasks.end(),
                           [mask](const eng::Ref<HintMask>& m) { return m.Get() == mask; });
    if (at != _hintsMasks.end()) _hintsMasks.erase(at);
    // Masks destroyed without being disabled read as empty: they count no more.
    std::erase_if(_hintsMasks, [](const eng::Ref<HintMask>& m) { return !m; });
}

HintMask* HintsManager::FindHintMask(const std::function<bool(const HintMask&)>& predicate) const {
    // An entry can outlive its mask until the next unregister, so each one is checked before the
    // predicate gets a reference.
    for (const eng::Ref<HintMask>& m : _hintsMasks)
        if (HintMask* mask = m.Get(); mask && predicate(*mask)) return mask;
    return nullptr;
}

} // namespace vr
