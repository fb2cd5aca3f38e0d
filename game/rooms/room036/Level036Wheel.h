#pragma once
#include "engine/core/Math.h"
#include "engine/coro/Routine.h"
#include "engine/coro/RoutineScheduler.h"
#include "game/rooms/RoomComponent.h"

#include <array>
#include <vector>

namespace vr {

/// Room 36's combination wheel: each turn is counted from the finger's press to its release; four turns of
/// the right size in a row slide the wheel and the scroll aside and open the exit.
class Level036Wheel : public eng::Component,
                      public eng::RoutineUser,
                      public eng::IPointerDownHandler,
                      public eng::IPointerUpHandler,
                      public eng::IBeginDragHandler,
                      public eng::IDragHandler {
public:
    eng::Vec2 dragPosition;
    eng::Vec2 centerPosition;
    float angle = 0;
    float angleOffset = 0;
    float rotation = 0;
    float previousZ = 0;
    float deltaZ = 0;
    int currentTargetIndex = 0;
    /// Clockwise turns in degrees, in the order they must be made.
    std::array<float, 4> targetValues{360, 720, 180, 540};
    std::vector<eng::Ref<eng::SpriteRenderer>> targetRedLines;
    eng::Ref<eng::GameObject> wheelWrapper;
    eng::Ref<eng::GameObject> scroll;
    eng::Ref<LevelController> controller;
    std::shared_ptr<eng::AudioClip> successSound;
    std::shared_ptr<eng::AudioClip> dragSound;

    static void Register(eng::Registry& r);

    void Start() override;
    void OnPointerDown(eng::PointerEventData& e) override;
    void OnBeginDrag(eng::PointerEventData& e) override;
    void OnDrag(eng::PointerEventData& e) override;
    void OnPointerUp(eng::PointerEventData& e) override;

    /// Opens the exit once every turn of the combination is made.
    void Check();
    /// Turns the whole combination by itself and opens the exit; the wheel takes no finger meanwhile.
    void Solve100();

    /// True from the moment the combination is complete.
    bool IsSolved() const { return _solved; }
    /// True while the wheel turns the combination by itself.
    bool IsSolving() const { return _solving; }

    static constexpr float TOLERANCE = 30;
    static constexpr float LINE_FADE_SECONDS = 0.3f;
    static constexpr float SLIDE_SECONDS = 1;
    static constexpr float SCROLL_X = -3;
    static constexpr float WRAPPER_X = 2;

private:
    eng::Routine SolveSequence();
    /// The wheel's angle about the screen axis, 0 to 360.
    float WheelAngle() const;
    void FadeLine(int index, float alpha);
    void SetColliderEnabled(bool enabled);

    bool _pressed = false;
    bool _solving = false;
    bool _solved = false;
};

} // namespace vr
