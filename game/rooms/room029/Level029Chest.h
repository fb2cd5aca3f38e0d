#pragma once
#include "game/rooms/RoomComponent.h"

#include <cstdint>

namespace vr {

/// Room 29's chest on the trapdoor: loaded with all four weights it crashes through the floor and leaves a
/// broken hole that leads down to the cellar.
class Level029Chest : public eng::Component, public eng::IPointerClickHandler {
public:
    /// How many weights the trapdoor bears before it gives way.
    static constexpr int32_t WEIGHTS_NEEDED = 4;
    /// Seconds from the last weight to the crash.
    static constexpr float BREAK_DELAY = 1;
    /// Seconds the chest takes to fall, and the local y it falls to.
    static constexpr float FALL_SECONDS = 1;
    static constexpr float FALL_Y = -12;

    eng::Ref<Entity> weigh01;
    eng::Ref<Entity> weigh02;
    eng::Ref<Entity> weigh03;
    eng::Ref<Entity> weigh04;
    /// The weights as they stand on the lid; their animators have the trigger "Move".
    eng::Ref<eng::Animator> weigh01Animator;
    eng::Ref<eng::Animator> weigh02Animator;
    eng::Ref<eng::Animator> weigh03Animator;
    eng::Ref<eng::Animator> weigh04Animator;
    eng::Ref<GameManager> gameManager;
    eng::Ref<AudioManager> audioManager;
    int32_t weightsPlaced = 0;
    std::shared_ptr<eng::AudioClip> breakSound;
    /// The trapdoor under the chest; its object carries the hole down, switched off until the crash.
    eng::Ref<eng::SpriteRenderer> door;
    std::shared_ptr<eng::Picture> doorBrokenDrawable;
    bool timerOn = false;
    float timer = 0;
    /// The dust and splinters of the crash, hidden until then.
    eng::Ref<eng::GameObject> particlesEffect;

    static void Register(eng::Registry& r);

    void Start() override;
    void Update() override;
    void OnPointerClick(eng::PointerEventData& e) override;

    /// The tap: sets a selected weight on the lid; any other item does nothing.
    void Use();
    /// True once the chest has gone through the floor.
    bool IsBroken() const { return _broken; }

private:
    void Break();

    bool _broken = false;
};

} // namespace vr
