/*
 * A tap on the clock records night in the room's controller, then triggers the clock's animation
 * and its sound. Whether the turn has already happened is read from the controller and not kept
 * here, and the light switch tests the same flag before it works.
 */
#include "game/rooms/room008/Level008Clock.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "game/audio/AudioManager.h"
#include "game/rooms/room008/Level008Controller.h"

namespace vr {

void Level008Clock::Register(eng::Registry& r) {
    r.Add<Level008Clock>("Level008Clock")
        .Field("animator", &Level008Clock::animator)
        .Field("controller", &Level008Clock::controller)
        .Field("timeSound", &Level008Clock::timeSound)
        .Method("TurnToNight", &Level008Clock::TurnToNight);
}

void Level008Clock::Start() {
    audioManager = GetScene().FindObjectOfType<AudioManager>();
}

void Level008Clock::OnPointerClick(eng::PointerEventData&) {
    TurnToNight();
}

void Level008Clock::TurnToNight() {
    if (!controller || controller->IsNightOn()) return;
    // Set before the effects, so a repeated call finds IsNightOn true and leaves at the check
    // above.
    controller->SetNightOn();
    if (animator) animator->SetTrigger("Night");
    if (audioManager) audioManager->PlaySound(timeSound);
}

} // namespace vr
