#pragma once
#include "game/rooms/RoomComponent.h"

namespace vr {

/// Room 58's padlock on the exit: the key from the statue's neck opens it, and its "Open" clip opens the
/// exit.
class Level058Lock : public eng::Component, public eng::IPointerClickHandler {
public:
    eng::Ref<Entity> requiredEntity;
    eng::Ref<LevelController> controller;
    std::shared_ptr<eng::AudioClip> sound;

    static void Register(eng::Registry& r);

    void OnPointerClick(eng::PointerEventData& e) override;

    /// The shackle springs open (a clip event): the unlock sound plays and the exit opens.
    void OnPlayUnlockSound();
    /// The padlock has dropped away (a clip event): the same as the unlock, if that has not happened yet.
    void OnAnimationOpenComplete();

    bool Unlocked() const { return _unlocked; }

private:
    void Unlock();

    bool _accepted = false;
    bool _unlocked = false;
};

} // namespace vr
