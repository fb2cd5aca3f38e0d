/*
 * Turns a wheel with the finger and compares the net turn of each press with the next entry in a
 * list of target angles. OnPointerDown records the grip, OnDrag adds up signed steps in rotation,
 * and OnPointerUp judges the sum: a match lights a line and moves on, a miss starts the
 * combination again. Check opens the room after the fourth match. Solve100 plays the same
 * combination by itself, and _solving and _solved keep the finger out meanwhile and afterwards.
 */
#include "game/rooms/room036/Level036Wheel.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/coro/Waits.h"
#include "engine/data/Registry.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Shortcuts.h"
#include "game/audio/AudioManager.h"
#include "game/shell/room/LevelController.h"

#include <cmath>

namespace vr {

namespace {
// Degrees in one radian, 180 divided by pi: atan2 answers in radians while the wheel's angles are
// in degrees.
constexpr float LEVEL036_RAD_TO_DEG = 57.29578f;
} // namespace

void Level036Wheel::Register(eng::Registry& r) {
    r.Add<Level036Wheel>("Level036Wheel")
        .Field("dragPosition", &Level036Wheel::dragPosition)
        .Field("centerPosition", &Level036Wheel::centerPosition)
        .Field("angle", &Level036Wheel::angle)
        .Field("angleOffset", &Level036Wheel::angleOffset)
        .Field("rotation", &Level036Wheel::rotation)
        .Field("previousZ", &Level036Wheel::previousZ)
        .Field("deltaZ", &Level036Wheel::deltaZ)
        .Field("currentTargetIndex", &Level036Wheel::currentTargetIndex)
        .Field("targetRedLines", &Level036Wheel::targetRedLines)
        .Field("wheelWrapper", &Level036Wheel::wheelWrapper)
        .Field("scroll", &Level036Wheel::scroll)
        .Field("controller", &Level036Wheel::controller)
        .Field("successSound", &Level036Wheel::successSound)
        .Field("dragSound", &Level036Wheel::dragSound)
        .Method("Check", &Level036Wheel::Check)
        .Method("Solve100", &Level036Wheel::Solve100);
}

void Level036Wheel::Start() {
    dragPosition = {0, 0};
    currentTargetIndex = 0;
}

float Level036Wheel::WheelAngle() const {
    return eng::Angle360(GetTransform().Rotation());
}

void Level036Wheel::OnPointerDown(eng::PointerEventData& e) {
    if (_solving || _solved) return;
    // The wheel's centre has to be projected by the camera that saw the press, as it is compared
    // with a screen position. With no camera at all the press is not taken.
    eng::Camera* camera = e.pressEventCamera ? e.pressEventCamera : eng::Camera::Main();
    if (!camera) return;
    _pressed = true;
    centerPosition = camera->WorldToScreenPoint(GetTransform().Position());
    dragPosition = e.position - centerPosition;
    const float wheel = WheelAngle();
    // The offset keeps the wheel from jumping to the finger. With the wheel at 30 and the finger
    // at 90 degrees it is -60, so a finger moved to 80 turns the wheel to 20.
    angleOffset = wheel - std::atan2(dragPosition.y, dragPosition.x) * LEVEL036_RAD_TO_DEG;
    rotation = 0;
    previousZ = wheel;
}

void Level036Wheel::OnBeginDrag(eng::PointerEventData&) {
    if (!_pressed) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(dragSound);
}

void Level036Wheel::OnDrag(eng::PointerEventData& e) {
    if (!_pressed) return;
    dragPosition = e.position - centerPosition;
    angle = std::atan2(dragPosition.y, dragPosition.x) * LEVEL036_RAD_TO_DEG;
    GetTransform().SetRotation(angle + angleOffset);
    const float z = WheelAngle();
    // A step across 0/360 reads as nearly a whole turn the other way: it is the same short step, unwrapped,
    // so a turn counts in full however fast the finger crosses that line.
    deltaZ = eng::DeltaAngle(z, previousZ);
    rotation += deltaZ;
    previousZ = z;
}

void Level036Wheel::OnPointerUp(eng::PointerEventData&) {
    // Only a press the wheel took counts; once the combination is complete (or being turned by itself) a
    // finger left on the wheel releases into nothing.
    if (!_pressed) return;
    _pressed = false;
    if (_solving || _solved || currentTargetIndex < 0 || currentTargetIndex >= int(targetValues.size()))
        return;
    const float t = targetValues[size_t(currentTargetIndex)];
    // The sum is net, so 100 degrees clockwise and 10 back count as 90. Both ends of the tolerance
    // are excluded.
    if (t - TOLERANCE < rotation && rotation < t + TOLERANCE) {
        FadeLine(currentTargetIndex, 1);
        ++currentTargetIndex;
        Check();
        return;
    }
    // One wrong turn, or a press released without turning, loses all progress unless the target
    // itself lies within tolerance of zero.
    for (int i = 0; i < int(targetRedLines.size()); ++i)
        FadeLine(i, 0);
    currentTargetIndex = 0;
}

void Level036Wheel::Check() {
    // The index counts the matches made, so it reaches 4 after the fourth one and only then
    // passes.
    if (_solved || currentTargetIndex <= 3) return;
    // Set before the room is opened, so another call to Check cannot repeat the slides, the
    // opening or the sound.
    _solved = true;
    _pressed = false;
    SetColliderEnabled(false);
    if (scroll)
        eng::tw::LocalMoveX(scroll->GetTransform(), SCROLL_X, SLIDE_SECONDS).SetEase(eng::Ease::InOutExpo);
    if (wheelWrapper)
        eng::tw::LocalMoveX(wheelWrapper->GetTransform(), WRAPPER_X, SLIDE_SECONDS)
            .SetEase(eng::Ease::InOutExpo);
    if (controller) controller->OpenRoom();
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(successSound);
}

void Level036Wheel::Solve100() {
    if (_solving || _solved) return;
    _solving = true;
    // Drops a finger still on the wheel: its later drag and release events find no press and
    // cannot disturb the automatic turns.
    _pressed = false;
    SetColliderEnabled(false);
    StartRoutine(SolveSequence());
}

eng::Routine Level036Wheel::SolveSequence() {
    for (int i = 0; i < int(targetRedLines.size()); ++i)
        FadeLine(i, 0);
    currentTargetIndex = 0;
    // A short pause after the reset, before the first turn begins.
    eng::WaitAwaiter settle = eng::WaitSeconds(0.4f);
    co_await settle;
    for (size_t i = 0; i < targetValues.size(); ++i) {
        // Clockwise, as a finger must turn it.
        eng::tw::Rotate(GetTransform(), -targetValues[i], 1, eng::RotateMode::LocalAxisAdd)
            .SetEase(eng::Ease::InOutQuad);
        FadeLine(currentTargetIndex, 1);
        // The wait outlasts the one-second turn by half a second, so each turn ends before the
        // next adds to the wheel's angle.
        eng::WaitAwaiter turn = eng::WaitSeconds(1.5f);
        co_await turn;
        ++currentTargetIndex;
    }
    // Check looks only at _solved and the index, so it finishes this run just as it does a
    // player's.
    _solving = false;
    Check();
}

void Level036Wheel::FadeLine(int index, float alpha) {
    if (index < 0 || index >= int(targetRedLines.size()) || !targetRedLines[size_t(index)]) return;
    eng::SpriteRenderer& line = *targetRedLines[size_t(index)];
    // Ends a fade still running on this line, so that a reset and a new match do not pull its
    // alpha in opposite directions.
    eng::tw::Kill(&line);
    eng::tw::Fade(line, alpha, LINE_FADE_SECONDS);
}

void Level036Wheel::SetColliderEnabled(bool enabled) {
    if (auto* collider = GetComponent<eng::Collider2D>()) collider->SetEnabled(enabled);
}

} // namespace vr
