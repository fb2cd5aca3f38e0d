#pragma once
#include "game/ui/Popup.h"

#include <functional>

namespace vr {

/// Asks once per installation whether ads may use the player's personal data, stores the answer and hands
/// it to the ads front end; after a withdrawal in the settings it asks the player to restart the game.
class GDPRPopup : public Popup<OnGDPRRequestedEvent> {
public:
    static constexpr int STATE_UNDEFINED = 0;
    static constexpr int STATE_HAS_CONSENT = 1;
    static constexpr int STATE_HAS_NO_CONSENT = 2;
    static constexpr const char* PREFERENCES_KEY = "GDPR.State";

    static void Register(eng::Registry& r);

    void OnEnable() override;
    void OnDisable() override;
    void OnGameEvent(const OnGDPRResetConsentEvent&);
    using Popup<OnGDPRRequestedEvent>::OnGameEvent;

    /// Answers at once with a stored decision; without one opens on the consent tab.
    void Show(const OnGDPRRequestedEvent& e) override;
    /// Agree button: stores consent, hands it on, closes.
    void Agree();
    /// Disagree button: stores the refusal, hands it on, closes.
    void Disagree();
    /// Clears the stored decision and opens on the restart tab.
    void ResetConsent();
    /// Switches to the restart tab.
    void ShowRestartTab();
    /// Privacy-policy link on the consent tab: opens the policy page.
    void OpenPrivacyPolicy();
    /// The Back key closes the restart tab; the consent question waits for an answer.
    void OnBack() override;

    bool HasConsent() const { return _state == STATE_HAS_CONSENT; }
    int State() const { return _state; }

private:
    void Answer(int state, bool consent);
    void ShowTabs(bool consent);

    int _state = STATE_UNDEFINED;
    std::function<void(bool)> _callbackHandler = [](bool) {};
    eng::Ref<eng::GameObject> _tabConsent;
    eng::Ref<eng::GameObject> _tabRestart;
};

} // namespace vr
