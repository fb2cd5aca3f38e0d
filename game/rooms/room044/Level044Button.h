#pragma once
#include "game/rooms/RoomComponent.h"

#include <string>

namespace vr {

/// One of room 44's code buttons: a tap enters its character into the room's code lock and wobbles the cap.
class Level044Button : public eng::Component, public eng::IPointerClickHandler {
public:
    std::string value;
    std::shared_ptr<eng::AudioClip> tapSound;

    static void Register(eng::Registry& r);

    void OnPointerClick(eng::PointerEventData& e) override;

    static constexpr float SHAKE_SECONDS = 0.4f;
    static constexpr float SHAKE_STRENGTH = 0.1f;
    static constexpr int SHAKE_VIBRATO = 2;
    static constexpr float SHAKE_RANDOMNESS = 90;
};

} // namespace vr
