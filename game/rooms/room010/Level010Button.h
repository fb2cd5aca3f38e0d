#pragma once
#include "engine/core/Component.h"
#include "engine/physics/ContactHandler2D.h"

#include <memory>

namespace eng {
class Registry;
class AudioClip;
class Picture;
} // namespace eng

namespace vr {

class AudioManager;
class Level010Controller;

/// One of room 10's ceiling buttons: anything entering its trigger area latches it on for good and turns it
/// green.
class Level010Button : public eng::Component, public eng::ITriggerHandler2D {
public:
    std::shared_ptr<eng::Picture> greenButtonDrawable;
    eng::Ref<Level010Controller> controller;
    bool isOn = false;
    std::shared_ptr<eng::AudioClip> switchSound;
    eng::Ref<AudioManager> audioManager;

    static void Register(eng::Registry& r);

    void Start() override;
    void OnTriggerEnter2D(eng::Collider2D& other) override;

    /// Latches the button on: green picture, the room's check, the click and a shake of the scene. Once.
    void SwitchOn();
};

} // namespace vr
