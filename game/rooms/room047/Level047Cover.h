#pragma once
#include "engine/core/Math.h"
#include "game/rooms/RoomComponent.h"

namespace vr {

/// Room 47's wall hatch, free once the water is below it: slid to the right it uncovers the pump's niche and
/// the key, and the water drops a little further.
class Level047Cover : public eng::Component, public eng::IBeginDragHandler, public eng::IDragHandler {
public:
    float leftBounce = 0;
    float rightBounce = 0;
    eng::Vec3 initialPosition;
    eng::Vec3 touchPosition;
    eng::Vec3 targetPosition;
    std::shared_ptr<eng::AudioClip> onDragSound;
    std::shared_ptr<eng::AudioClip> waterSound;
    eng::Ref<AudioManager> audioManager;
    eng::Ref<eng::GameObject> water;
    eng::Ref<eng::Collider2D> pumpCollider;
    eng::Ref<eng::Collider2D> keyCollider;

    static void Register(eng::Registry& r);

    void Start() override;
    void OnBeginDrag(eng::PointerEventData& e) override;
    void OnDrag(eng::PointerEventData& e) override;

    /// True once the hatch is open.
    bool IsOpened() const { return _opened; }

    static constexpr float OPEN_X = 0.5f;
    static constexpr float WATER_Y = -3.8f;
    static constexpr float WATER_SECONDS = 2;

private:
    void Open();

    bool _dragging = false;
    bool _opened = false;
};

} // namespace vr
