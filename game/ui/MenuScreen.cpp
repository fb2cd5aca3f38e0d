/*
 * Ties the menu's visibility to the room events. While enabled it listens for a loaded room, which
 * hides it, and for unloaded rooms, which show it again with its music. The settings and rate
 * buttons only publish a request after the tap sound, so this code needs no pointer to the popup
 * that answers.
 */
#include "game/ui/MenuScreen.h"

#include "engine/app/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/data/Registry.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Store.h"
#include "game/ui/TapSound.h"

namespace vr {

void MenuScreen::Register(eng::Registry& r) {
    r.Add<MenuScreen>("MenuScreen")
        .Base<BaseScreen>()
        .Field("_backgroundMusic", &MenuScreen::_backgroundMusic)
        .Method("Settings", &MenuScreen::Settings)
        .Method("Rate", &MenuScreen::Rate)
        .Method("Exit", &MenuScreen::Exit);
}

void MenuScreen::OnEnable() {
    Listen<OnLevelLoadedEvent, OnLevelsUnloadedEvent>(this);
}

// The event list must match the one in OnEnable, or a subscription would outlive the enabled
// state.
void MenuScreen::OnDisable() {
    StopListening<OnLevelLoadedEvent, OnLevelsUnloadedEvent>(this);
}

void MenuScreen::Show() {
    PlayBackgroundMusic(_backgroundMusic);
    BaseScreen::Show();
}

void MenuScreen::Settings() {
    PlayTapSound();
    OnSettingsRequestedEvent::Trigger();
}

void MenuScreen::Rate() {
    PlayTapSound();
    OnRateRequestedEvent::Trigger();
}

void MenuScreen::Exit() {
    PlayTapSound();
    auto& engine = eng::Engine::Get();
    // Saving comes first, so the store is written before the platform is asked to quit.
    engine.GetStore().Save();
    engine.GetPlatform().Quit();
}

void MenuScreen::OnGameEvent(const OnLevelLoadedEvent&) {
    Hide();
}

void MenuScreen::OnGameEvent(const OnLevelsUnloadedEvent&) {
    Show();
}

} // namespace vr
