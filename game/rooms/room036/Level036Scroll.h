#pragma once
#include "game/rooms/RoomComponent.h"

namespace vr {

/// Room 36's rolled scroll: a tap unrolls it, which lets the wheel turn; its unrolling shows the combination.
class Level036Scroll : public eng::Component, public eng::IPointerClickHandler {
public:
    eng::Ref<eng::SpriteRenderer> tip;
    eng::Ref<eng::Collider2D> wheelCollider;
    std::shared_ptr<eng::AudioClip> paperSound;

    static void Register(eng::Registry& r);

    void OnPointerClick(eng::PointerEventData& e) override;
    /// Fades the combination in on the unrolled paper.
    void ShowTip();

    static constexpr float TIP_FADE_SECONDS = 0.25f;
};

} // namespace vr
