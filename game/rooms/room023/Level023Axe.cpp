#include "game/rooms/room023/Level023Axe.h"

#include "engine/anim/Animator.h"
#include "engine/app/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Shortcuts.h"
#include "game/audio/AudioManager.h"
#include "game/shell/room/LevelController.h"

#include <algorithm>
#include <cmath>

namespace vr {

float Level023ShakeAngle(eng::Vec3 a, eng::Vec3 b) {
    // A reading of about zero (a sensor that has not answered yet, or free fall) has no direction.
    constexpr double MIN_LENGTH = 1e-5;
    const double la = std::sqrt(double(a.x) * a.x + double(a.y) * a.y + double(a.z) * a.z);
    const double lb = std::sqrt(double(b.x) * b.x + double(b.y) * b.y + double(b.z) * b.z);
    if (!(la > MIN_LENGTH) || !(lb > MIN_LENGTH)) return 0;
    const double cosine = (double(a.x) * b.x + double(a.y) * b.y + double(a.z) * b.z) / (la * lb);
    if (std::isnan(cosine)) return 0;
    return float(std::acos(std::clamp(cosine, -1.0, 1.0)) * 180.0 / 3.14159265358979323846);
}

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
    active = false;
    inputReadTimer = 0;
}

void Level023Axe::Update() {
    if (!active) return;
    eng::Engine& engine = eng::Engine::Get();
    const float frameTime = engine.GetClock().DeltaTime();
    inputReadTimer += frameTime;
    if (inputReadTimer < inputReadFrequency) return;
    inputReadTimer = 0;
    const eng::Input& input = engine.GetInput();
    const eng::Vec3 current = input.Acceleration();
    if (Level023ShakeAngle(prevAccelData, current) >= minimalAngleDifference || input.KeyHeld("Space")) {
        // Each read that counts adds one frame's time, so the shaking takes far longer than timeToShake.
        shakeTimer += frameTime;
        if (shakeTimer >= timeToShake) {
            active = false;
            for (const OnShakedHandler& handler : onShakeComplete)
                if (handler) handler();
        }
    }
    prevAccelData = current;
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
    SetEnabled(false);
    if (_level && (_level->IsOpening() || _level->isRoomOpened())) return;
    if (turel)
        if (auto* animator = turel->GetComponent<eng::Animator>()) animator->SetTrigger("Show");
    if (_audioManager) _audioManager->PlaySound(powerSound, POWER_SOUND_DELAY);
}

} // namespace vr
