/*
 * Moves a roller along its pillar on each update while the lever is on, turning it round with a
 * sound at either end. The height is kept in yPosition and written over the transform's local y,
 * so a pause needs no extra state.
 */
#include "game/rooms/room019/Level019PillarController.h"

#include "engine/app/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/time/Clock.h"
#include "game/audio/AudioManager.h"
#include "game/rooms/room019/Level019Lever.h"

#include <cmath>

namespace vr {

void Level019PillarController::Register(eng::Registry& r) {
    r.Add<Level019PillarController>("Level019PillarController")
        .Field("velocity", &Level019PillarController::velocity)
        .Field("yPosition", &Level019PillarController::yPosition)
        .Field("lever", &Level019PillarController::lever)
        .Field("roller", &Level019PillarController::roller)
        .Field("hitSound", &Level019PillarController::hitSound);
}

void Level019PillarController::Start() {
    audioManager = GetScene().FindObjectOfType<AudioManager>();
}

void Level019PillarController::Update() {
    if (lever && lever->on) Advance(eng::Engine::Get().GetClock().DeltaTime());
}

void Level019PillarController::Advance(float dt) {
    if (!roller) return;
    yPosition += velocity * dt;
    bool hit = false;
    // At 2.6 with velocity 10 and a step of 0.016 s, the height becomes 2.76, passes MAX_Y and is
    // put back to 2.635 with velocity -10. The overshoot is dropped, not reflected.
    if (yPosition < MIN_Y) {
        yPosition = BOTTOM_BOUNCE_Y;
        // Taking the absolute value ties the direction to the end that was hit, whatever sign the
        // velocity had.
        velocity = std::fabs(velocity);
        hit = true;
    } else if (yPosition > MAX_Y) {
        yPosition = TOP_BOUNCE_Y;
        velocity = -std::fabs(velocity);
        hit = true;
    }
    if (hit && audioManager) audioManager->PlaySound(hitSound);
    eng::Transform& t = roller->GetTransform();
    t.SetLocalPosition({t.LocalPosition().x, yPosition, ROLLER_Z});
}

} // namespace vr
