#pragma once
#include "game/rooms/RoomComponent.h"

#include <functional>

namespace vr {

/// Room 26's coffee machine: a coin buys a cup, which drops into the niche and can then be taken.
class Level026CoffeeMachine : public eng::Component, public eng::IPointerClickHandler {
public:
    /// When the cup starts to drop after the coin goes in, how long it takes and where it comes to rest.
    static constexpr float SERVE_DELAY = 2;
    static constexpr float SERVE_SECONDS = 1;
    static constexpr float SERVED_Y = 0.212f;

    eng::Ref<eng::GameObject> coffee;
    eng::Ref<Entity> requiredEntity;
    eng::Ref<GameManager> gameManager;
    std::shared_ptr<eng::AudioClip> makeCoffeeSound;
    eng::Ref<AudioManager> audioManager;
    std::function<void()> onCoffeePlaced;
    eng::Ref<eng::Animator> coinsAnimator;

    static void Register(eng::Registry& r);

    void Start() override;
    void OnPointerClick(eng::PointerEventData& e) override;

    /// Uses the selected item on the machine: the coin starts a cup of coffee; anything else does nothing.
    void UseCoin();
    /// The cup has landed in the niche: from now on it can be touched and picked up.
    void OnCoffeePlaced();

private:
    bool _paid = false;
};

} // namespace vr
