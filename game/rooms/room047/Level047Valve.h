#pragma once
#include "engine/core/Math.h"
#include "game/rooms/RoomComponent.h"

namespace vr {

/// Room 47's valve wheel on the drain pipe: every degree it is turned, either way and over any number of
/// drags, adds up; two full turns open the drain and the water drops to the wall hatch.
class Level047Valve : public eng::Component,
                      public eng::IPointerDownHandler,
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
    eng::Ref<eng::GameObject> water;
    eng::Ref<eng::Collider2D> coverCollider;
    std::shared_ptr<eng::AudioClip> rotateSound;
    std::shared_ptr<eng::AudioClip> waterSound;

    static void Register(eng::Registry& r);

    void OnPointerDown(eng::PointerEventData& e) override;
    void OnBeginDrag(eng::PointerEventData& e) override;
    void OnDrag(eng::PointerEventData& e) override;

    /// Turns the valve its two turns by itself and opens the drain (for the room's hints).
    void TurnByItself();

    /// True once the drain is open.
    bool IsOpened() const { return _opened; }

    static constexpr float TURN_NEEDED = 720;
    static constexpr float MAX_STEP = 100;
    static constexpr float WATER_DROP = 3;
    static constexpr float WATER_SECONDS = 2;
    static constexpr float AUTO_TURN_SECONDS = 2;

private:
    /// The valve's angle about the screen axis, 0 to 360.
    float ValveAngle() const;
    void OpenDrain();

    bool _pressed = false;
    bool _turning = false;
    bool _opened = false;
};

} // namespace vr
