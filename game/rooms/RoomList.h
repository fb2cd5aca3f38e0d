#pragma once

namespace eng {
class Registry;
} // namespace eng

namespace vr {

/// Registers the components of every room folder, in folder order. The build writes this function from the
/// `game/rooms/*/Room*Types.cpp` files it finds, so a new room adds its folder and nothing else.
void RegisterEveryRoomsTypes(eng::Registry& registry);

} // namespace vr
