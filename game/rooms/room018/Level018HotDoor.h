#pragma once
#include "game/rooms/RoomComponent.h"

#include <functional>

namespace vr {

class Level002Carpet;

/// Room 18's glowing door: struck with the hammer it is knocked loose and falls away, freeing what lies
/// behind it.
class Level018HotDoor : public eng::Component, public eng::IPointerClickHandler {
public:
    /// The two knocks: local x the door is pushed to, when each starts and how long it takes.
    static constexpr float FIRST_KNOCK_X = -0.44f;
    static constexpr float FIRST_KNOCK_DELAY = 0.5f;
    static constexpr float SECOND_KNOCK_X = -0.4f;
    static constexpr float SECOND_KNOCK_DELAY = 0.75f;
    static constexpr float KNOCK_SECONDS = 0.5f;
    /// When the door starts to fade away, and how long that takes.
    static constexpr float HIDE_DELAY = 1;
    static constexpr float HIDE_SECONDS = 1;
    /// When the two blows are heard.
    static constexpr float FIRST_HIT_SOUND_DELAY = 0.5f;
    static constexpr float SECOND_HIT_SOUND_DELAY = 0.8f;

    eng::Ref<Entity> requiredEntity;
    eng::Ref<eng::Animator> animator;
    eng::Ref<GameManager> gameManager;
    std::function<void()> onDoorHideComplete;
    eng::Ref<Level002Carpet> carpetScript;
    std::shared_ptr<eng::AudioClip> hitSound;
    eng::Ref<AudioManager> audioManager;

    static void Register(eng::Registry& r);

    void Start() override;
    void OnPointerClick(eng::PointerEventData& e) override;

    /// Uses the selected item on the door: the hammer knocks it away; anything else does nothing.
    void UseHammer();
    /// The door has faded away: it goes, and what lay behind it can be dragged.
    void OnDoorHideComplete();

private:
    bool _struck = false;
};

} // namespace vr
