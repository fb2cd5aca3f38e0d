/*
 * Flips the current language between English and Russian, applies it and saves it at once. The
 * work is in a free function, so it can run without a component; the component only gives a button
 * something to call.
 */
#include "game/ui/LanguageToggle.h"

#include "engine/app/Engine.h"
#include "engine/data/Registry.h"
#include "engine/i18n/Localization.h"
#include "engine/platform/Store.h"
#include "game/ui/TapSound.h"

namespace vr {

std::string ChangeLanguage() {
    PlayTapSound();
    auto& engine = eng::Engine::Get();
    auto& localization = engine.GetLocalization();
    std::string next = localization.CurrentLanguage() == "en-US" ? "ru" : "en-US";
    localization.SetLanguage(next);
    engine.GetStore().SetString(LANGUAGE_KEY, next);
    engine.GetStore().Save();
    return next;
}

void LanguageToggle::Register(eng::Registry& r) {
    r.Add<LanguageToggle>("LanguageToggle").Method("ChangeLanguage", &LanguageToggle::ChangeLanguage);
}

void LanguageToggle::ChangeLanguage() {
    // The namespace qualifier matters: a plain ChangeLanguage() would find this method first and
    // recurse without end.
    vr::ChangeLanguage();
}

} // namespace vr
