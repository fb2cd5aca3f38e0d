#pragma once
#include "game/shell/Events.h"
#include "game/ui/BaseScreen.h"

#include <memory>

namespace eng {
class AudioClip;
}

namespace vr {

/// The main menu's screen: hidden while a room is on screen, shown with its music when the rooms unload.
class MenuScreen : public BaseScreen {
public:
    static void Register(eng::Registry& r);

    void OnEnable() override;
    void OnDisable() override;
    /// Plays the menu music, then switches the screen on.
    void Show() override;

    /// Settings button: asks for the settings popup.
    void Settings();
    /// Rate button: asks for the rating popup.
    void Rate();
    /// Exit button: saves the store and quits.
    void Exit();

    void OnGameEvent(const OnLevelLoadedEvent&);
    void OnGameEvent(const OnLevelsUnloadedEvent&);

private:
    std::shared_ptr<eng::AudioClip> _backgroundMusic;
};

} // namespace vr
