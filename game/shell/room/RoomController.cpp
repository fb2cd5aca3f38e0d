/*
 * Relays two named calls from the opening animation, its end to the LevelController and its sound
 * to the AudioManager.
 */
#include "game/shell/room/RoomController.h"

#include "engine/data/Registry.h"
#include "game/audio/AudioManager.h"
#include "game/shell/room/LevelController.h"

namespace vr {

void RoomController::Register(eng::Registry& r) {
    r.Add<RoomController>("RoomController")
        .Field("openDoorsSound", &RoomController::openDoorsSound)
        .Field("levelController", &RoomController::levelController)
        .Method("SetDoorsOpened", &RoomController::SetDoorsOpened)
        .Method("PlayOpenDoorsSound", &RoomController::PlayOpenDoorsSound);
}

void RoomController::SetDoorsOpened() {
    // When OpenRoom goes through the room animator it doesn't mark the room opened itself, so this
    // call is what completes the room on that path.
    if (levelController) levelController->SetRoomOpened();
}

void RoomController::PlayOpenDoorsSound() {
    if (AudioManager* sounds = AudioManager::Instance()) sounds->PlaySound(openDoorsSound);
}

} // namespace vr
