#pragma once
#include "game/rooms/RoomComponent.h"

#include <functional>

namespace vr {

/// Room 18's steel door: the cutting torch heats it until it glows, and the glowing door takes its place.
class Level018NormalDoor : public eng::Component, public eng::IPointerClickHandler {
public:
    /// Seconds before the glow starts to show, and how long it takes to glow fully.
    static constexpr float GLOW_DELAY = 1;
    static constexpr float GLOW_SECONDS = 2;
    /// Seconds after the tap at which the torch's hiss starts.
    static constexpr float HEATING_SOUND_DELAY = 0.7f;

    eng::Ref<Entity> autogen;
    eng::Ref<eng::GameObject> hotDoor;
    eng::Ref<eng::Animator> autogenAnimator;
    eng::Ref<GameManager> gameManager;
    std::function<void()> onHeatUpComplete;
    std::shared_ptr<eng::AudioClip> heatingSound;
    eng::Ref<AudioManager> audioManager;

    static void Register(eng::Registry& r);

    void Start() override;
    void OnPointerClick(eng::PointerEventData& e) override;

    /// Uses the selected item on the door: the torch heats it up; anything else does nothing.
    void UseTorch();
    /// The glow is complete: the steel door goes and the glowing door can be struck.
    void OnHeatUpComplete();

private:
    bool _heated = false;
};

} // namespace vr
