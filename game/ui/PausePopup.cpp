/*
 * Turns the pause popup's buttons into level events and leaves fading and closing to the Popup
 * template.
 */
#include "game/ui/PausePopup.h"

namespace vr {

void PausePopup::Register(eng::Registry& r) {
    auto b = r.Add<PausePopup>("PausePopup");
    b.Method("Menu", &PausePopup::Menu)
        .Method("Restart", &PausePopup::Restart)
        .Method("Skip", &PausePopup::Skip);
    Popup<OnPauseRequestedEvent>::RegisterFields(b);
}

void PausePopup::Menu() {
    PlayTapSound();
    OnLevelLeftEvent::Trigger();
    Close();
}

void PausePopup::Restart() {
    PlayTapSound();
    OnLevelRestartRequestedEvent::Trigger();
    Close();
}

void PausePopup::Skip() {
    PlayTapSound();
    // The reward callback may run after the popup is gone, hence the Ref: the skip request is
    // published either way, and only the closing needs a live popup.
    eng::Ref<PausePopup> self(this);
    OnRewardedAdsRequestedEvent::Trigger([self] {
        OnLevelSkipRequestedEvent::Trigger();
        if (auto* popup = self.Get()) popup->Close();
    });
}

} // namespace vr
