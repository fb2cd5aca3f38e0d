#pragma once
#include "engine/data/CallbackList.h"
#include "game/rooms/RoomComponent.h"

namespace vr {

class Level039Controller;

/// Room 39's lock plate across the exit, held by two screws: with both out it drops off the door.
class Level039Lock : public eng::Component {
public:
    int screwsLeft = 2;
    /// Something hidden behind the plate, shown as it falls; may be left empty.
    eng::Ref<eng::GameObject> targetEntity;
    eng::CallbackList onLockRemoved;
    eng::Ref<Level039Controller> controller;
    std::shared_ptr<eng::AudioClip> shatterSound;
    eng::Ref<AudioManager> audioManager;

    static void Register(eng::Registry& r);

    void Start() override;
    /// One screw is out; the last one drops the plate. A plate drops once.
    void RemoveScrew();
    /// The plate has fallen off: the door has one lock fewer (once).
    void OnLockRemoved();

private:
    static constexpr float FALL_DISTANCE = 2;
    static constexpr float FALL_SECONDS = 1;
    static constexpr float REVEAL_SECONDS = 0.5f;
    static constexpr float REVEAL_Y = -1.24f;

    bool _fallen = false;
    bool _counted = false;
};

} // namespace vr
