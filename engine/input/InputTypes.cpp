/*
 * Adds the event system, the world raycaster and the touch group to the registry, each through its
 * own static Register.
 */
#include "engine/input/InputTypes.h"

#include "engine/input/EventSystem.h"
#include "engine/input/Physics2DRaycaster.h"
#include "engine/input/TouchGroup.h"

namespace eng {

void RegisterInputTypes(Registry& registry) {
    EventSystem::Register(registry);
    Physics2DRaycaster::Register(registry);
    TouchGroup::Register(registry);
}

} // namespace eng
