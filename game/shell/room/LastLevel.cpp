/*
 * Turns a tap into the guide character's closing text, asking the game manager for the current
 * level first.
 */
#include "game/shell/room/LastLevel.h"

#include "engine/data/Registry.h"
#include "game/help/Master.h"
#include "game/shell/GameManager.h"
#include "game/shell/room/LevelController.h"

namespace vr {

void LastLevel::Register(eng::Registry& r) {
    r.Add<LastLevel>("LastLevel").Method("ShowClosingText", &LastLevel::ShowClosingText);
}

void LastLevel::OnPointerClick(eng::PointerEventData&) {
    ShowClosingText();
}

void LastLevel::ShowClosingText() {
    GameManager* gm = GameManager::Instance();
    LevelController* level = gm ? gm->GetCurrentLevel() : nullptr;
    // A tap before the exit has opened is ignored, as is one with no game manager or no current
    // level.
    if (!level || !level->roomOpened) return;
    if (Master* master = Master::Instance()) master->Show(HELP_ID);
}

} // namespace vr
