#pragma once
#include "engine/core/Component.h"

#include <vector>

namespace eng {
class Registry;
}

namespace vr {

class Hint;

/// A room's hint steps in the order they are offered; the hints manager asks it while the room is on
/// screen.
class HintsController : public eng::Component {
public:
    std::vector<eng::Ref<Hint>> _hints;

    static void Register(eng::Registry& r);

    void OnEnable() override;
    void OnDisable() override;

    /// Whether some step is available and not shown yet.
    bool HasHint() const;
    /// Shows the first step, in list order, that is available and not shown yet; false when there is none.
    bool ShowHint();
};

} // namespace vr
