#pragma once

namespace eng {
class Registry;

/// Registers the physics component types (colliders, bodies, joints, settings).
void RegisterPhysicsTypes(Registry& registry);
} // namespace eng
