#pragma once
#include "game/rooms/RoomComponent.h"

namespace eng {
class GameObject;
}

namespace vr {

/// Room 46's scroll on the wall: a tap unrolls its tip, the note that shows how the room is solved.
class Level046Scroll : public eng::Component, public eng::IPointerClickHandler {
public:
    eng::Ref<eng::GameObject> tip;
    std::shared_ptr<eng::AudioClip> paperSound;

    static void Register(eng::Registry& r);

    void OnPointerClick(eng::PointerEventData& e) override;
    /// Grows the tip to its full size and rustles the paper.
    void ShowTip();

    static constexpr float TIP_SECONDS = 0.5f;
};

} // namespace vr
