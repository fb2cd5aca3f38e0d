#pragma once
#include "engine/core/Component.h"

#include <string>

namespace eng {
class Registry;
}

namespace vr {

/// Makes the guide character say the room's text when the room starts.
class LevelMasterController : public eng::Component {
public:
    /// Translation key of the room's guide text.
    std::string helpID;

    static void Register(eng::Registry& r);

    void Start() override;
};

} // namespace vr
