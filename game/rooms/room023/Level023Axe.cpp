/*
 * Waits for a long enough shake and then brings out the turret. OnCeilHit shows the opening and
 * sets active, Update feeds the acceleration to the shake rule while active is set, and a
 * completed shake runs the onShakeComplete handlers, among them OnShaked, which Start adds.
 */
#include "game/rooms/room023/Level023Axe.h"

#include "engine/anim/Animator.h"
#include "engine/app/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Shortcuts.h"
#include "game/audio/AudioManager.h"
#include "game/interaction/ShakeReadings.h"
#include "game/shell/room/LevelController.h"

#include <algorithm>
#include <cmath>

namespace vr {

void Level023Axe::Register(eng::Registry& r) {
    r.Add<Level023Axe>("Level023Axe")
        .Field("openedCeil", &Level023Axe::openedCeil)
        .Field("turel", &Level023Axe::turel)
        .Field("active", &Level023Axe::active)
        .Field("minimalAngleDifference", &Level023Axe::minimalAngleDifference)
        .Field("inputReadFrequency", &Level023Axe::inputReadFrequency)
        .Field("timeToShake", &Level023Axe::timeToShake)
        .Field("powerSound", &Level023Axe::powerSound)
        .Method("OnCeilHit", &Level023Axe::OnCeilHit)
        .Method("Activate", &Level023Axe::Activate);
}

void Level023Axe::Start() {
    _audioManager = GetScene().FindObjectOfType<AudioManager>();
    _level = GetGameObject().GetComponentInParent<LevelController>();
    onShakeComplete.push_back([this] { OnShaked(); });
    prevAccelData = eng::Engine::Get().GetInput().Acceleration();
    // Overrides whatever the registered field was loaded with, so listening waits for OnCeilHit.
    active = false;
    inputReadTimer = 0;
}

void Level023Axe::Update() {
    if (!active) return;
    eng::Engine& engine = eng::Engine::Get();
    const float frameTime = engine.GetClock().DeltaTime();
    const eng::Input& input = engine.GetInput();
    // The rule is rebuilt from the tuning fields on each active frame, so changes to them apply at
    // once. The previous reading and both timers live in this component and are passed in. Holding
    // Space is passed along with the acceleration.
    const ShakeReadings rule{minimalAngleDifference, inputReadFrequency, timeToShake};
    if (rule.Advance(frameTime, input.Acceleration(), prevAccelData, inputReadTimer, shakeTimer,
                     input.KeyHeld("Space"))) {
        // Cleared before the handlers run, so a handler that sets it again is not overruled.
        // Handlers must not add to onShakeComplete, as that could invalidate this loop.
        active = false;
        for (const OnShakedHandler& handler : onShakeComplete)
            if (handler) handler();
    }
}

void Level023Axe::OnCeilHit() {
    if (openedCeil) {
        openedCeil->SetActive(true);
        if (auto* sprite = openedCeil->GetComponent<eng::SpriteRenderer>())
            eng::tw::Fade(*sprite, 1, OPEN_FADE_SECONDS);
    }
    // Once the room is open another way, the turret has nothing left to do.
    if (_level && (_level->IsOpening() || _level->isRoomOpened())) return;
    active = true;
}

void Level023Axe::Activate() {
    prevAccelData = eng::Engine::Get().GetInput().Acceleration();
    inputReadTimer = 0;
    active = false;
}

void Level023Axe::OnShaked() {
    // Disabled even when the room is already open, since the detector's work is over either way.
    SetEnabled(false);
    if (_level && (_level->IsOpening() || _level->isRoomOpened())) return;
    if (turel)
        if (auto* animator = turel->GetComponent<eng::Animator>()) animator->SetTrigger("Show");
    if (_audioManager) _audioManager->PlaySound(powerSound, POWER_SOUND_DELAY);
}

} // namespace vr
