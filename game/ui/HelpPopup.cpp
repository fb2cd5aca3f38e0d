/*
 * Turns the skip button into a request for a rewarded video whose reward skips the room.
 */
#include "game/ui/HelpPopup.h"

namespace vr {

void HelpPopup::Register(eng::Registry& r) {
    auto b = r.Add<HelpPopup>("HelpPopup");
    b.Method("Skip", &HelpPopup::Skip);
    Popup<OnNoHelpFoundEvent>::RegisterFields(b);
}

void HelpPopup::Skip() {
    PlayTapSound();
    // The reward comes later, when the popup may be gone: the skip is still requested, and only
    // the closing depends on the popup.
    eng::Ref<HelpPopup> self(this);
    OnRewardedAdsRequestedEvent::Trigger([self] {
        OnLevelSkipRequestedEvent::Trigger();
        if (auto* popup = self.Get()) popup->Close();
    });
}

} // namespace vr
