#pragma once
#include "engine/core/Math.h"
#include "game/rooms/RoomComponent.h"

namespace vr {

/// Room 39's bush in its pot: dragged sideways between two world x limits; it stays where it is let go.
class Level039Bush : public eng::Component, public eng::IBeginDragHandler, public eng::IDragHandler {
public:
    float leftBounce = 0;
    float rightBounce = 0;
    eng::Vec3 initialPosition;
    eng::Vec3 touchPosition;
    eng::Vec3 targetPosition;
    std::shared_ptr<eng::AudioClip> onDragSound;
    eng::Ref<AudioManager> audioManager;

    static void Register(eng::Registry& r);

    void Start() override;
    void OnBeginDrag(eng::PointerEventData& e) override;
    void OnDrag(eng::PointerEventData& e) override;
};

} // namespace vr
