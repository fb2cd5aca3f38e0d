#pragma once
#include "game/rooms/RoomComponent.h"

namespace vr {

/// Room 23's turret, lowered from the ceiling by the shaking: a tap fires it at the exit.
class Level023Turel : public eng::Component, public eng::IPointerClickHandler {
public:
    eng::Ref<LevelController> controller;
    std::shared_ptr<eng::AudioClip> fireSound;
    std::shared_ptr<eng::AudioClip> windSound;
    std::shared_ptr<eng::AudioClip> hitSound;
    eng::Ref<AudioManager> audioManager;

    static void Register(eng::Registry& r);

    void Start() override;
    void OnPointerClick(eng::PointerEventData& e) override;

    /// The shot has hit the exit: it opens (once, whichever way opened it first).
    void RemoveDoors();

private:
    bool _fired = false;

    static constexpr float FIRE_SOUND_DELAY = 0.6f;
    static constexpr float HIT_SOUND_DELAY = 1.2f;
};

} // namespace vr
