/*
 * Passes the object of a collider entering the trigger to CheckItem, which itself ignores bodies
 * that are no throw; without a controller nothing happens.
 */
#include "game/rooms/room068/Level068HitDetector.h"

#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"
#include "engine/physics/Collider2D.h"
#include "game/rooms/room068/Level068Controller.h"

namespace vr {

void Level068HitDetector::Register(eng::Registry& r) {
    r.Add<Level068HitDetector>("Level068HitDetector").Field("controller", &Level068HitDetector::controller);
}

void Level068HitDetector::OnTriggerEnter2D(eng::Collider2D& other) {
    if (controller) controller->CheckItem(&other.GetGameObject());
}

} // namespace vr
