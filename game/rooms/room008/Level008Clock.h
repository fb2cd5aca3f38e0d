#pragma once
#include "engine/core/Component.h"
#include "engine/input/PointerEvents.h"

#include <memory>

namespace eng {
class Registry;
class AudioClip;
class Animator;
} // namespace eng

namespace vr {

class AudioManager;
class Level008Controller;

/// Room 8's wall clock: the first tap winds it round to night; later taps do nothing.
class Level008Clock : public eng::Component, public eng::IPointerClickHandler {
public:
    eng::Ref<eng::Animator> animator;
    eng::Ref<Level008Controller> controller;
    eng::Ref<AudioManager> audioManager;
    std::shared_ptr<eng::AudioClip> timeSound;

    static void Register(eng::Registry& r);

    void Start() override;
    void OnPointerClick(eng::PointerEventData& e) override;
    /// Turns the room to night once.
    void TurnToNight();
};

} // namespace vr
