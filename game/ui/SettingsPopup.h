#pragma once
#include "game/ui/Popup.h"

namespace vr {

/// The settings popup of the menu: language, sound and music switches, the privacy policy and the consent.
class SettingsPopup : public Popup<OnSettingsRequestedEvent> {
public:
    static void Register(eng::Registry& r);

    /// Language button: switches English and Russian and stores the choice.
    void ChangeLanguage();
};

} // namespace vr
