/*
 * Handles two buttons inside the settings popup: one opens the privacy policy, the other withdraws
 * the consent. The link is settled once in Awake, so a tap only has to open it.
 */
#include "game/ui/SettingsDialogController.h"

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"
#include "engine/platform/Platform.h"
#include "game/services/AdsController.h"
#include "game/services/ServicesSettings.h"
#include "game/shell/GameManager.h"
#include "game/ui/SettingsPopup.h"
#include "game/ui/TapSound.h"

namespace vr {

void SettingsDialogController::Register(eng::Registry& r) {
    r.Add<SettingsDialogController>("SettingsDialogController")
        .Field("_privacyPolicyLink", &SettingsDialogController::_privacyPolicyLink)
        .Field("_gdprDialogController", &SettingsDialogController::_gdprDialogController)
        .Field("_gameManager", &SettingsDialogController::_gameManager)
        .Method("OnPrivacyPolicy", &SettingsDialogController::OnPrivacyPolicy)
        .Method("OnChangeConsent", &SettingsDialogController::OnChangeConsent);
}

void SettingsDialogController::Awake() {
    // A link set in data wins; the services settings are loaded only when that field is empty.
    if (_privacyPolicyLink.empty()) _privacyPolicyLink = ServicesSettings::Load().privacyPolicyUrl;
}

void SettingsDialogController::OnPrivacyPolicy() {
    PlayTapSound();
    eng::Engine::Get().GetPlatform().OpenUrl(_privacyPolicyLink);
}

void SettingsDialogController::OnChangeConsent() {
    PlayTapSound();
    // The popup is looked up through the parents at each tap, and without one the consent is still
    // withdrawn. With a canvas group, Close only starts the fade, so WithdrawConsent runs while
    // the settings are still fading out.
    if (auto* popup = GetGameObject().GetComponentInParent<SettingsPopup>()) popup->Close();
    AdsController::WithdrawConsent();
}

} // namespace vr
