#pragma once

namespace eng {
class Registry;

/// Registers the physics component types (colliders).
void RegisterPhysicsTypes(Registry& registry);
} // namespace eng
