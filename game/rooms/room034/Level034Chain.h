#pragma once
#include "engine/core/Math.h"
#include "engine/data/CallbackList.h"
#include "game/rooms/RoomComponent.h"

namespace vr {

class RoomController;

/// Room 34's chain hanging from the lift: pulled down to the floor, the lift settles at the landing and the
/// room is done.
class Level034Chain : public eng::Component,
                      public eng::IBeginDragHandler,
                      public eng::IDragHandler,
                      public eng::IEndDragHandler {
public:
    /// How near its lower limit the lift must be let go to settle at the landing.
    static constexpr float PLACE_DISTANCE = 0.15f;
    /// Where the lift settles, in local y, and the seconds it takes.
    static constexpr float PLACED_LOCAL_Y = -0.01f;
    static constexpr float PLACE_TIME = 3;

    /// The lift, moved by the chain.
    eng::Ref<eng::Transform> elevatorContainerTransform;
    /// World y limits of the lift, both excluded.
    float topBounce = 0;
    float bottomBounce = 0;
    eng::Vec3 initialPosition;
    eng::Vec3 touchPosition;
    eng::Vec3 targetPosition;
    /// Runs when the lift has settled at the landing.
    eng::CallbackList onElevatorPlaced;
    std::shared_ptr<eng::AudioClip> onDragSound;
    eng::Ref<RoomController> roomController;
    std::shared_ptr<eng::AudioClip> chainSound;
    std::shared_ptr<eng::AudioClip> successSound;

    static void Register(eng::Registry& r);

    void Start() override;
    void OnBeginDrag(eng::PointerEventData& e) override;
    void OnDrag(eng::PointerEventData& e) override;
    void OnEndDrag(eng::PointerEventData& e) override;

    /// Takes hold of the chain with the finger at `world`.
    void BeginDragAt(eng::Vec3 world);
    /// Moves the lift up or down with the finger at `world`, strictly inside the limits.
    void DragTo(eng::Vec3 world);
    /// Lets go: near the lower limit the lift settles at the landing, otherwise it stays where it is.
    void EndDrag();
    /// The lift stands at the landing: the room is done.
    void OnElevatorPlaced();

    /// Whether the lift has been let go near the landing.
    bool IsPlaced() const { return _placed; }

private:
    bool _dragging = false;
    bool _placed = false;
    bool _arrived = false;
};

} // namespace vr
