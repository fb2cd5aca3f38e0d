#include "game/rooms/room054/Level054Picture.h"

#include "engine/app/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/input/Input.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Shortcuts.h"
#include "game/audio/AudioManager.h"

#include <algorithm>
#include <cmath>

namespace vr {

void Level054Picture::Register(eng::Registry& r) {
    r.Add<Level054Picture>("Level054Picture")
        .Field("active", &Level054Picture::active)
        .Field("minimalAngleDifference", &Level054Picture::minimalAngleDifference)
        .Field("inputReadFrequency", &Level054Picture::inputReadFrequency)
        .Field("timeToShake", &Level054Picture::timeToShake)
        .Field("prevAccelData", &Level054Picture::prevAccelData)
        .Field("inputReadTimer", &Level054Picture::inputReadTimer)
        .Field("shakeTimer", &Level054Picture::shakeTimer)
        .Field("onShakeComplete", &Level054Picture::onShakeComplete)
        .Field("windSound", &Level054Picture::windSound)
        .Method("Activate", &Level054Picture::Activate)
        .Method("Fall", &Level054Picture::Fall);
}

float Level054Picture::ShakeAngle(eng::Vec3 a, eng::Vec3 b) {
    // A reading of about zero (a sensor that has not answered yet, or free fall) has no direction.
    constexpr double MIN_LENGTH = 1e-5;
    const double la = std::sqrt(double(a.x) * a.x + double(a.y) * a.y + double(a.z) * a.z);
    const double lb = std::sqrt(double(b.x) * b.x + double(b.y) * b.y + double(b.z) * b.z);
    if (!(la > MIN_LENGTH) || !(lb > MIN_LENGTH)) return 0;
    const double cosine = (double(a.x) * b.x + double(a.y) * b.y + double(a.z) * b.z) / (la * lb);
    if (std::isnan(cosine)) return 0;
    return float(std::acos(std::clamp(cosine, -1.0, 1.0)) * 180.0 / 3.14159265358979323846);
}

void Level054Picture::Start() {
    audioManager = GetScene().FindObjectOfType<AudioManager>();
    onShakeComplete.AddListener([this] { DropOffTheHook(); });
    Activate();
}

void Level054Picture::Activate() {
    prevAccelData = eng::Engine::Get().GetInput().Acceleration();
    active = true;
    inputReadTimer = 0;
}

void Level054Picture::Update() {
    if (!active) return;
    eng::Engine& engine = eng::Engine::Get();
    const eng::Input& input = engine.GetInput();
    const float frameTime = engine.GetClock().DeltaTime();
    inputReadTimer += frameTime;
    if (inputReadTimer >= inputReadFrequency) {
        inputReadTimer = 0;
        const eng::Vec3 current = input.Acceleration();
        if (ShakeAngle(prevAccelData, current) >= minimalAngleDifference) {
            // A read that counts adds the one frame it was taken in, not the time since the last read: the
            // phone must be shaken for far longer than timeToShake itself.
            shakeTimer += frameTime;
            if (shakeTimer >= timeToShake) Complete();
        }
        prevAccelData = current;
    }
    if (active && input.KeyPressed("Space")) Complete();
}

void Level054Picture::Fall() {
    if (active) Complete();
}

void Level054Picture::Complete() {
    active = false;
    onShakeComplete.Invoke();
}

void Level054Picture::DropOffTheHook() {
    // The picture has only one hook to fall from: a second shaking after Activate finds it on the floor.
    if (_fallen) return;
    _fallen = true;
    eng::tw::LocalMoveY(GetTransform(), FALLEN_Y, FALL_SECONDS).SetEase(eng::Ease::OutBounce);
    if (audioManager) audioManager->PlaySound(windSound);
}

} // namespace vr
