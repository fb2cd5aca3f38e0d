#include "engine/data/Registry.h"
#include "game/GameTypes.h"
#include "game/help/Help.h"
#include "game/help/HelpBehaviour.h"
#include "game/help/HelpEntityModifier.h"
#include "game/help/Master.h"
#include "game/rooms/room001/Level001Help.h"

namespace vr {

void RegisterHelpTypes(eng::Registry& registry) {
    Master::Register(registry);
    Help::Register(registry);
    // The base before the rooms' guides, so they inherit its fields and hand events.
    HelpBehaviour::Register(registry);
    HelpEntityModifier::Register(registry);
    Level001Help::Register(registry);
}

} // namespace vr
