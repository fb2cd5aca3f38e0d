#pragma once
#include "game/rooms/RoomComponent.h"

#include <vector>

namespace vr {

class Level040Controller;

/// One lamp of room 40's board: a tap switches it and the lamps wired to it, on if off and off if on.
class Level040Button : public eng::Component, public eng::IPointerClickHandler {
public:
    eng::Ref<eng::GameObject> light;
    /// The buttons this one switches as well; each switches only itself in turn.
    std::vector<eng::Ref<Level040Button>> linkedButtons;
    bool activated = false;
    bool _defaultState = false;
    eng::Ref<Level040Controller> controller;
    std::shared_ptr<eng::AudioClip> switchSound;

    static void Register(eng::Registry& r);

    void Start() override;
    void OnPointerClick(eng::PointerEventData& e) override;
    bool IsActivated() const { return activated; }
    /// Puts the lamp back as it was when the room began, at once.
    void ResetState();
    /// Switches the lamp with a fade, and with `callInside` the lamps wired to it too; the board looks at
    /// itself when the fade ends.
    void SwitchState(bool callInside);

    static constexpr float FADE_SECONDS = 0.5f;

private:
    eng::SpriteRenderer* Glow() const;
};

} // namespace vr
