#pragma once
#include "engine/core/Math.h"
#include "engine/data/CallbackList.h"
#include "game/rooms/RoomComponent.h"

namespace vr {

/// Room 34's sliding gate in front of the lift shaft: slid far enough aside it stays open, otherwise it
/// springs back.
class Level034Door : public eng::Component,
                     public eng::IBeginDragHandler,
                     public eng::IDragHandler,
                     public eng::IEndDragHandler {
public:
    /// How far from where the drag began the gate must be let go to stay open.
    static constexpr float OPEN_DISTANCE = 0.8f;
    /// Seconds of the spring back.
    static constexpr float RETURN_TIME = 0.1f;

    /// World x limits of the drag, both excluded.
    float leftBounce = 0;
    float rightBounce = 0;
    eng::Vec3 initialPosition;
    eng::Vec3 touchPosition;
    eng::Vec3 targetPosition;
    bool locked = false;
    /// Runs when the gate has sprung back into place.
    eng::CallbackList onReturnedOnPlace;
    std::shared_ptr<eng::AudioClip> onDragSound;

    static void Register(eng::Registry& r);

    void Start() override;
    void OnBeginDrag(eng::PointerEventData& e) override;
    void OnDrag(eng::PointerEventData& e) override;
    void OnEndDrag(eng::PointerEventData& e) override;

    /// Takes hold of the gate with the finger at `world`.
    void BeginDragAt(eng::Vec3 world);
    /// Follows the finger at `world` sideways, strictly inside the limits.
    void DragTo(eng::Vec3 world);
    /// Lets go: far enough from where the drag began the gate stays open, otherwise it slides back.
    void EndDrag();
    /// The gate is back in place: it takes drags again.
    void OnReturnedOnPlace();

    /// Whether the gate has been slid open for good.
    bool IsOpen() const { return _open; }

private:
    void SetTapArea(bool enabled);

    bool _dragging = false;
    bool _open = false;
};

} // namespace vr
