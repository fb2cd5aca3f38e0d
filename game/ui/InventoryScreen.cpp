#include "game/ui/InventoryScreen.h"

#include "engine/data/Registry.h"
#include "game/help/HintsManager.h"
#include "game/shell/Events.h"
#include "game/ui/TapSound.h"

namespace vr {

void InventoryScreen::Register(eng::Registry& r) {
    r.Add<InventoryScreen>("InventoryScreen")
        .Base<BaseScreen>()
        .Method("Pause", &InventoryScreen::Pause)
        .Method("Hint", &InventoryScreen::Hint);
}

void InventoryScreen::OnEnable() {
    Hide();
    Listen<OnLevelLoadedEvent, OnLevelsUnloadedEvent>(this);
}

void InventoryScreen::OnDisable() {
    StopListening<OnLevelLoadedEvent, OnLevelsUnloadedEvent>(this);
}

void InventoryScreen::Pause() {
    PlayTapSound();
    OnPauseRequestedEvent::Trigger();
}

void InventoryScreen::Hint() {
    // One reward action for the whole run: it asks the manager when the reward comes, so a reward that
    // arrives after the room was left shows nothing.
    static const std::function<void()> showHint = [] {
        if (HintsManager* manager = HintsManager::Find()) manager->ShowHint();
    };
    HintsManager* manager = HintsManager::Instance();
    const bool hasHint = manager && manager->HasHint();
    PlayTapSound();
    if (hasHint)
        OnRewardedAdsRequestedEvent::Trigger(showHint);
    else
        OnNoHelpFoundEvent::Trigger();
}

std::optional<int> InventoryScreen::BackPriority() const {
    if (!IsShown()) return std::nullopt;
    return 0;
}

void InventoryScreen::OnGameEvent(const OnLevelLoadedEvent&) {
    Show();
}

void InventoryScreen::OnGameEvent(const OnLevelsUnloadedEvent&) {
    Hide();
}

} // namespace vr
