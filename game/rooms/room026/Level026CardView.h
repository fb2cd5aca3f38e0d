#pragma once
#include "game/rooms/RoomComponent.h"

namespace vr {

class Level026CardLock;

/// The card sliding through room 26's reader: its animation's events sound the swipe and open the lock.
class Level026CardView : public eng::Component {
public:
    eng::Ref<Level026CardLock> cardLock;
    std::shared_ptr<eng::AudioClip> windSound;
    eng::Ref<AudioManager> audioManager;

    static void Register(eng::Registry& r);

    void Start() override;

    /// The card swishes through the slot (called by the card's animation).
    void OnPlayWindSound();
    /// The reader lights up (called by the card's animation): the lock opens.
    void OnLockOpened();
};

} // namespace vr
