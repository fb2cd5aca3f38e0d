/*
 * Registers a set of the game's UI component types in one call. Each type describes its own fields
 * and methods in a static Register, and this function only passes the same registry to each in
 * turn. A type added to the set needs both its include and its line in the function.
 */
#include "engine/data/Registry.h"
#include "game/GameTypes.h"
#include "game/ui/AchievementController.h"
#include "game/ui/BaseScreen.h"
#include "game/ui/BlackHoverController.h"
#include "game/ui/ErrorMessagePopup.h"
#include "game/ui/HelpPopup.h"
#include "game/ui/InventoryScreen.h"
#include "game/ui/LanguageToggle.h"
#include "game/ui/LevelButton.h"
#include "game/ui/LevelButtonsContainer.h"
#include "game/ui/LevelButtonsPager.h"
#include "game/ui/LevelsPackMenu.h"
#include "game/ui/LevelsPackPopup.h"
#include "game/ui/LevelsPopup.h"
#include "game/ui/LoadingScreen.h"
#include "game/ui/MainMenuController.h"
#include "game/ui/MenuScreen.h"
#include "game/ui/MultilangLabel.h"
#include "game/ui/PausePopup.h"
#include "game/ui/SettingsDialogController.h"
#include "game/ui/SettingsPopup.h"
#include "game/ui/Spinner.h"
#include "game/ui/Switcher.h"

namespace vr {

void RegisterGameUiTypes(eng::Registry& registry) {
    // MenuScreen names BaseScreen as its base, so the base is registered ahead of it.
    BaseScreen::Register(registry);
    InventoryScreen::Register(registry);
    MenuScreen::Register(registry);
    LoadingScreen::Register(registry);
    BlackHoverController::Register(registry);
    ErrorMessagePopup::Register(registry);
    MultilangLabel::Register(registry);
    LanguageToggle::Register(registry);
    Spinner::Register(registry);
    MainMenuController::Register(registry);
    LevelsPackMenu::Register(registry);
    LevelsPopup::Register(registry);
    LevelButton::Register(registry);
    LevelButtonsContainer::Register(registry);
    LevelButtonsPager::Register(registry);
    LevelsPackPopup::Register(registry);
    AchievementController::Register(registry);
    // PausePopup and SettingsPopup add the shared panel field and Close method to their own
    // entries through RegisterFields; the Popup template has no entry of its own.
    PausePopup::Register(registry);
    SettingsPopup::Register(registry);
    SettingsDialogController::Register(registry);
    // The registered names, such as "Switcher" and "UpdateState", are strings: renaming the C++
    // class or method does not change them.
    Switcher::Register(registry);
    HelpPopup::Register(registry);
}

} // namespace vr
