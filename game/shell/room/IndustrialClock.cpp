/*
 * Turns a tap into a change of time. The state name on animator layer 0 decides the direction, a
 * trigger starts the animation, then the registered callback list runs before the matching hook,
 * and the sound comes last. No flag here remembers the time, so the direction depends on the
 * animator alone.
 */
#include "game/shell/room/IndustrialClock.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "game/audio/AudioManager.h"

namespace vr {

void IndustrialClock::Register(eng::Registry& r) {
    r.Add<IndustrialClock>("IndustrialClock")
        .Field("industrialAnimator", &IndustrialClock::industrialAnimator)
        .Field("timeAudio", &IndustrialClock::timeAudio)
        .Field("_onComeToFuture", &IndustrialClock::_onComeToFuture)
        .Field("_onComeToPast", &IndustrialClock::_onComeToPast)
        .Method("Switch", &IndustrialClock::Switch);
}

void IndustrialClock::Start() {
    if (eng::GameObject* gm = GetScene().Find("GameManager")) audioManager = gm->GetComponent<AudioManager>();
}

void IndustrialClock::OnPointerClick(eng::PointerEventData&) {
    Switch();
}

void IndustrialClock::Switch() {
    // Any state but "GoPast" counts as not being in the past, and so does a missing animator,
    // which makes each tap take the past branch.
    bool inPast = industrialAnimator && industrialAnimator->CurrentStateName(0) == "GoPast";
    if (inPast) {
        if (industrialAnimator) industrialAnimator->SetTrigger("GoFuture");
        _onComeToFuture.Invoke();
        if (onGoFuture) onGoFuture();
    } else {
        if (industrialAnimator) industrialAnimator->SetTrigger("GoPast");
        _onComeToPast.Invoke();
        if (onGoPast) onGoPast();
    }
    if (audioManager) audioManager->PlaySound(timeAudio);
}

} // namespace vr
