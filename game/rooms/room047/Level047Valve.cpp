/*
 * Turns a valve with the finger and, after enough turning, lowers the water and frees the cover.
 * OnPointerDown fixes the centre and the angle offset that OnDrag needs, and OnDrag adds the size
 * of each step to rotation until it reaches TURN_NEEDED. TurnByItself gets there with a tween
 * instead; both ways end in OpenDrain, which acts once.
 */
#include "game/rooms/room047/Level047Valve.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/Shortcuts.h"
#include "game/audio/AudioManager.h"

#include <cmath>

namespace vr {

namespace {
constexpr float LEVEL047_RAD_TO_DEG = 57.29578f;
} // namespace

void Level047Valve::Register(eng::Registry& r) {
    r.Add<Level047Valve>("Level047Valve")
        .Field("dragPosition", &Level047Valve::dragPosition)
        .Field("centerPosition", &Level047Valve::centerPosition)
        .Field("angle", &Level047Valve::angle)
        .Field("angleOffset", &Level047Valve::angleOffset)
        .Field("rotation", &Level047Valve::rotation)
        .Field("previousZ", &Level047Valve::previousZ)
        .Field("deltaZ", &Level047Valve::deltaZ)
        .Field("water", &Level047Valve::water)
        .Field("coverCollider", &Level047Valve::coverCollider)
        .Field("rotateSound", &Level047Valve::rotateSound)
        .Field("waterSound", &Level047Valve::waterSound)
        .Method("TurnByItself", &Level047Valve::TurnByItself);
}

float Level047Valve::ValveAngle() const {
    return eng::Angle360(GetTransform().Rotation());
}

void Level047Valve::OnPointerDown(eng::PointerEventData& e) {
    // Cleared first, so that a press refused below leaves OnBeginDrag and OnDrag with nothing to
    // do.
    _pressed = false;
    if (_opened || _turning) return;
    eng::Camera* camera = e.pressEventCamera ? e.pressEventCamera : eng::Camera::Main();
    if (!camera) return;
    _pressed = true;
    // The centre is taken in screen space, as the pointer is, so the two can be subtracted; it is
    // not updated during the drag.
    centerPosition = camera->WorldToScreenPoint(GetTransform().Position());
    dragPosition = e.position - centerPosition;
    const float valve = ValveAngle();
    // The offset keeps the valve from jumping to the finger. With the valve at 90 and the finger
    // at 30 degrees it is 60, so moving the finger to 40 turns the valve to 100.
    angleOffset = valve - std::atan2(dragPosition.y, dragPosition.x) * LEVEL047_RAD_TO_DEG;
    previousZ = valve;
}

void Level047Valve::OnBeginDrag(eng::PointerEventData&) {
    if (!_pressed) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(rotateSound);
}

void Level047Valve::OnDrag(eng::PointerEventData& e) {
    if (!_pressed || _opened || _turning) return;
    dragPosition = e.position - centerPosition;
    angle = std::atan2(dragPosition.y, dragPosition.x) * LEVEL047_RAD_TO_DEG;
    GetTransform().SetRotation(angle + angleOffset);
    const float z = ValveAngle();
    // A step across 0/360 reads as nearly a whole turn: it is the same short step, so it counts in full.
    deltaZ = eng::DeltaAngle(z, previousZ);
    // Steps count by size, whichever way they go: 10 degrees forward and 10 back add 20, if each
    // is below MAX_STEP. A larger step is not counted, but previousZ still follows it, so the next
    // step is measured from the new angle.
    if (std::fabs(deltaZ) < MAX_STEP) rotation += std::fabs(deltaZ);
    previousZ = z;
    if (rotation >= TURN_NEEDED) OpenDrain();
}

void Level047Valve::TurnByItself() {
    if (_opened || _turning) return;
    // Both flags shut out the finger, because a drag would set the rotation the tween is driving.
    _turning = true;
    _pressed = false;
    if (auto* collider = GetComponent<eng::Collider2D>()) collider->SetEnabled(false);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(rotateSound);
    eng::Ref<Level047Valve> self = this;
    eng::tw::Rotate(GetTransform(), -TURN_NEEDED, AUTO_TURN_SECONDS, eng::RotateMode::LocalAxisAdd)
        .SetEase(eng::Ease::InOutQuad)
        .OnComplete([self] {
            if (!self) return;
            // The tween does not pass through OnDrag, so the total is set here to what a finished
            // turn by hand would have reached.
            self->rotation = TURN_NEEDED;
            self->OpenDrain();
        });
}

void Level047Valve::OpenDrain() {
    // Without this guard a second call would lower the water again, since the drop is measured
    // from its current height.
    if (_opened) return;
    _opened = true;
    _pressed = false;
    if (auto* collider = GetComponent<eng::Collider2D>()) collider->SetEnabled(false);
    // A Level047Cover refuses drags while its own collider is off, so this is what lets the hatch
    // be moved.
    if (coverCollider) coverCollider->SetEnabled(true);
    if (water) {
        eng::Transform& t = water->GetTransform();
        eng::tw::LocalMoveY(t, t.LocalPosition().y - WATER_DROP, WATER_SECONDS).SetEase(eng::Ease::InOutExpo);
    }
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(waterSound);
}

} // namespace vr
