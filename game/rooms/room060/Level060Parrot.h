#pragma once
#include "engine/coro/Routine.h"
#include "engine/coro/RoutineScheduler.h"
#include "game/rooms/RoomComponent.h"

#include <string>

namespace eng {
class AudioSource;
} // namespace eng

namespace vr {

class Level060Controller;

/// One of room 60's four parrots: tapped, it sings its call and gives its symbol to the controller.
class Level060Parrot : public eng::Component, public eng::IPointerClickHandler, public eng::RoutineUser {
public:
    eng::Ref<eng::GameObject> stateNormal;
    eng::Ref<eng::GameObject> stateSign;
    eng::Ref<eng::AudioSource> source;
    eng::Ref<Level060Controller> controller;
    std::string symbol;

    /// Seconds the parrot shows its singing pose.
    static constexpr float SIGN_SECONDS = 0.5f;

    static void Register(eng::Registry& r);

    void Start() override;
    void OnPointerClick(eng::PointerEventData& e) override;
    /// Sings the parrot's call: its sound, and its singing pose for half a second.
    void Sign();

private:
    eng::Routine SignSequence();
    void ShowSinging(bool singing);

    eng::Ref<AudioManager> _audioManager;
    eng::RoutineHandle _signing;
};

} // namespace vr
