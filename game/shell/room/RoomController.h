#pragma once
#include "engine/core/Component.h"

#include <memory>

namespace eng {
class Registry;
class AudioClip;
} // namespace eng

namespace vr {

class LevelController;

/// On the object with the room's animator: the door-opening animation calls it for its sound and its end.
class RoomController : public eng::Component {
public:
    std::shared_ptr<eng::AudioClip> openDoorsSound;
    eng::Ref<LevelController> levelController;

    static void Register(eng::Registry& r);

    /// Marks the room opened and publishes its completion (once per visit).
    void SetDoorsOpened();
    /// Plays the door-opening sound through the sound player.
    void PlayOpenDoorsSound();
};

} // namespace vr
