#pragma once
#include "game/rooms/RoomComponent.h"

namespace vr {

/// Room 46's unrolled tip: a tap on it folds it away again.
class Level046Tip : public eng::Component, public eng::IPointerClickHandler {
public:
    std::shared_ptr<eng::AudioClip> paperSound;

    static void Register(eng::Registry& r);

    void OnPointerClick(eng::PointerEventData& e) override;
    /// Shrinks the tip to nothing and rustles the paper.
    void HideTip();

    static constexpr float TIP_SECONDS = 0.5f;
};

} // namespace vr
