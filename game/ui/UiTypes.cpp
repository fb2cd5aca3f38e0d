#include "engine/data/Registry.h"
#include "game/GameTypes.h"
#include "game/ui/BaseScreen.h"
#include "game/ui/BlackHoverController.h"
#include "game/ui/LanguageToggle.h"
#include "game/ui/LoadingScreen.h"
#include "game/ui/MenuScreen.h"
#include "game/ui/MultilangLabel.h"

namespace vr {

void RegisterGameUiTypes(eng::Registry& registry) {
    BaseScreen::Register(registry);
    MenuScreen::Register(registry);
    LoadingScreen::Register(registry);
    BlackHoverController::Register(registry);
    MultilangLabel::Register(registry);
    LanguageToggle::Register(registry);
}

} // namespace vr
