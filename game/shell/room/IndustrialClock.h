#pragma once
#include "engine/core/Component.h"
#include "engine/data/CallbackList.h"
#include "engine/input/PointerEvents.h"

#include <functional>
#include <memory>

namespace eng {
class Registry;
class AudioClip;
class Animator;
} // namespace eng

namespace vr {

class AudioManager;

/// A clock that switches the room between its past ("GoPast") and its future ("GoFuture").
class IndustrialClock : public eng::Component, public eng::IPointerClickHandler {
public:
    eng::Ref<eng::Animator> industrialAnimator;
    std::shared_ptr<eng::AudioClip> timeAudio;
    eng::Ref<AudioManager> audioManager;
    /// Set by room code; each is skipped when empty.
    std::function<void()> onGoFuture;
    std::function<void()> onGoPast;

    static void Register(eng::Registry& r);

    void Start() override;
    void OnPointerClick(eng::PointerEventData& e) override;
    /// The tap: switches to the other time.
    void Switch();

private:
    eng::CallbackList _onComeToFuture;
    eng::CallbackList _onComeToPast;
};

} // namespace vr
