#pragma once
#include "engine/core/Math.h"
#include "game/rooms/RoomComponent.h"

#include <vector>

namespace vr {

/// Room 67's skeleton in the doorway: swipes strike it, and seven strikes in the right order bring it down.
/// A wrong swipe is blocked and the combination starts over; a plain tap makes it attack.
class Level067Skeleton : public eng::Component,
                         public eng::IPointerDownHandler,
                         public eng::IPointerUpHandler {
public:
    enum class HitDirection { LEFT = 0, RIGHT = 1, UP = 2, DOWN = 3 };

    /// A release closer than this to the press, in screen pixels, is a tap.
    static constexpr float TAP_DISTANCE = 0.5f;

    eng::Ref<eng::Animator> animator;
    eng::Vec2 tapPosition;
    eng::Ref<LevelController> controller;
    std::shared_ptr<eng::AudioClip> hitSound;
    std::shared_ptr<eng::AudioClip> attackSound;
    std::shared_ptr<eng::AudioClip> dieSound;
    /// The marks that light one by one as the strikes of the combination land.
    std::vector<eng::Ref<eng::GameObject>> marks;
    bool locked = false;
    std::vector<HitDirection> hits;
    int hitIndex = 0;

    Level067Skeleton();

    static void Register(eng::Registry& r);

    void OnPointerDown(eng::PointerEventData& e) override;
    void OnPointerUp(eng::PointerEventData& e) override;

    /// Ends a reaction (a clip event): the skeleton takes swipes again.
    void Unlock();
    /// Ends the death (a clip event): the exit opens and the skeleton is gone.
    void CompleteLevel();

    /// Handles a finger lifted at `screen` after the press stored in `tapPosition`.
    void Release(eng::Vec2 screen);
    /// The direction of a swipe from `from` to `to`, in screen pixels with y up.
    static HitDirection DirectionOf(eng::Vec2 from, eng::Vec2 to);
    /// True once every strike of the combination has landed.
    bool Defeated() const { return hitIndex >= int(hits.size()); }

private:
    void Play(const std::shared_ptr<eng::AudioClip>& clip);
    void Trigger(const char* name);
    void ShowMarks();

    bool _completed = false;
};

} // namespace vr
