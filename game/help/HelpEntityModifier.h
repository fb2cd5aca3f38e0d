#pragma once
#include "engine/core/Component.h"

namespace eng {
class Registry;
}

namespace vr {

/// A marker on an item that takes part in a teaching room's guide; it has no data and no behaviour.
class HelpEntityModifier : public eng::Component {
public:
    static void Register(eng::Registry& r);
};

} // namespace vr
