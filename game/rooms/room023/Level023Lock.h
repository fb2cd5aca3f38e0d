#pragma once
#include "game/rooms/RoomComponent.h"

#include <functional>

namespace vr {

/// Room 23's padlock on the exit's bolt: the key opens it, and with it the exit.
class Level023Lock : public eng::Component, public eng::IPointerClickHandler {
public:
    eng::Ref<Entity> requiredEntity;
    eng::Ref<eng::Animator> animator;
    eng::Ref<LevelController> controller;
    eng::Ref<GameManager> gameManager;
    std::function<void()> onOpened;
    std::shared_ptr<eng::AudioClip> openSound;
    eng::Ref<AudioManager> audioManager;

    static void Register(eng::Registry& r);

    void Start() override;
    void OnPointerClick(eng::PointerEventData& e) override;

private:
    void OnOpened();

    static constexpr float FADE_DELAY = 1;
    static constexpr float FADE_SECONDS = 0.5f;
    static constexpr float OPEN_SOUND_DELAY = 1;
};

} // namespace vr
