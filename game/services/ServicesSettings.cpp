/*
 * Loads the service settings from JSON: Load reads the text through the engine and hands it to
 * Parse, and a failure of either leaves the defaults in place with a message on stderr. Without a
 * running engine the defaults come back at once and nothing is printed.
 */
#include "game/services/ServicesSettings.h"

#include "engine/app/Engine.h"

#include <cstdio>
#include <nlohmann/json.hpp>

namespace vr {

namespace {

// An absent key leaves the default in `out`; a value of the wrong type throws, which Parse turns
// into a failure.
template <class T> void Read(const nlohmann::json& j, const char* key, T& out) {
    if (j.contains(key)) out = j.at(key).get<T>();
}

} // namespace

bool ServicesSettings::Parse(const std::string& text, ServicesSettings& out, std::string& error) {
    try {
        nlohmann::json j = nlohmann::json::parse(text, nullptr, true, true);
        // Values are gathered in a local copy, so an error halfway, such as a bad storeLink after
        // good ads fields, leaves `out` untouched.
        ServicesSettings s;
        if (j.contains("ads")) {
            const nlohmann::json& ads = j.at("ads");
            Read(ads, "appKey", s.adsAppKey);
            Read(ads, "fill", s.localAds.fill);
            Read(ads, "loadDelay", s.localAds.loadDelay);
            Read(ads, "retryDelay", s.localAds.retryDelay);
            Read(ads, "seed", s.localAds.seed);
        }
        Read(j, "privacyPolicyUrl", s.privacyPolicyUrl);
        Read(j, "storeLink", s.storeLink);
        Read(j, "crossPromoLink", s.crossPromoLink);
        out = std::move(s);
        return true;
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
}

ServicesSettings ServicesSettings::Load() {
    ServicesSettings settings;
    if (!eng::Engine::Exists()) return settings;
    std::string text, error;
    if (!eng::Engine::Get().GetResources().Files().ReadText(PATH, text, error)) {
        std::fprintf(stderr, "services: %s; ads, links and the privacy check stay off\n", error.c_str());
        return settings;
    }
    if (!Parse(text, settings, error))
        std::fprintf(stderr, "services: %s: %s; ads, links and the privacy check stay off\n", PATH,
                     error.c_str());
    return settings;
}

} // namespace vr
