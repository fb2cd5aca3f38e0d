#pragma once

namespace eng {
class Registry;
}

namespace vr {

/// Registers the room controller, the portals and the room bases (before any room's own types).
void RegisterRoomShellTypes(eng::Registry& registry);

} // namespace vr
