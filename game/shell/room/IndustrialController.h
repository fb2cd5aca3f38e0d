#pragma once
#include "engine/core/Component.h"

namespace eng {
class Registry;
}

namespace vr {

class LevelController;

/// Lets animation events and buttons lock and unlock the room.
class IndustrialController : public eng::Component {
public:
    eng::Ref<LevelController> controller;

    static void Register(eng::Registry& r);

    /// Locks the room against taps.
    void Lock();
    /// Unlocks the room.
    void Unlock();
};

} // namespace vr
