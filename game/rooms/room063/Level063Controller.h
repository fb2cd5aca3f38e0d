#pragma once
#include "game/rooms/RoomComponent.h"

#include <vector>

namespace eng {
class GameObject;
class SpriteRenderer;
class Collider2D;
} // namespace eng

namespace vr {

/// Room 63's switch box: once its lid is off, each tap slides the knob one notch down (and back to the top
/// after the last) and turns the monitor to the matching display.
class Level063Controller : public eng::Component {
public:
    /// How many displays (and knob notches) the switch has.
    static constexpr int DISPLAY_COUNT = 4;

    eng::Ref<eng::GameObject> boxClosed;
    eng::Ref<eng::GameObject> boxOpened;
    eng::Ref<eng::GameObject> handler;
    eng::Ref<eng::SpriteRenderer> display00;
    eng::Ref<eng::SpriteRenderer> display01;
    eng::Ref<eng::SpriteRenderer> display02;
    eng::Ref<eng::SpriteRenderer> display03;
    int displayMode = 0;
    std::vector<float> handlerPositions = {0.061f, -0.11f, -0.3f, -0.48f};
    float switchSpeed = 0.5f;
    std::shared_ptr<eng::AudioClip> openBoxSound;
    std::shared_ptr<eng::AudioClip> tapSound;
    /// The room's controller: once the exit opens, the switch stays where it is.
    eng::Ref<LevelController> controller;

    static void Register(eng::Registry& r);

    void Start() override;

    /// Takes the lid off the box (the screwdriver's use): the open box with its switch shows, once.
    void OpenBox();
    /// Slides the knob to the next notch and turns the monitor to the next display.
    void SwitchDisplayMode();
    /// The knob has reached its notch: the open box takes taps again.
    void SwitchDisplayModeCallback();

    bool BoxOpen() const { return _boxOpen; }
    bool Switching() const { return _switching; }

private:
    eng::SpriteRenderer* Display(int mode) const;
    void SetBoxTappable(bool tappable);

    eng::Ref<eng::Collider2D> _boxCollider;
    bool _boxOpen = false;
    bool _switching = false;
};

} // namespace vr
