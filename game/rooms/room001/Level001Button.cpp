/*
 * Opens the exit from a click or from a call to the registered OpenDoors method, both through the
 * same guard. Start looks up the audio manager, and without one the button still works silently.
 * The light is switched on before the controller is told to open the room.
 */
#include "game/rooms/room001/Level001Button.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "game/audio/AudioManager.h"
#include "game/shell/room/LevelController.h"

namespace vr {

void Level001Button::Register(eng::Registry& r) {
    r.Add<Level001Button>("Level001Button")
        .Field("light", &Level001Button::light)
        .Field("levelController", &Level001Button::levelController)
        .Field("onClickSound", &Level001Button::onClickSound)
        .Method("OpenDoors", &Level001Button::OpenDoors);
}

void Level001Button::Start() {
    audioManager = GetScene().FindObjectOfType<AudioManager>();
}

void Level001Button::OnPointerClick(eng::PointerEventData&) {
    OpenDoors();
}

void Level001Button::OpenDoors() {
    // Tested before any effect, so a press while the exit is opening or open neither replays the
    // sound nor calls OpenRoom again.
    if (!levelController || levelController->isRoomOpened() || levelController->IsOpening()) return;
    if (audioManager) audioManager->PlaySound(onClickSound);
    if (light) light->SetActive(true);
    levelController->OpenRoom();
}

} // namespace vr
