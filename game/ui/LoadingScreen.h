#pragma once
#include "game/shell/Events.h"
#include "game/ui/BaseScreen.h"

namespace eng {
class CanvasGroup;
}

namespace vr {

/// The dark screen over room changes: fades in when loading starts, out when it completes.
class LoadingScreen : public BaseScreen {
public:
    static constexpr float FADE_TIME = 0.5f;

    static void Register(eng::Registry& r);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Switches the screen on and fades it in from transparent.
    void Show() override;
    /// Fades the screen out from opaque and then switches it off; it lets taps through while it fades.
    void Hide() override;

    void OnGameEvent(const OnLoadingStartedEvent&);
    void OnGameEvent(const OnLoadingCompletedEvent&);

private:
    eng::Ref<eng::CanvasGroup> _canvasGroup;
};

} // namespace vr
