/*
 * Turns a tap on the icon into an opened link: the click handler forwards to Open, which builds
 * the address with Link and hands it to the platform only when it is not empty.
 */
#include "game/services/AdsIcon.h"

#include "engine/app/Engine.h"
#include "engine/data/Registry.h"
#include "game/services/ServicesSettings.h"
#include "game/ui/TapSound.h"

#include <fmt/format.h>

namespace vr {

void AdsIcon::Register(eng::Registry& r) {
    r.Add<AdsIcon>("AdsIcon")
        .Field("bundleId", &AdsIcon::bundleId)
        .Field("utmSource", &AdsIcon::utmSource)
        .Field("iosID", &AdsIcon::iosID)
        .Method("Open", &AdsIcon::Open);
}

void AdsIcon::OnPointerClick(eng::PointerEventData&) {
    Open();
}

std::string AdsIcon::Link() const {
    const std::string pattern = ServicesSettings::Load().crossPromoLink;
    if (pattern.empty()) return {};
    try {
        // The pattern is known only at run time, so a malformed one throws here instead of failing
        // the build.
        return fmt::format(fmt::runtime(pattern), bundleId, utmSource);
    } catch (const fmt::format_error&) {
        return {};
    }
}

void AdsIcon::Open() {
    PlayTapSound();
    std::string link = Link();
    if (!link.empty()) eng::Engine::Get().GetPlatform().OpenUrl(link);
}

} // namespace vr
