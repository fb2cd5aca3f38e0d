/*
 * Shows a hint object on request and switches it off again as soon as one of its rules fails.
 */
#include "game/help/Hint.h"

#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"
#include "game/help/HintRule.h"

namespace vr {

void Hint::Register(eng::Registry& r) {
    r.Add<Hint>("Hint").Field("_onHintShown", &Hint::_onHintShown).Method("Show", &Hint::Show);
}

void Hint::CollectRules() {
    _collected = true;
    std::vector<HintRule*> found;
    GetGameObject().GetComponents<HintRule>(found);
    _rules.assign(found.begin(), found.end());
}

void Hint::Awake() {
    CollectRules();
}

void Hint::Start() {
    // Hints start hidden; Show switches the object on again.
    GetGameObject().SetActive(false);
}

void Hint::LateUpdate() {
    // Checked while the hint is live, so it disappears in the frame its conditions stop holding.
    if (!Available()) GetGameObject().SetActive(false);
}

void Hint::Show() {
    GetGameObject().SetActive(true);
    _onHintShown.Invoke();
}

bool Hint::Visible() const {
    return GetGameObject().ActiveSelf();
}

bool Hint::Available() const {
    // A hint asked before its object was ever live has not collected its rules yet.
    if (!_collected) const_cast<Hint*>(this)->CollectRules();
    // A rule that has been destroyed counts as failed, while a hint without rules is available.
    for (const eng::Ref<HintRule>& rule : _rules)
        if (!rule || !rule->IsSatisfied()) return false;
    return true;
}

} // namespace vr
