#include "game/ui/LoadingScreen.h"

#include "engine/data/Registry.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/CanvasGroup.h"

namespace vr {

void LoadingScreen::Register(eng::Registry& r) {
    r.Add<LoadingScreen>("LoadingScreen").Base<BaseScreen>();
}

void LoadingScreen::Awake() {
    BaseScreen::Awake();
    _canvasGroup = GetComponent<eng::CanvasGroup>();
}

void LoadingScreen::OnEnable() {
    Listen<OnLoadingStartedEvent, OnLoadingCompletedEvent>(this);
    Hide();
}

void LoadingScreen::OnDisable() {
    StopListening<OnLoadingStartedEvent, OnLoadingCompletedEvent>(this);
}

void LoadingScreen::Show() {
    BaseScreen::Show();
    auto* group = _canvasGroup.Get();
    if (!group) return;
    // A fade-out still running would switch the screen off in the middle of the load.
    eng::tw::Kill(group);
    group->SetAlpha(0);
    eng::tw::Fade(*group, 1.0f, FADE_TIME);
}

void LoadingScreen::Hide() {
    auto* group = _canvasGroup.Get();
    if (!group) {
        BaseScreen::Hide();
        return;
    }
    eng::tw::Kill(group);
    group->SetAlpha(1);
    // The screen takes no taps once it starts to fade: the menu or the room below answers the first tap.
    if (auto* r = _graphicRaycaster.Get()) r->SetEnabled(false);
    eng::Ref<LoadingScreen> self(this);
    eng::tw::Fade(*group, 0.0f, FADE_TIME).OnComplete([self] {
        if (auto* s = self.Get()) s->BaseScreen::Hide();
    });
}

void LoadingScreen::OnGameEvent(const OnLoadingStartedEvent&) {
    Show();
}

void LoadingScreen::OnGameEvent(const OnLoadingCompletedEvent&) {
    Hide();
}

} // namespace vr
