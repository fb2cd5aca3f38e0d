/*
 * Fires one shot and opens the exit when it lands. The click locks the room and starts the
 * animation and sounds; RemoveDoors, registered by name, ends the shot by unlocking and opening.
 * The room stays locked between the two, so the animation must lead to that call.
 */
#include "game/rooms/room023/Level023Turel.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/physics/Collider2D.h"
#include "game/audio/AudioManager.h"
#include "game/shell/room/LevelController.h"

namespace vr {

void Level023Turel::Register(eng::Registry& r) {
    r.Add<Level023Turel>("Level023Turel")
        .Field("controller", &Level023Turel::controller)
        .Field("fireSound", &Level023Turel::fireSound)
        .Field("windSound", &Level023Turel::windSound)
        .Field("hitSound", &Level023Turel::hitSound)
        .Method("RemoveDoors", &Level023Turel::RemoveDoors);
}

void Level023Turel::Start() {
    _fired = false;
    audioManager = GetScene().FindObjectOfType<AudioManager>();
}

void Level023Turel::OnPointerClick(eng::PointerEventData&) {
    if (_fired || !controller || controller->IsOpening() || controller->isRoomOpened()) return;
    _fired = true;
    if (auto* collider = GetComponent<eng::Collider2D>()) collider->SetEnabled(false);
    // Nothing else may be touched while the shot flies.
    controller->Lock();
    if (auto* animator = GetComponent<eng::Animator>()) animator->SetTrigger("Fire");
    if (audioManager) {
        // The delays all count from the click: wind at 0, the shot at 0.6 and the hit at 1.2
        // seconds.
        audioManager->PlaySound(windSound);
        audioManager->PlaySound(fireSound, FIRE_SOUND_DELAY);
        audioManager->PlaySound(hitSound, HIT_SOUND_DELAY);
    }
}

void Level023Turel::RemoveDoors() {
    if (!controller) return;
    // Unlocks before the check below, so the click's lock is released even if the room has been
    // opened another way.
    controller->Unlock();
    if (controller->IsOpening() || controller->isRoomOpened()) return;
    controller->OpenRoom();
}

} // namespace vr
