/*
 * Holds the night and lights-off flags that the clock and the light switch share, and opens the
 * exit once the keypad's code is accepted.
 */
#include "game/rooms/room008/Level008Controller.h"

#include "engine/data/Registry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Shortcuts.h"
#include "game/interaction/LevelKeyboardController.h"
#include "game/shell/room/LevelController.h"

namespace vr {

void Level008Controller::Register(eng::Registry& r) {
    r.Add<Level008Controller>("Level008Controller")
        .Field("nightOn", &Level008Controller::nightOn)
        .Field("deepNight", &Level008Controller::deepNight)
        .Field("controller", &Level008Controller::controller)
        .Field("exitLight", &Level008Controller::exitLight)
        .Method("OnKeyboardValidPasswordEntered", &Level008Controller::OnKeyboardValidPasswordEntered)
        .Method("ToggleDeepNight", &Level008Controller::ToggleDeepNight)
        .Method("SetNightOn", &Level008Controller::SetNightOn);
}

void Level008Controller::OnKeyboardValidPasswordEntered() {
    // The LevelController is looked up on this component's own object; without one the room stays
    // shut, though the keypad is still put away and the light still comes up.
    if (auto* level = GetComponent<LevelController>()) level->OpenRoom();
    if (controller) controller->HideKeyboard();
    // The light's object is switched on before the fade, which would not be seen on an inactive
    // one.
    if (exitLight) {
        exitLight->GetGameObject().SetActive(true);
        eng::tw::Fade(*exitLight, 1, 1); // as long as the leaves take to part
    }
}

} // namespace vr
