#pragma once
#include "game/rooms/RoomComponent.h"

#include <functional>

namespace vr {

/// Room 16's closed stove door: a tap swings it open and shows the stove's inside.
class Level016OvenDoor : public eng::Component, public eng::IPointerClickHandler {
public:
    /// Seconds the closed and the open door take to cross-fade.
    static constexpr float FADE_SECONDS = 1;

    /// The open door, hidden and transparent until the tap.
    eng::Ref<eng::GameObject> doorOpened;
    /// The stove's inside, hidden until the tap.
    eng::Ref<eng::GameObject> ovenRegion;
    /// Runs once the closed door has faded out; bound at start to hiding it.
    std::function<void()> onDoorOpened;
    std::shared_ptr<eng::AudioClip> doorSound;
    eng::Ref<AudioManager> audioManager;

    static void Register(eng::Registry& r);

    void Start() override;
    void OnPointerClick(eng::PointerEventData& e) override;

    /// Opens the door; only the first call does anything.
    void Open();
    /// Hides the closed door once it has faded out.
    void OnDoorOpened();
};

} // namespace vr
