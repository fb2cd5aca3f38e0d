#pragma once
#include "engine/core/Component.h"

namespace eng {
class Registry;
}

namespace vr {

/// A marker for authoring tools; it has no behaviour in the game.
class GizmoNames : public eng::Component {
public:
    static void Register(eng::Registry& r);
};

} // namespace vr
