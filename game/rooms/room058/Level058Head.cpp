/*
 * Watches the phone's acceleration each frame while active and, once the shaking rule is met,
 * fires onShakeComplete. Start hooks Remove to that list before it calls Activate, so both a real
 * shake and ShakeLoose reach the removal through Complete. The timers and the previous reading
 * live in the component and are handed to ShakeReadings on every frame.
 */
#include "game/rooms/room058/Level058Head.h"

#include "engine/anim/Animator.h"
#include "engine/app/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "game/audio/AudioManager.h"
#include "game/interaction/ShakeReadings.h"
#include "game/shell/Events.h"

#include <algorithm>
#include <cmath>

namespace vr {

void Level058Head::Register(eng::Registry& r) {
    r.Add<Level058Head>("Level058Head")
        .Field("active", &Level058Head::active)
        .Field("minimalAngleDifference", &Level058Head::minimalAngleDifference)
        .Field("inputReadFrequency", &Level058Head::inputReadFrequency)
        .Field("timeToShake", &Level058Head::timeToShake)
        .Field("prevAccelData", &Level058Head::prevAccelData)
        .Field("inputReadTimer", &Level058Head::inputReadTimer)
        .Field("shakeTimer", &Level058Head::shakeTimer)
        .Field("onShakeComplete", &Level058Head::onShakeComplete)
        .Field("soundFly", &Level058Head::soundFly)
        .Field("soundHit", &Level058Head::soundHit)
        .Method("Activate", &Level058Head::Activate)
        .Method("ShakeLoose", &Level058Head::ShakeLoose);
}

void Level058Head::Start() {
    onShakeComplete.AddListener([this] { Remove(); });
    Activate();
}

void Level058Head::Activate() {
    // The reference is renewed before listening starts, so that the first comparison is not made
    // against a reading left from earlier.
    prevAccelData = eng::Engine::Get().GetInput().Acceleration();
    active = true;
    inputReadTimer = 0;
}

void Level058Head::Update() {
    if (!active) return;
    eng::Engine& engine = eng::Engine::Get();
    const float frameTime = engine.GetClock().DeltaTime();
    // Built anew each frame from the fields, so a changed threshold or time takes effect on the
    // next update.
    const ShakeReadings rule{minimalAngleDifference, inputReadFrequency, timeToShake};
    if (rule.Advance(frameTime, engine.GetInput().Acceleration(), prevAccelData, inputReadTimer, shakeTimer))
        Complete();
}

void Level058Head::ShakeLoose() {
    if (active) Complete();
}

void Level058Head::Complete() {
    // Cleared before the listeners run: one that calls Activate leaves the head listening, which a
    // later clearing would undo.
    active = false;
    onShakeComplete.Invoke();
}

void Level058Head::Remove() {
    // The statue has one head to lose: a shaking after Activate finds it on the floor already.
    if (_removed) return;
    _removed = true;
    // Collider, animator and audio are each optional; a missing one skips its own step and the
    // scene shake is still published.
    if (auto* collider = GetComponent<eng::Collider2D>()) collider->SetEnabled(false);
    if (auto* animator = GetComponent<eng::Animator>()) animator->SetTrigger("Remove");
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(soundFly);
    Publish(ShakeSceneEvent(SHAKE_DELAY));
}

} // namespace vr
