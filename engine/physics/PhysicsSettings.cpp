/*
 * Puts `gravity` on the current world and keeps the old value for OnDisable; `_applied` makes
 * OnDisable and Apply do nothing unless OnEnable found a world.
 */
#include "engine/physics/PhysicsSettings.h"

#include "engine/data/Registry.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

void PhysicsSettings::Register(Registry& r) {
    r.Add<PhysicsSettings>("PhysicsSettings")
        .Field("gravity", &PhysicsSettings::gravity)
        .Method("Apply", &PhysicsSettings::Apply);
}

void PhysicsSettings::OnEnable() {
    PhysicsWorld* world = PhysicsWorld::Current();
    if (!world) return;
    // Read before the overwrite below, or OnDisable would restore this component's own gravity.
    _replaced = world->Gravity();
    _applied = true;
    world->SetGravity(gravity);
}

void PhysicsSettings::OnDisable() {
    PhysicsWorld* world = PhysicsWorld::Current();
    if (world && _applied) world->SetGravity(_replaced);
    _applied = false;
}

void PhysicsSettings::Apply() {
    PhysicsWorld* world = PhysicsWorld::Current();
    if (world && _applied) world->SetGravity(gravity);
}

} // namespace eng
