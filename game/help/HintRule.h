#pragma once
#include "engine/core/Component.h"

namespace eng {
class Registry;
}

namespace vr {

/// One condition of a hint step on the room as it is now; the hint is the right advice while all its rules
/// hold. Rules keep no state: each question is answered afresh.
class HintRule : public eng::Component {
public:
    static void Register(eng::Registry& r);

    /// Whether the condition holds now.
    virtual bool IsSatisfied() const = 0;
};

} // namespace vr
