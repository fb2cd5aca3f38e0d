#pragma once
#include "game/services/PrivacySync.h"
#include "game/services/ServicesEvents.h"
#include "game/ui/Popup.h"

namespace vr {

/// Runs the privacy-policy check once at start and, when the policy has changed since the player last saw
/// it, shows a short notice with a link to the page. Nothing shows while the consent question is still
/// open: that popup links to the policy itself.
class PrivacyNoticePopup : public Popup<OnPrivacyPolicyChangedEvent> {
public:
    static void Register(eng::Registry& r);

    void Start() override;

    /// Registers with the check and starts it (once per run; headless runs leave it to the caller).
    void CheckOnce();
    /// Read button: opens the policy page and closes the notice.
    void OpenPrivacyPolicy();
    /// The check's answer: a changed policy opens the notice unless consent is still to be asked.
    void OnPrivacyResponse(PrivacySync::ResponseCode code);

private:
    eng::Ref<PrivacySync> _privacySync;
    bool _checked = false;
};

} // namespace vr
