#include "game/rooms/room052/Level052Ball.h"

#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"
#include "engine/tween/Shortcuts.h"

namespace vr {

void Level052Ball::Register(eng::Registry& r) {
    r.Add<Level052Ball>("Level052Ball")
        // "type" names the component in data, so the colour is written "ballType" there.
        .Enum("ballType", &Level052Ball::type,
              {{"RED", Type::RED}, {"GREEN", Type::GREEN}, {"NONE", Type::NONE}})
        .Method("Select", &Level052Ball::Select)
        .Method("Deselect", &Level052Ball::Deselect);
}

void Level052Ball::Select() {
    eng::tw::Scale(GetTransform(), SELECTED_SCALE, SELECT_SECONDS);
}

void Level052Ball::Deselect() {
    eng::tw::Scale(GetTransform(), 1, SELECT_SECONDS);
}

} // namespace vr
