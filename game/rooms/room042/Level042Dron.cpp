/*
 * Makes the drone's single field, its ray, known to the registry by name.
 */
#include "game/rooms/room042/Level042Dron.h"

#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"

namespace vr {

void Level042Dron::Register(eng::Registry& r) {
    r.Add<Level042Dron>("Level042Dron").Field("ray", &Level042Dron::ray);
}

} // namespace vr
