/*
 * Registers the marker component by name, without fields or methods.
 */
#include "game/devtools/GizmoNames.h"

#include "engine/data/Registry.h"

namespace vr {

void GizmoNames::Register(eng::Registry& r) {
    r.Add<GizmoNames>("GizmoNames");
}

} // namespace vr
