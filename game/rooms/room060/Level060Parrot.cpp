/*
 * Shows and sounds one parrot's call, whether the player taps it or the controller's melody asks
 * for it. Both ways go through Sign, but only a tap also hands the symbol to the controller, so
 * the melody never enters itself as an answer.
 */
#include "game/rooms/room060/Level060Parrot.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/coro/Waits.h"
#include "engine/data/Registry.h"
#include "game/audio/AudioManager.h"
#include "game/rooms/room060/Level060Controller.h"

namespace vr {

void Level060Parrot::Register(eng::Registry& r) {
    r.Add<Level060Parrot>("Level060Parrot")
        .Field("stateNormal", &Level060Parrot::stateNormal)
        .Field("stateSign", &Level060Parrot::stateSign)
        .Field("source", &Level060Parrot::source)
        .Field("controller", &Level060Parrot::controller)
        .Field("symbol", &Level060Parrot::symbol)
        .Method("Sign", &Level060Parrot::Sign);
}

void Level060Parrot::Start() {
    _audioManager = GetScene().FindObjectOfType<AudioManager>();
}

void Level060Parrot::OnPointerClick(eng::PointerEventData&) {
    // The lock is tested here and not in Sign, because the melody calls Sign while it holds the
    // lock itself.
    if (controller && controller->locked) return;
    Sign();
    if (controller) controller->EnterPasswordSymbol(symbol);
}

void Level060Parrot::Sign() {
    // A call sung again before the last one has ended starts its half second over.
    StopRoutine(_signing);
    _signing = StartRoutine(SignSequence());
}

eng::Routine Level060Parrot::SignSequence() {
    eng::AudioSource* call = source.Get();
    // Without an audio manager the sound counts as enabled. The pose below is shown even when the
    // sound is off.
    if (call && (!_audioManager || _audioManager->GetSoundEnabled())) call->Play();
    ShowSinging(true);
    eng::WaitAwaiter pose = eng::WaitSeconds(SIGN_SECONDS);
    co_await pose;
    ShowSinging(false);
}

void Level060Parrot::ShowSinging(bool singing) {
    if (stateSign) stateSign->SetActive(singing);
    if (stateNormal) stateNormal->SetActive(!singing);
}

} // namespace vr
