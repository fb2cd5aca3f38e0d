#pragma once
#include "engine/core/Component.h"

#include <memory>

namespace eng {
class Registry;
class AudioClip;
} // namespace eng

namespace vr {

class AudioManager;
class LevelController;

/// Room 3's controller on the room root: the lock around the change of time, the door sound, and the exit
/// that counts as open once both halves of the door are gone.
class Level003 : public eng::Component {
public:
    eng::Ref<eng::GameObject> leftDoor;
    eng::Ref<eng::GameObject> rightDoor;
    eng::Ref<LevelController> controller;
    eng::Ref<AudioManager> audioManager;
    std::shared_ptr<eng::AudioClip> doorAudio;

    static void Register(eng::Registry& r);

    void Start() override;

    /// Keeps taps away from the room while it changes time.
    void Lock();
    /// Lets taps reach the room again.
    void Unlock();
    /// Plays the door sound.
    void PlayDoorSound();
    /// The left half has opened: it goes, and the room opens once the right one has gone too.
    void UpdateLeftDoor();
    /// The right half has opened: it goes, and the room opens once the left one has gone too.
    void UpdateRightDoor();

private:
    void RemoveHalf(eng::GameObject* half);
};

} // namespace vr
