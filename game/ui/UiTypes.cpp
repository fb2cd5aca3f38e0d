#include "engine/data/Registry.h"
#include "game/GameTypes.h"
#include "game/ui/BaseScreen.h"
#include "game/ui/BlackHoverController.h"
#include "game/ui/ErrorMessagePopup.h"
#include "game/ui/InventoryScreen.h"
#include "game/ui/LanguageToggle.h"
#include "game/ui/LoadingScreen.h"
#include "game/ui/MenuScreen.h"
#include "game/ui/MultilangLabel.h"
#include "game/ui/PlayButton.h"
#include "game/ui/Spinner.h"

namespace vr {

void RegisterGameUiTypes(eng::Registry& registry) {
    BaseScreen::Register(registry);
    InventoryScreen::Register(registry);
    MenuScreen::Register(registry);
    LoadingScreen::Register(registry);
    BlackHoverController::Register(registry);
    ErrorMessagePopup::Register(registry);
    MultilangLabel::Register(registry);
    LanguageToggle::Register(registry);
    PlayButton::Register(registry);
    Spinner::Register(registry);
}

} // namespace vr
