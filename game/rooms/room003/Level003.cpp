/*
 * Passes lock and unlock requests to the room controller and counts the door halves that have
 * gone. Most methods are registered by name so that they can be called from outside the code. Both
 * door updates end in RemoveHalf, which marks the room opened when neither half is left, whichever
 * went first.
 */
#include "game/rooms/room003/Level003.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "game/audio/AudioManager.h"
#include "game/shell/room/LevelController.h"

namespace vr {

namespace {
// An unset half counts as gone, so a room with a single half assigned opens as soon as that one is
// removed.
bool Gone(const eng::Ref<eng::GameObject>& half) {
    return !half || !half->ActiveSelf();
}
} // namespace

void Level003::Register(eng::Registry& r) {
    r.Add<Level003>("Level003")
        .Field("leftDoor", &Level003::leftDoor)
        .Field("rightDoor", &Level003::rightDoor)
        .Field("controller", &Level003::controller)
        .Field("doorAudio", &Level003::doorAudio)
        .Method("Lock", &Level003::Lock)
        .Method("Unlock", &Level003::Unlock)
        .Method("PlayDoorSound", &Level003::PlayDoorSound)
        .Method("UpdateLeftDoor", &Level003::UpdateLeftDoor)
        .Method("UpdateRightDoor", &Level003::UpdateRightDoor);
}

void Level003::Start() {
    audioManager = GetScene().FindObjectOfType<AudioManager>();
}

void Level003::Lock() {
    if (controller) controller->Lock();
}

void Level003::Unlock() {
    if (controller) controller->Unlock();
}

void Level003::PlayDoorSound() {
    if (audioManager) audioManager->PlaySound(doorAudio);
}

void Level003::UpdateLeftDoor() {
    RemoveHalf(leftDoor.Get());
}

void Level003::UpdateRightDoor() {
    RemoveHalf(rightDoor.Get());
}

void Level003::RemoveHalf(eng::GameObject* half) {
    // The half is switched off before the test below, which reads its active state; the other
    // order would miss the last half.
    if (half) half->SetActive(false);
    if (Gone(leftDoor) && Gone(rightDoor) && controller) controller->SetRoomOpened();
}

} // namespace vr
