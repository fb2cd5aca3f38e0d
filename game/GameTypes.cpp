#include "game/GameTypes.h"

namespace vr {

void RegisterGameTypes(eng::Registry& registry) {
    // Bases first: a type can only inherit the fields of a type registered before it.
    RegisterShellTypes(registry);
    RegisterGameAudioTypes(registry);
    RegisterInteractionTypes(registry);
    RegisterKeypadTypes(registry);
    RegisterHelpTypes(registry);
    RegisterGameUiTypes(registry);
    RegisterServicesTypes(registry);
    RegisterDevtoolsTypes(registry);
    RegisterRoomTypes(registry);
}

void RegisterGameLoaders(eng::Resources& resources) {
    RegisterShellLoaders(resources);
}

} // namespace vr
