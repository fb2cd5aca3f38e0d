#pragma once
#include "engine/core/Math.h"
#include "game/rooms/RoomComponent.h"

namespace vr {

class Level027MiniGame;

/// One part of room 27's picture: dragged over the board, it snaps into its place when let go near it.
class Level027PicturePart : public eng::Component,
                            public eng::IBeginDragHandler,
                            public eng::IDragHandler,
                            public eng::IEndDragHandler {
public:
    /// Let go closer than this to its place (in the board's units), the part snaps into it.
    static constexpr float SNAP_DISTANCE = 0.005f;
    /// The part's scale at rest and while held.
    static constexpr float REST_SCALE = 0.01290323f;
    static constexpr float HELD_SCALE = 0.01390323f;
    static constexpr float SCALE_TIME = 0.3f;
    /// World z while held, in front of the other parts.
    static constexpr float HELD_Z = -0.4f;

    /// The part's place in the solved picture, in the board's units.
    eng::Vec2 targetPosition;
    eng::Vec2 touchPosition;
    eng::Vec2 initialPosition;
    eng::Vec3 dragPosition;
    std::shared_ptr<eng::AudioClip> onDragSound;
    std::shared_ptr<eng::AudioClip> successSound;
    eng::Ref<AudioManager> audioManager;
    float defaultZ = 0;
    eng::Ref<Level027MiniGame> controller;

    static void Register(eng::Registry& r);

    void Start() override;
    void OnBeginDrag(eng::PointerEventData& e) override;
    void OnDrag(eng::PointerEventData& e) override;
    void OnEndDrag(eng::PointerEventData& e) override;

    /// Takes hold of the part with the finger at `world`: it grows a little.
    void BeginDragAt(eng::Vec3 world);
    /// Follows the finger at `world`.
    void DragTo(eng::Vec3 world);
    /// Lets go: near its place the part snaps in and stays; elsewhere it stays where it was dropped.
    void EndDrag();
    /// Whether the part lies in its place.
    bool IsPlaced() const;
    /// Takes the part's current place on the board as its place in the solved picture.
    void BakeTargetPosition();
    /// Puts the part into its place at the board's depth `localZ`, without sound or check.
    void MoveToTarget(float localZ);

private:
    bool Locked() const;
    bool _held = false;
};

} // namespace vr
