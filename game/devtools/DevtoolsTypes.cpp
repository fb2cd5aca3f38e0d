/*
 * Registers the two development components, the screenshot taker and the gizmo name marker, with
 * the registry.
 */
#include "engine/data/Registry.h"
#include "game/GameTypes.h"
#include "game/devtools/GizmoNames.h"
#include "game/devtools/ScreenShotter.h"

namespace vr {

void RegisterDevtoolsTypes(eng::Registry& registry) {
    ScreenShotter::Register(registry);
    GizmoNames::Register(registry);
}

} // namespace vr
