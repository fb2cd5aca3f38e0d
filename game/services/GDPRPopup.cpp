/*
 * Answers consent requests from a stored state and opens the popup for them only when that state
 * is undefined. Show keeps the request's close handler in _callbackHandler and either calls it at
 * once or opens the consent tab, whose buttons go through Answer to store the state, run the
 * handler and close. A reset event instead writes the undefined state and opens the same popup on
 * the restart tab.
 */
#include "game/services/GDPRPopup.h"

#include "engine/app/Engine.h"
#include "engine/platform/Store.h"
#include "game/services/ServicesSettings.h"

namespace vr {

void GDPRPopup::Register(eng::Registry& r) {
    auto b = r.Add<GDPRPopup>("GDPRPopup");
    b.Field("_tabConsent", &GDPRPopup::_tabConsent)
        .Field("_tabRestart", &GDPRPopup::_tabRestart)
        .Method("Agree", &GDPRPopup::Agree)
        .Method("Disagree", &GDPRPopup::Disagree)
        .Method("ResetConsent", &GDPRPopup::ResetConsent)
        .Method("ShowRestartTab", &GDPRPopup::ShowRestartTab)
        .Method("OpenPrivacyPolicy", &GDPRPopup::OpenPrivacyPolicy);
    Popup<OnGDPRRequestedEvent>::RegisterFields(b);
}

void GDPRPopup::OnEnable() {
    Popup<OnGDPRRequestedEvent>::OnEnable();
    Listen<OnGDPRResetConsentEvent>(this);
}

void GDPRPopup::OnDisable() {
    Popup<OnGDPRRequestedEvent>::OnDisable();
    StopListening<OnGDPRResetConsentEvent>(this);
}

void GDPRPopup::OnGameEvent(const OnGDPRResetConsentEvent&) {
    ResetConsent();
}

void GDPRPopup::Show(const OnGDPRRequestedEvent& e) {
    // The event is captured by value because the handler may run long after this call, when the
    // player presses a button.
    _callbackHandler = [e](bool consent) { e.OnCloseHandler(consent); };
    _state = eng::Engine::Get().GetStore().GetInt(PREFERENCES_KEY, STATE_UNDEFINED);
    switch (_state) {
    case STATE_UNDEFINED:
        ShowTabs(true);
        Popup<OnGDPRRequestedEvent>::Show(e);
        break;
    case STATE_HAS_CONSENT:
        _callbackHandler(true);
        break;
    case STATE_HAS_NO_CONSENT:
        _callbackHandler(false);
        break;
    default:
        break; // an unknown stored value starts nothing in this run
    }
}

void GDPRPopup::Agree() {
    PlayTapSound();
    Answer(STATE_HAS_CONSENT, true);
}

void GDPRPopup::Disagree() {
    PlayTapSound();
    Answer(STATE_HAS_NO_CONSENT, false);
}

void GDPRPopup::Answer(int state, bool consent) {
    eng::Store& store = eng::Engine::Get().GetStore();
    store.SetInt(PREFERENCES_KEY, state);
    // Stored before the handler runs, so a new request raised from inside it finds the decision
    // and is answered at once.
    store.Save();
    _state = state;
    // A copy runs: the handler may ask for the decision again and replace the slot meanwhile.
    std::function<void(bool)> handler = _callbackHandler;
    if (handler) handler(consent);
    Close();
}

void GDPRPopup::ResetConsent() {
    eng::Store& store = eng::Engine::Get().GetStore();
    store.SetInt(PREFERENCES_KEY, STATE_UNDEFINED);
    store.Save();
    _state = STATE_UNDEFINED;
    ShowTabs(false);
    // Calls the base directly with an empty event: this class's own Show would read the undefined
    // state just written and switch back to the consent tab.
    Popup<OnGDPRRequestedEvent>::Show(OnGDPRRequestedEvent{});
}

void GDPRPopup::ShowRestartTab() {
    ShowTabs(false);
}

void GDPRPopup::OpenPrivacyPolicy() {
    PlayTapSound();
    std::string url = ServicesSettings::Load().privacyPolicyUrl;
    if (!url.empty()) eng::Engine::Get().GetPlatform().OpenUrl(url);
}

void GDPRPopup::OnBack() {
    if (auto* tab = _tabRestart.Get(); tab && tab->ActiveSelf()) Close();
}

void GDPRPopup::ShowTabs(bool consent) {
    if (auto* tab = _tabConsent.Get()) tab->SetActive(consent);
    if (auto* tab = _tabRestart.Get()) tab->SetActive(!consent);
}

} // namespace vr
