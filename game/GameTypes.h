#pragma once

namespace eng {
class Registry;
class Resources;
} // namespace eng

namespace vr {

/// Registers every game component type (each subsystem folder registers its own).
void RegisterGameTypes(eng::Registry& registry);
/// Registers the game's own asset kinds (room packs, ...).
void RegisterGameLoaders(eng::Resources& resources);

// One registration function per subsystem folder, each in that folder's <Folder>Types.cpp.
void RegisterShellTypes(eng::Registry& registry);
void RegisterShellLoaders(eng::Resources& resources);
void RegisterInteractionTypes(eng::Registry& registry);
void RegisterKeypadTypes(eng::Registry& registry);
void RegisterHelpTypes(eng::Registry& registry);
void RegisterGameUiTypes(eng::Registry& registry);
void RegisterGameAudioTypes(eng::Registry& registry);
void RegisterServicesTypes(eng::Registry& registry);
void RegisterDevtoolsTypes(eng::Registry& registry);
void RegisterRoomTypes(eng::Registry& registry);

} // namespace vr
