/*
 * Switches the main menu between its main dialog and two submenus, cross-fading their canvas
 * groups. currentDialog records which one is open and so which group must fade out on the next
 * switch. The completion of a fade-out deactivates the old group and, on the way into a submenu,
 * makes the back button usable. Any new fade on a group therefore first kills the one still
 * running there.
 */
#include "game/ui/MainMenuController.h"

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"
#include "engine/platform/Platform.h"
#include "engine/time/Random.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/shell/GameManager.h"
#include "game/ui/BaseScreen.h"
#include "game/ui/TapSound.h"

namespace vr {

void MainMenuController::Register(eng::Registry& r) {
    r.Add<MainMenuController>("MainMenuController")
        .Field("_quitButton", &MainMenuController::_quitButton)
        .Field("_adsImageTransform", &MainMenuController::_adsImageTransform)
        .Field("buttonBack", &MainMenuController::buttonBack)
        .Field("mainGroup", &MainMenuController::mainGroup)
        .Field("levelsGroup", &MainMenuController::levelsGroup)
        .Field("achievementsGroup", &MainMenuController::achievementsGroup)
        .Field("ads", &MainMenuController::ads)
        .Method("Quit", &MainMenuController::Quit)
        .Method("ShowLevelsSubmenu", &MainMenuController::ShowLevelsSubmenu)
        .Method("ShowAchievementsSubmenu", &MainMenuController::ShowAchievementsSubmenu)
        .Method("ShowMainSubmenu", &MainMenuController::ShowMainSubmenu);
}

void MainMenuController::Start() {
    if (eng::GameObject* go = GetScene().Find("GameManager", true))
        gameManager = go->GetComponent<GameManager>();
    currentDialog = DIALOG_MAIN;
}

std::optional<int> MainMenuController::BackPriority() const {
    const BaseScreen* screen = GetComponent<BaseScreen>();
    // The main dialog leaves the Back key to others, and so does a hidden screen. A menu with no
    // BaseScreen on its object counts as shown.
    if (currentDialog == DIALOG_MAIN || (screen && !screen->IsShown())) return std::nullopt;
    return 0;
}

void MainMenuController::Quit() {
    PlayTapSound();
    eng::Engine::Get().GetPlatform().Quit();
}

void MainMenuController::ShowLevelsSubmenu() {
    ShowSubmenu(levelsGroup.Get(), DIALOG_LEVELS);
}

void MainMenuController::ShowAchievementsSubmenu() {
    ShowSubmenu(achievementsGroup.Get(), DIALOG_ACHIEVEMENTS);
}

void MainMenuController::ShowSubmenu(eng::CanvasGroup* group, int dialog) {
    PlayTapSound();
    if (group) {
        // A fade-out still running would deactivate the dialog after it has been opened again.
        eng::tw::Kill(group);
        group->SetBlocksRaycasts(true);
        // Alpha goes to zero before activation, so the dialog does not flash at full strength
        // before its fade-in.
        group->SetAlpha(0);
        group->GetGameObject().SetActive(true);
        eng::tw::Fade(*group, 1.0f, FADE_IN_TIME);
    }
    SetBackShown(true);
    // The back button appears at once but takes no taps until the old dialog's fade-out completes
    // and switches it on.
    SetBackInteractable(false);
    // currentDialog must still name the old dialog here, so it is updated only afterwards.
    if (currentDialog != dialog) FadeOut(GroupOf(currentDialog), true);
    currentDialog = dialog;
}

void MainMenuController::ShowMainSubmenu() {
    PlayTapSound();
    if (auto* group = mainGroup.Get()) {
        // The main group may still be fading out if the player returns quickly; that fade would
        // end by deactivating the group just shown.
        eng::tw::Kill(group);
        group->SetBlocksRaycasts(true);
        group->SetAlpha(0);
        group->GetGameObject().SetActive(true);
        // The main group appears at full strength at once; only the submenu being left is faded.
        group->SetAlpha(1);
    }
    SetBackInteractable(false);
    SetBackShown(false);
    // All panels go off before one is drawn at random, so the panel from the last visit does not
    // stay on beside the new one. An empty list skips the draw.
    for (auto& panel : ads)
        if (auto* go = panel.Get()) go->SetActive(false);
    if (!ads.empty()) {
        int chosen = eng::Engine::Get().GetRandom().Range(0, int(ads.size()));
        if (auto* go = ads[size_t(chosen)].Get()) go->SetActive(true);
    }
    // The back button is already hidden, so this fade-out is told not to enable it.
    if (currentDialog != DIALOG_MAIN) FadeOut(GroupOf(currentDialog), false);
    currentDialog = DIALOG_MAIN;
}

void MainMenuController::FadeOut(eng::CanvasGroup* group, bool enableBackAfter) {
    if (!group) return;
    eng::tw::Kill(group);
    // A dialog on its way out lets taps through to the one coming in.
    group->SetBlocksRaycasts(false);
    // Menu and group are held and checked separately, as either may be gone when the fade ends; a
    // missing menu does not stop the group from being deactivated.
    eng::Ref<MainMenuController> self(this);
    eng::Ref<eng::CanvasGroup> fading(group);
    eng::tw::Fade(*group, 0.0f, FADE_OUT_TIME).OnComplete([self, fading, enableBackAfter] {
        if (auto* g = fading.Get()) g->GetGameObject().SetActive(false);
        if (auto* menu = self.Get(); menu && enableBackAfter) menu->SetBackInteractable(true);
    });
}

eng::CanvasGroup* MainMenuController::GroupOf(int dialog) const {
    switch (dialog) {
    case DIALOG_MAIN:
        return mainGroup.Get();
    case DIALOG_LEVELS:
        return levelsGroup.Get();
    case DIALOG_ACHIEVEMENTS:
        return achievementsGroup.Get();
    default:
        // An unknown dialog yields null, which FadeOut ignores.
        return nullptr;
    }
}

void MainMenuController::SetBackInteractable(bool on) {
    if (auto* back = buttonBack.Get()) back->SetInteractable(on);
}

void MainMenuController::SetBackShown(bool on) {
    if (auto* back = buttonBack.Get()) back->GetGameObject().SetActive(on);
}

} // namespace vr
