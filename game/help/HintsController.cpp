/*
 * Scans the list of hints for the first one that is set, available and not yet visible. HasHint
 * and ShowHint share that test, so both settle on the same hint if nothing changes in between.
 * Enabling registers the controller with the manager, which forwards its own calls here.
 */
#include "game/help/HintsController.h"

#include "engine/data/Registry.h"
#include "game/help/Hint.h"
#include "game/help/HintsManager.h"

namespace vr {

namespace {
bool Offerable(const eng::Ref<Hint>& hint) {
    return hint && hint->Available() && !hint->Visible();
}
} // namespace

void HintsController::Register(eng::Registry& r) {
    r.Add<HintsController>("HintsController").Field("_hints", &HintsController::_hints);
}

void HintsController::OnEnable() {
    if (HintsManager* manager = HintsManager::Instance()) manager->RegisterHintsController(this);
}

void HintsController::OnDisable() {
    // Find rather than Instance: disabling must not create a manager just to unregister from it.
    if (HintsManager* manager = HintsManager::Find()) manager->UnregisterHintsController(this);
}

bool HintsController::HasHint() const {
    for (const eng::Ref<Hint>& hint : _hints)
        if (Offerable(hint)) return true;
    return false;
}

bool HintsController::ShowHint() {
    for (const eng::Ref<Hint>& hint : _hints)
        if (Offerable(hint)) {
            hint->Show();
            return true;
        }
    return false;
}

} // namespace vr
