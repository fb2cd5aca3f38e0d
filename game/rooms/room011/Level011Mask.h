#pragma once
#include "game/rooms/RoomComponent.h"

namespace vr {

class Level011Puddle;

/// Room 11's gas mask on its hook: one tap puts it on, and from then on the puddle can be cleaned.
class Level011Mask : public eng::Component, public eng::IPointerClickHandler {
public:
    /// The mask's view sliding in at the edges of the screen ("Wear").
    eng::Ref<eng::Animator> partsAnimator;
    /// The mask leaving its hook ("Wear").
    eng::Ref<eng::Animator> maskAnimator;
    eng::Ref<Level011Puddle> puddleController;
    eng::Ref<GameManager> gameManager;
    std::shared_ptr<eng::AudioClip> putOnSound;
    eng::Ref<AudioManager> audioManager;

    static void Register(eng::Registry& r);

    void Start() override;
    void OnPointerClick(eng::PointerEventData& e) override;

    /// Puts the mask on: a single use, after which the mask takes no more taps.
    void Wear();
};

} // namespace vr
