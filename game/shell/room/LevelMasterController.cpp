/*
 * Hands the room's text key to the guide character at the room's start. With no Master instance
 * the text is skipped.
 */
#include "game/shell/room/LevelMasterController.h"

#include "engine/data/Registry.h"
#include "game/help/Master.h"

namespace vr {

void LevelMasterController::Register(eng::Registry& r) {
    r.Add<LevelMasterController>("LevelMasterController")
        .TranslationKey("helpID", &LevelMasterController::helpID);
}

void LevelMasterController::Start() {
    if (Master* master = Master::Instance()) master->Show(helpID);
}

} // namespace vr
