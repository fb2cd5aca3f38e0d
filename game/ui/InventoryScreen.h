#pragma once
#include "game/shell/BackHandler.h"
#include "game/ui/BaseScreen.h"

namespace vr {

struct OnLevelLoadedEvent;
struct OnLevelsUnloadedEvent;

/// The in-room screen: the inventory bar, the room name, and the pause and hint buttons.
class InventoryScreen : public BaseScreen, public BackHandler {
public:
    static void Register(eng::Registry& r);

    void OnEnable() override;
    void OnDisable() override;

    /// The pause button: tap sound, then the pause request.
    void Pause();
    /// The hint button: with a hint step for the room, a rewarded video whose reward shows it; without one,
    /// the no-help popup.
    void Hint();

    /// In a room the Back key pauses it, as the pause button does.
    std::optional<int> BackPriority() const override;
    void OnBack() override { Pause(); }

    void OnGameEvent(const OnLevelLoadedEvent& e);
    void OnGameEvent(const OnLevelsUnloadedEvent& e);
};

} // namespace vr
