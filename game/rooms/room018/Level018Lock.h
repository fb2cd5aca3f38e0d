#pragma once
#include "game/rooms/RoomComponent.h"

namespace vr {

/// Room 18's lock on the exit: it takes the detonator first, then the TNT, and is then ready to be blown.
class Level018Lock : public eng::Component, public eng::IPointerClickHandler {
public:
    eng::Ref<Entity> detonator;
    eng::Ref<Entity> tnt;
    eng::Ref<eng::Animator> detonatorAnimator;
    eng::Ref<eng::Animator> tntAnimator;
    eng::Ref<GameManager> gameManager;
    bool detonatorPlaced = false;
    bool readyToExplode = false;
    std::shared_ptr<eng::AudioClip> windSound;
    eng::Ref<AudioManager> audioManager;

    static void Register(eng::Registry& r);

    void Start() override;
    void OnPointerClick(eng::PointerEventData& e) override;

    /// Uses the selected item on the lock: the detonator, then the TNT; anything else, or the TNT before the
    /// detonator, does nothing.
    void UseItem();
    bool isReadyToExplode() const { return readyToExplode; }
};

} // namespace vr
