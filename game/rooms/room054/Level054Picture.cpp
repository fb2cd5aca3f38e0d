/*
 * Watches for shaking and drops the picture once there has been enough of it. Update passes the
 * acceleration and frame time to ShakeReadings; its success, the space key and Fall all lead to
 * Complete, which clears active and invokes onShakeComplete. Start adds DropOffTheHook to that
 * list and then arms the detection. active and _fallen are separate, so Activate can arm the
 * detection again while the drop itself happens once.
 */
#include "game/rooms/room054/Level054Picture.h"

#include "engine/app/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/input/Input.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Shortcuts.h"
#include "game/audio/AudioManager.h"
#include "game/interaction/ShakeReadings.h"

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

void Level054Picture::Start() {
    audioManager = GetScene().FindObjectOfType<AudioManager>();
    onShakeComplete.AddListener([this] { DropOffTheHook(); });
    Activate();
}

void Level054Picture::Activate() {
    // Read from the input now, so that the first Advance does not start from a default or outdated
    // reading.
    prevAccelData = eng::Engine::Get().GetInput().Acceleration();
    active = true;
    inputReadTimer = 0;
}

void Level054Picture::Update() {
    if (!active) return;
    eng::Engine& engine = eng::Engine::Get();
    const eng::Input& input = engine.GetInput();
    const float frameTime = engine.GetClock().DeltaTime();
    // The rule is rebuilt from the tuning fields every active frame, so a change to them counts
    // from the next frame on. The previous reading and both timers live in this component.
    const ShakeReadings rule{minimalAngleDifference, inputReadFrequency, timeToShake};
    if (rule.Advance(frameTime, input.Acceleration(), prevAccelData, inputReadTimer, shakeTimer)) Complete();
    // active is tested again because the line above may have completed the shaking; without this,
    // a space press in the same frame would invoke the listeners twice.
    if (active && input.KeyPressed("Space")) Complete();
}

void Level054Picture::Fall() {
    if (active) Complete();
}

void Level054Picture::Complete() {
    // Cleared before the listeners run, so that one of them may call Activate; in the other order
    // its arming would be undone here.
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
