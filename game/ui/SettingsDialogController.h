#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <string>

namespace eng {
class Registry;
class GameObject;
} // namespace eng

namespace vr {

class GameManager;

/// The privacy-policy and consent buttons of the settings popup.
class SettingsDialogController : public eng::Component {
public:
    static void Register(eng::Registry& r);

    /// Without a link in data, takes the privacy-policy address from the services settings.
    void Awake() override;
    /// Privacy-policy button: opens the policy page in the browser.
    void OnPrivacyPolicy();
    /// Change-consent button: closes the settings, drops every ad and asks the consent popup to clear the
    /// stored decision (it then asks for a restart).
    void OnChangeConsent();

    const std::string& PrivacyPolicyLink() const { return _privacyPolicyLink; }

private:
    std::string _privacyPolicyLink;
    eng::Ref<eng::GameObject> _gdprDialogController;
    eng::Ref<GameManager> _gameManager;
};

} // namespace vr
