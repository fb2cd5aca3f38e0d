/*
 * Registers the popup backdrop and its five dialog references by name; blocking taps takes no code
 * here, since the class's click handler is an empty body.
 */
#include "game/ui/BlackHoverController.h"

#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"

namespace vr {

void BlackHoverController::Register(eng::Registry& r) {
    r.Add<BlackHoverController>("BlackHoverController")
        .Field("pauseDialog", &BlackHoverController::pauseDialog)
        .Field("helpDialog", &BlackHoverController::helpDialog)
        .Field("achievementDialog", &BlackHoverController::achievementDialog)
        .Field("rateDialog", &BlackHoverController::rateDialog)
        .Field("lastLevelDialog", &BlackHoverController::lastLevelDialog);
}

} // namespace vr
