#include "game/rooms/room058/Level058Head.h"

#include "engine/anim/Animator.h"
#include "engine/app/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "game/audio/AudioManager.h"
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

float Level058Head::ShakeAngle(eng::Vec3 a, eng::Vec3 b) {
    // A reading of about zero (a sensor that has not answered yet, or free fall) has no direction.
    constexpr double MIN_LENGTH = 1e-5;
    const double la = std::sqrt(double(a.x) * a.x + double(a.y) * a.y + double(a.z) * a.z);
    const double lb = std::sqrt(double(b.x) * b.x + double(b.y) * b.y + double(b.z) * b.z);
    if (!(la > MIN_LENGTH) || !(lb > MIN_LENGTH)) return 0;
    const double cosine = (double(a.x) * b.x + double(a.y) * b.y + double(a.z) * b.z) / (la * lb);
    if (std::isnan(cosine)) return 0;
    return float(std::acos(std::clamp(cosine, -1.0, 1.0)) * 180.0 / 3.14159265358979323846);
}

void Level058Head::Start() {
    onShakeComplete.AddListener([this] { Remove(); });
    Activate();
}

void Level058Head::Activate() {
    prevAccelData = eng::Engine::Get().GetInput().Acceleration();
    active = true;
    inputReadTimer = 0;
}

void Level058Head::Update() {
    if (!active) return;
    eng::Engine& engine = eng::Engine::Get();
    const float frameTime = engine.GetClock().DeltaTime();
    inputReadTimer += frameTime;
    if (inputReadTimer < inputReadFrequency) return;
    inputReadTimer = 0;
    const eng::Vec3 current = engine.GetInput().Acceleration();
    if (ShakeAngle(prevAccelData, current) >= minimalAngleDifference) {
        // A read that counts adds the one frame it was taken in, not the time since the last read: the phone
        // must be shaken for far longer than timeToShake itself.
        shakeTimer += frameTime;
        if (shakeTimer >= timeToShake) Complete();
    }
    prevAccelData = current;
}

void Level058Head::ShakeLoose() {
    if (active) Complete();
}

void Level058Head::Complete() {
    active = false;
    onShakeComplete.Invoke();
}

void Level058Head::Remove() {
    // The statue has one head to lose: a shaking after Activate finds it on the floor already.
    if (_removed) return;
    _removed = true;
    if (auto* collider = GetComponent<eng::Collider2D>()) collider->SetEnabled(false);
    if (auto* animator = GetComponent<eng::Animator>()) animator->SetTrigger("Remove");
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(soundFly);
    Publish(ShakeSceneEvent(SHAKE_DELAY));
}

} // namespace vr
