#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace eng {
class Registry;
class Animator;
} // namespace eng

namespace vr {

/// The guide hand: a pointer that taps or drags where the next step of a teaching room is due.
class Help : public eng::Component {
public:
    enum class Action { Tap = 0, Drag = 1 };

    /// How long the drag gesture rests at its start before each slide.
    static constexpr float DRAG_PAUSE = 0.5f;
    /// How long one slide of the drag gesture takes.
    static constexpr float DRAG_TIME = 1.0f;

    eng::Ref<eng::GameObject> pointer;
    /// The hand's animator, with the triggers "Tap" and "Drag".
    eng::Ref<eng::Animator> pointerAnimator;

    /// The guide hand registered first (null when none lives).
    static Help* Instance();

    static void Register(eng::Registry& r);

    void Awake() override;
    void OnDestroy() override;

    /// Places the hand (local x, y; z is 0).
    void SetPosition(eng::Vec2 position);
    /// Plays the tap or the drag gesture.
    void SetAction(Action action);
    /// Stops the hand's own moves, then taps at `position`.
    void Tap(eng::Vec2 position);
    /// Stops the hand's own moves, then slides from `fromPosition` to `toPosition` over and over.
    void Drag(eng::Vec2 fromPosition, eng::Vec2 toPosition);
    /// Hides the hand now and shows it again `seconds` later (a later call replaces the waiting one).
    void Hide(float seconds);
    /// Where the fingertip points, in world units (also when the hand sits on a canvas of its own).
    eng::Vec2 TipWorldPosition() const;

private:
    /// Kills the tweens that move the pointer; every other tween of the game plays on.
    void StopMoves();

    eng::Tween _reveal;
};

} // namespace vr
