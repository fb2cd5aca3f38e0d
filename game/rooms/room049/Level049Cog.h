#pragma once
#include "engine/core/Math.h"
#include "game/rooms/RoomComponent.h"

namespace vr {

class Level049Field;
class Level049Shaft;

/// A loose cog of room 49's gear board: dragged onto a shaft it stays there, onto an occupied shaft from
/// another shaft it swaps places with the cog there, and dropped far from every shaft it goes back.
class Level049Cog : public eng::Component,
                    public eng::IBeginDragHandler,
                    public eng::IDragHandler,
                    public eng::IEndDragHandler {
public:
    /// A dragged cog draws this far above the others.
    static constexpr int DRAG_SORTING_LIFT = 100;

    eng::Ref<Level049Field> field;
    int size = 0;
    eng::Ref<Level049Shaft> currentShaft;
    eng::Vec3 initialPosition;
    eng::Vec3 touchPosition;
    eng::Vec3 targetPosition;
    std::shared_ptr<eng::AudioClip> dragSound;
    std::shared_ptr<eng::AudioClip> placeSound;

    static void Register(eng::Registry& r);

    void Start() override;
    void OnBeginDrag(eng::PointerEventData& e) override;
    void OnDrag(eng::PointerEventData& e) override;
    void OnEndDrag(eng::PointerEventData& e) override;

    /// Takes hold of the cog with the finger at `screen` (pixels).
    void BeginDragAt(eng::Vec2 screen);
    /// Moves the cog with the finger, in front of the board.
    void DragTo(eng::Vec2 screen);
    /// Lets go: the cog lands on the shaft it was dropped near, swaps, stays, or goes back.
    void EndDrag();
    /// Forgets a drag in progress: its further moves and its drop are ignored.
    void CancelDrag();
    /// Switches the cog's tap area on or off.
    void SetTappable(bool tappable);
    bool IsDragging() const { return _dragging; }
    /// Where the cog lay when the room started.
    eng::Vec3 StartPosition() const { return _startPosition; }

private:
    void PlaceOn(Level049Shaft& shaft);
    void SetLifted(bool lifted);

    eng::Vec3 _startPosition;
    bool _dragging = false;
    bool _lifted = false;
};

} // namespace vr
