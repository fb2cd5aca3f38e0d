#pragma once
#include "engine/core/Component.h"
#include "engine/input/PointerEvents.h"

#include <memory>
#include <vector>

namespace eng {
class Registry;
class AudioClip;
class Picture;
class SpriteRenderer;
class Rigidbody2D;
class Animator;
} // namespace eng

namespace vr {

class AudioManager;
class LevelController;
class Level010Box;
class Level010Button;

/// Room 10's gravity lever: each tap turns gravity on (the box lies on the floor and cannot be moved) or off
/// (the box falls to the ceiling and can be slid along it); the exit opens once every ceiling button is on.
class Level010Controller : public eng::Component, public eng::IPointerClickHandler {
public:
    std::shared_ptr<eng::Picture> onDrawable;
    std::shared_ptr<eng::Picture> offDrawable;
    eng::Ref<eng::GameObject> leverOn;
    eng::Ref<eng::GameObject> leverOff;
    eng::Ref<eng::SpriteRenderer> labelRenderer;
    eng::Ref<eng::Rigidbody2D> boxRigidbody;
    eng::Ref<Level010Box> boxController;
    std::vector<eng::Ref<Level010Button>> buttons;
    eng::Ref<LevelController> controller;
    eng::Ref<eng::Animator> boxAnimator;
    bool isOn = true;
    std::shared_ptr<eng::AudioClip> switchSound;
    eng::Ref<AudioManager> audioManager;

    static void Register(eng::Registry& r);

    void Start() override;
    void OnPointerClick(eng::PointerEventData& e) override;

    /// Flips gravity and applies it.
    void Toggle();
    /// Shows the lever and sets the box for the current gravity, with the lever's click.
    void Apply();
    /// Opens the exit once every button is on (and the exit is not opening already).
    void CheckLevel();
};

} // namespace vr
