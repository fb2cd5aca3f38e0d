/*
 * Breaks the exit's two planks on request. Both registered methods lead into DestroyPlank, each
 * with its own animator and its own flag, so the planks break independently and in either order.
 * The first blow on a plank is reported to Level041Controller, whose count of planks left decides
 * when the room opens.
 */
#include "game/rooms/room041/Level041Axe.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "game/audio/AudioManager.h"
#include "game/rooms/room041/Level041Controller.h"

namespace vr {

void Level041Axe::Register(eng::Registry& r) {
    r.Add<Level041Axe>("Level041Axe")
        .Field("controller", &Level041Axe::controller)
        .Field("plank01Animator", &Level041Axe::plank01Animator)
        .Field("plank02Animator", &Level041Axe::plank02Animator)
        .Field("hitSound", &Level041Axe::hitSound)
        .Method("DestroyPlank01", &Level041Axe::DestroyPlank01)
        .Method("DestroyPlank02", &Level041Axe::DestroyPlank02);
}

void Level041Axe::Start() {
    audioManager = GetScene().FindObjectOfType<AudioManager>();
}

void Level041Axe::DestroyPlank01() {
    DestroyPlank(plank01Animator.Get(), _plank01Destroyed);
}

void Level041Axe::DestroyPlank02() {
    DestroyPlank(plank02Animator.Get(), _plank02Destroyed);
}

void Level041Axe::DestroyPlank(eng::Animator* plank, bool& destroyed) {
    // A plank breaks once: a second blow at its place neither counts nor sounds again.
    if (destroyed) return;
    // Set before the calls below and even when a reference is missing, so one plank cannot take
    // two off the controller's count.
    destroyed = true;
    if (plank) plank->SetTrigger("Destroy");
    if (controller) controller->RemovePlank();
    if (audioManager) audioManager->PlaySound(hitSound);
}

} // namespace vr
