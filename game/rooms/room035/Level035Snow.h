#pragma once
#include "game/rooms/RoomComponent.h"

namespace vr {

class Level035Cauldron;

/// Room 35's snow on the window sill: once the fire burns, the ladle scoops it into the cauldron, where it
/// starts to brew.
class Level035Snow : public eng::Component, public eng::IPointerClickHandler {
public:
    /// Seconds from the tap to the potion's hiss as it turns, and to the stirring.
    static constexpr float POISON_SOUND_DELAY = 6;
    static constexpr float STIR_SOUND_DELAY = 3.5f;

    /// The fire under the cauldron: the snow is wanted only while it burns.
    eng::Ref<eng::GameObject> fire;
    eng::Ref<Entity> spoonEntity;
    eng::Ref<Level035Cauldron> cauldron;
    /// The ladle shown in the room; its "AddSnow" clip carries the snow to the pot and stirs.
    eng::Ref<eng::Animator> spoonViewAnimator;
    std::shared_ptr<eng::AudioClip> poisonSound;
    std::shared_ptr<eng::AudioClip> grabSound;
    std::shared_ptr<eng::AudioClip> stirSound;
    eng::Ref<GameManager> gameManager;
    eng::Ref<AudioManager> audioManager;

    static void Register(eng::Registry& r);

    void Start() override;
    void OnPointerClick(eng::PointerEventData& e) override;
};

} // namespace vr
