/*
 * Freezes the rope by setting its animator's speed to zero, and registers that call by name along
 * with the animator field it needs.
 */
#include "game/rooms/room024/Level024RopeWithMagnet.h"

#include "engine/anim/Animator.h"
#include "engine/data/Registry.h"

namespace vr {

void Level024RopeWithMagnet::Register(eng::Registry& r) {
    r.Add<Level024RopeWithMagnet>("Level024RopeWithMagnet")
        .Field("_animator", &Level024RopeWithMagnet::_animator)
        .Method("TurnOff", &Level024RopeWithMagnet::TurnOff);
}

void Level024RopeWithMagnet::TurnOff() {
    if (_animator) _animator->speed = 0;
}

} // namespace vr
