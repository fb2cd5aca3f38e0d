#include "game/rooms/room008/Level008Controller.h"

#include "engine/data/Registry.h"
#include "game/interaction/LevelKeyboardController.h"
#include "game/shell/room/LevelController.h"

namespace vr {

void Level008Controller::Register(eng::Registry& r) {
    r.Add<Level008Controller>("Level008Controller")
        .Field("nightOn", &Level008Controller::nightOn)
        .Field("deepNight", &Level008Controller::deepNight)
        .Field("controller", &Level008Controller::controller)
        .Method("OnKeyboardValidPasswordEntered", &Level008Controller::OnKeyboardValidPasswordEntered)
        .Method("ToggleDeepNight", &Level008Controller::ToggleDeepNight)
        .Method("SetNightOn", &Level008Controller::SetNightOn);
}

void Level008Controller::OnKeyboardValidPasswordEntered() {
    if (auto* level = GetComponent<LevelController>()) level->OpenRoom();
    if (controller) controller->HideKeyboard();
}

} // namespace vr
