#pragma once
#include "engine/core/Component.h"

namespace eng {
class Registry;
}

namespace vr {

/// Marks the parent of the room list's buttons.
class LevelButtonsContainer : public eng::Component {
public:
    static void Register(eng::Registry& r);
};

} // namespace vr
