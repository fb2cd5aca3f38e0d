#pragma once
#include "engine/core/Component.h"
#include "engine/coro/Routine.h"
#include "engine/coro/RoutineScheduler.h"
#include "engine/input/PointerEvents.h"

#include <memory>

namespace eng {
class Registry;
class AudioClip;
} // namespace eng

namespace vr {

class AudioManager;
class Level008Controller;

/// Room 8's light switch: at night each tap flickers the lights and leaves them the other way round.
class Level008Switcher : public eng::Component, public eng::IPointerClickHandler, public eng::RoutineUser {
public:
    /// How many times the lights stutter before they settle.
    static constexpr int FLICKERS = 5;

    eng::Ref<eng::GameObject> night;
    eng::Ref<eng::GameObject> deepNight;
    eng::Ref<Level008Controller> controller;
    std::shared_ptr<eng::AudioClip> electricitySound;
    std::shared_ptr<eng::AudioClip> switchSound;
    eng::Ref<AudioManager> audioManager;

    static void Register(eng::Registry& r);

    void Start() override;
    void OnPointerClick(eng::PointerEventData& e) override;
    /// Flips the switch: ignored before night; refuses taps until the flicker is over.
    void Switch();
    /// The seconds each half of a flicker lasts.
    static float FlickerWait(int i) { return 0.05f + 0.01f * float(i); }

private:
    eng::Routine Flicker(bool lightsOn);
    void ShowLighting(bool lightsOn);
};

} // namespace vr
