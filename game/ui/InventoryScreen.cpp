#include "game/ui/InventoryScreen.h"

#include "engine/data/Registry.h"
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
    PlayTapSound();
    OnNoHelpFoundEvent::Trigger();
}

void InventoryScreen::OnGameEvent(const OnLevelLoadedEvent&) {
    Show();
}

void InventoryScreen::OnGameEvent(const OnLevelsUnloadedEvent&) {
    Hide();
}

} // namespace vr
