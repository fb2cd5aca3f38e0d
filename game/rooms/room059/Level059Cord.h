#pragma once
#include "engine/data/CallbackList.h"
#include "game/rooms/RoomComponent.h"

namespace vr {

/// Room 59's blind cord: pulled down far enough and let go, it rolls the blind up, once; a short pull springs
/// back and does nothing.
class Level059Cord : public eng::Component,
                     public eng::IBeginDragHandler,
                     public eng::IDragHandler,
                     public eng::IEndDragHandler {
public:
    /// How far below its resting place the handle goes at most.
    float pullLength = 0.8f;
    /// How far down the handle must be when let go for the pull to count.
    float pullDistance = 0.55f;
    /// Seconds the handle takes to spring back up.
    float returnTime = 0.25f;
    /// Run once, by the pull that counts.
    eng::CallbackList onPulled;
    std::shared_ptr<eng::AudioClip> pullSound;

    static void Register(eng::Registry& r);

    void Start() override;
    void OnBeginDrag(eng::PointerEventData& e) override;
    void OnDrag(eng::PointerEventData& e) override;
    void OnEndDrag(eng::PointerEventData& e) override;

    /// Takes hold of the handle with the finger at world height `y`.
    void BeginPullAt(float y);
    /// Follows the finger at world height `y`: downwards only, at most `pullLength`.
    void PullTo(float y);
    /// Lets go: far enough down, the pull counts; either way the handle springs back.
    void EndPull();
    /// True once the pull that rolls the blind up has been made.
    bool IsPulled() const { return _pulled; }

private:
    float _restY = 0;
    float _grabY = 0;
    float _startY = 0;
    bool _holding = false;
    bool _pulled = false;
};

} // namespace vr
