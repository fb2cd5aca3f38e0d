#pragma once
#include "game/rooms/RoomComponent.h"

namespace vr {

/// Room 35's cauldron in front of the exit: lit with the torch, it brews the snow into a green potion that
/// gives up the exit's key; a tap with the potion ready fishes the key out with the ladle.
class Level035Cauldron : public eng::Component, public eng::IPointerClickHandler {
public:
    /// Seconds the potion brews once the snow is in.
    static constexpr float BREW_SECONDS = 6;
    /// Seconds the blue water takes to turn green.
    static constexpr float COLOR_SECONDS = 1;
    /// Seconds from the torch's tap to the crackle of the catching wood.
    static constexpr float FIRE_SOUND_DELAY = 1.4f;

    eng::Ref<eng::Transform> roomTransform;
    eng::Ref<Entity> torchEntity;
    /// The torch shown in the room (trigger "Fire") and the ladle in the pot (trigger "ExctractKey").
    eng::Ref<eng::Animator> torchViewAnimator;
    eng::Ref<eng::Animator> spoonViewAnimator;
    /// The steam, hidden until the potion is ready; the two colours of the water; the key in the potion.
    eng::Ref<eng::GameObject> smoke;
    eng::Ref<eng::GameObject> blueWater;
    eng::Ref<eng::GameObject> greenWater;
    eng::Ref<eng::GameObject> key;
    float makingTimer = 0;
    bool makingKey = false;
    bool keyReady = false;
    std::shared_ptr<eng::AudioClip> fireSound;
    std::shared_ptr<eng::AudioClip> successSound;
    eng::Ref<GameManager> gameManager;
    eng::Ref<AudioManager> audioManager;

    static void Register(eng::Registry& r);

    void Start() override;
    void Update() override;
    void OnPointerClick(eng::PointerEventData& e) override;

    /// Starts the brew (the snow is in the pot).
    void MakeKey();
    /// Adds `dt` seconds to the brew; past 6 s the water turns green and the key shows in it, once.
    void Brew(float dt);
    /// True once the brew has finished (the key was made, whether or not it has been taken out yet).
    bool IsBrewed() const { return _brewed; }

private:
    bool _brewed = false;
};

} // namespace vr
