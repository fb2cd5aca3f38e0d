#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/shell/BackHandler.h"

#include <vector>

namespace eng {
class Registry;
class Button;
class CanvasGroup;
class GameObject;
class RectTransform;
class Transform;
} // namespace eng

namespace vr {

class GameManager;

/// The main menu's three dialogs (main, levels, achievements), which cross-fade into one another, and its
/// back and quit buttons.
class MainMenuController : public eng::Component, public BackHandler {
public:
    static constexpr int DIALOG_MAIN = 0;
    static constexpr int DIALOG_LEVELS = 1;
    static constexpr int DIALOG_ACHIEVEMENTS = 2;
    static constexpr float FADE_IN_TIME = 0.5f;
    static constexpr float FADE_OUT_TIME = 0.2f;

    static void Register(eng::Registry& r);

    void Start() override;
    /// Quit button: tap sound, then the game quits.
    void Quit();
    /// Opens the levels dialog over the dialog on screen.
    void ShowLevelsSubmenu();
    /// Opens the achievements dialog over the dialog on screen.
    void ShowAchievementsSubmenu();
    /// Back to the main dialog, with one cross-promotion panel chosen at random.
    void ShowMainSubmenu();
    /// Over a sub-dialog of the menu on screen, the Back key goes back to the main dialog as the back button
    /// does.
    std::optional<int> BackPriority() const override;
    void OnBack() override { ShowMainSubmenu(); }

    eng::Ref<GameManager> gameManager;
    eng::Ref<eng::Button> buttonBack;
    int currentDialog = DIALOG_MAIN;
    eng::Ref<eng::CanvasGroup> mainGroup;
    eng::Ref<eng::CanvasGroup> levelsGroup;
    eng::Ref<eng::CanvasGroup> achievementsGroup;
    std::vector<eng::Ref<eng::GameObject>> ads;

private:
    /// Fades a sub-dialog in over the one on screen, which fades out and goes.
    void ShowSubmenu(eng::CanvasGroup* group, int dialog);
    /// Fades a dialog out and deactivates it at the end, then lets the back button act if asked to.
    void FadeOut(eng::CanvasGroup* group, bool enableBackAfter);
    eng::CanvasGroup* GroupOf(int dialog) const;
    void SetBackInteractable(bool on);
    /// The back button shows only over a sub-dialog.
    void SetBackShown(bool on);

    eng::Ref<eng::Transform> _quitButton;
    eng::Ref<eng::RectTransform> _adsImageTransform;
};

} // namespace vr
