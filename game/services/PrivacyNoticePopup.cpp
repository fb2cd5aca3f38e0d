/*
 * Connects the privacy check to the notice popup. Start leads to CheckOnce, which registers a
 * handler and starts the check; the answer arrives in OnPrivacyResponse, which triggers the
 * popup's own event if the policy was updated and a consent decision is stored.
 */
#include "game/services/PrivacyNoticePopup.h"

#include "engine/app/Engine.h"
#include "engine/platform/Store.h"
#include "game/services/GDPRPopup.h"

namespace vr {

void PrivacyNoticePopup::Register(eng::Registry& r) {
    auto b = r.Add<PrivacyNoticePopup>("PrivacyNoticePopup");
    b.Field("_privacySync", &PrivacyNoticePopup::_privacySync)
        .Method("OpenPrivacyPolicy", &PrivacyNoticePopup::OpenPrivacyPolicy);
    Popup<OnPrivacyPolicyChangedEvent>::RegisterFields(b);
}

void PrivacyNoticePopup::Start() {
    // Tests and scripted runs make no web request on their own.
    if (!eng::Engine::Get().Options().headless) CheckOnce();
}

void PrivacyNoticePopup::CheckOnce() {
    PrivacySync* sync = _privacySync.Get();
    // The flag is set only when a sync object is present, so a call without one can be repeated.
    // After that it prevents a second handler, which would raise the notice twice.
    if (_checked || !sync) return;
    _checked = true;
    // The answer comes frames later, when this popup may no longer exist.
    eng::Ref<PrivacyNoticePopup> self(this);
    sync->OnResponse([self](PrivacySync::ResponseCode code) {
        if (auto* popup = self.Get()) popup->OnPrivacyResponse(code);
    });
    sync->Check();
}

void PrivacyNoticePopup::OnPrivacyResponse(PrivacySync::ResponseCode code) {
    if (code != PrivacySync::ResponseCode::PrivacyUpdated) return;
    const int consent =
        eng::Engine::Get().GetStore().GetInt(GDPRPopup::PREFERENCES_KEY, GDPRPopup::STATE_UNDEFINED);
    if (consent == GDPRPopup::STATE_UNDEFINED) return;
    OnPrivacyPolicyChangedEvent::Trigger();
}

void PrivacyNoticePopup::OpenPrivacyPolicy() {
    PlayTapSound();
    if (PrivacySync* sync = _privacySync.Get(); sync && !sync->URL.empty())
        eng::Engine::Get().GetPlatform().OpenUrl(sync->URL);
    Hide();
}

} // namespace vr
