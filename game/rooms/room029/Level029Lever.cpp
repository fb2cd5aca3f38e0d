/*
 * Splits the lever into two steps. A tap runs Pull, which starts the animation and the sound; the
 * exit opens only when OpenRoom is called by its registered name, so the doors wait for the
 * lever's movement.
 */
#include "game/rooms/room029/Level029Lever.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/physics/Collider2D.h"
#include "game/audio/AudioManager.h"
#include "game/shell/room/LevelController.h"

namespace vr {

void Level029Lever::Register(eng::Registry& r) {
    r.Add<Level029Lever>("Level029Lever")
        .Field("controller", &Level029Lever::controller)
        .Field("openSound", &Level029Lever::openSound)
        .Field("audioManager", &Level029Lever::audioManager)
        .Method("Pull", &Level029Lever::Pull)
        .Method("OpenRoom", &Level029Lever::OpenRoom);
}

void Level029Lever::Start() {
    if (!audioManager) audioManager = GetScene().FindObjectOfType<AudioManager>();
}

void Level029Lever::OnPointerClick(eng::PointerEventData&) {
    Pull();
}

void Level029Lever::Pull() {
    // Pull can also be called by name, past the collider, so the flag and not the collider is what
    // keeps it to one run.
    if (_pulled) return;
    _pulled = true;
    if (auto* animator = GetComponent<eng::Animator>()) animator->SetTrigger("On");
    // With its collider off, the lever no longer catches taps.
    if (auto* collider = GetComponent<eng::Collider2D>()) collider->SetEnabled(false);
    if (audioManager) audioManager->PlaySound(openSound);
}

void Level029Lever::OpenRoom() {
    if (controller) controller->OpenRoom();
}

} // namespace vr
