/*
 * Turns an arrow by fixed steps and reports each finished turn to the panel. A tap runs Turn,
 * which locks the arrow, updates `zRotation` and starts the tween; when that ends,
 * OnRotationComplete unlocks it and calls CheckCombination, which asks the arrows through
 * IsAtValidRotation. Start must come first: it snaps the angle and binds the callback that unlocks
 * the arrow.
 */
#include "game/rooms/room017/Level017Arrow.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/data/Registry.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Shortcuts.h"
#include "game/audio/AudioManager.h"
#include "game/rooms/room017/Level017Controller.h"

#include <algorithm>
#include <cmath>

namespace vr {

void Level017Arrow::Register(eng::Registry& r) {
    r.Add<Level017Arrow>("Level017Arrow")
        .Field("validRotation", &Level017Arrow::validRotation)
        .Field("controller", &Level017Arrow::controller)
        .Field("tapSound", &Level017Arrow::tapSound);
}

void Level017Arrow::Start() {
    // The angle the room gives the arrow may come back a hair off a step or a turn away from where taps keep
    // it; snapped, every tap lands exactly on a step.
    zRotation = SnapAngle(GetTransform().Rotation());
    collider = GetComponent<eng::Collider2D>();
    audioManager = GetScene().FindObjectOfType<AudioManager>();
    eng::Ref<Level017Arrow> self(this);
    onRotationComplete = [self] {
        if (self) self->OnRotationComplete();
    };
}

void Level017Arrow::OnPointerClick(eng::PointerEventData&) {
    Turn();
}

void Level017Arrow::Turn() {
    if (_turning || !Enabled()) return;
    if (controller && controller->IsSolved()) return;
    _turning = true;
    if (collider) collider->SetEnabled(false);
    // `zRotation` holds the target from the start of the turn, so a check set off by another arrow
    // already counts this one as there. From -330 a tap gives -360, which is stored as 0.
    zRotation -= STEP;
    if (zRotation <= -360) zRotation = 0;
    std::function<void()> done = onRotationComplete;
    eng::tw::Rotate(GetTransform(), zRotation, TURN_TIME).OnComplete([done] {
        if (done) done();
    });
    if (audioManager) audioManager->PlaySound(tapSound);
}

void Level017Arrow::OnRotationComplete() {
    _turning = false;
    if (collider) collider->SetEnabled(true);
    if (controller) controller->CheckCombination();
}

bool Level017Arrow::IsAtValidRotation() const {
    return SameAngle(zRotation, validRotation);
}

float Level017Arrow::SnapAngle(float degrees) {
    float snapped = std::round(degrees / STEP) * STEP;
    // For example, 90 ends up as -270, and 359.9 rounds to 360, which fmod brings to 0.
    snapped = std::fmod(snapped, 360.0f);
    if (snapped > 0) snapped -= 360;
    if (snapped <= -360) snapped = 0;
    return snapped == 0 ? 0.0f : snapped; // no -0
}

bool Level017Arrow::SameAngle(float a, float b) {
    float d = std::fmod(std::fabs(a - b), 360.0f);
    // The shorter way round counts: -359.9 and -0.1 differ by 359.8, so by 0.2 the other way, and
    // match.
    return std::min(d, 360 - d) <= ANGLE_TOLERANCE;
}

} // namespace vr
