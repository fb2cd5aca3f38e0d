/*
 * Adds a language button to the shared popup behaviour.
 */
#include "game/ui/SettingsPopup.h"

#include "game/ui/LanguageToggle.h"

namespace vr {

void SettingsPopup::Register(eng::Registry& r) {
    auto b = r.Add<SettingsPopup>("SettingsPopup");
    b.Method("ChangeLanguage", &SettingsPopup::ChangeLanguage);
    Popup<OnSettingsRequestedEvent>::RegisterFields(b);
}

void SettingsPopup::ChangeLanguage() {
    // The vr:: prefix picks the free function; without it the method would call itself endlessly.
    vr::ChangeLanguage();
}

} // namespace vr
