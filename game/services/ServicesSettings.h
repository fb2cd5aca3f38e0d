#pragma once
#include "engine/platform/AdNetwork.h"

#include <string>

namespace vr {

/// The settings of the ads, consent and rating services, read from "settings/services.json" in the asset
/// folders. A missing file or field leaves the key, addresses and links empty (nothing starts, nothing
/// opens) and the stand-in network at its defaults.
struct ServicesSettings {
    static constexpr const char* PATH = "settings/services.json";

    std::string adsAppKey;
    eng::LocalAdSettings localAds;
    std::string privacyPolicyUrl;
    /// The game's own store page.
    std::string storeLink;
    /// Another game's store page: {0} is its application id, {1} the referrer source tag.
    std::string crossPromoLink;

    /// Reads the settings through the running engine's asset folders.
    static ServicesSettings Load();
    /// Reads settings from JSON text (comments allowed); false with `error` set when it is broken.
    static bool Parse(const std::string& text, ServicesSettings& out, std::string& error);
};

} // namespace vr
