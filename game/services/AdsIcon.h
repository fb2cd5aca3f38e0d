#pragma once
#include "engine/core/Component.h"
#include "engine/input/PointerEvents.h"

#include <string>

namespace eng {
class Registry;
}

namespace vr {

/// A tappable cross-promotion icon: opens another game's store page with a referrer tag.
class AdsIcon : public eng::Component, public eng::IPointerClickHandler {
public:
    static void Register(eng::Registry& r);

    void OnPointerClick(eng::PointerEventData&) override;
    /// Tap sound, then opens the promoted game's store page.
    void Open();
    /// The store address for `bundleId` and `utmSource` from the settings' pattern; empty if the pattern
    /// is missing or broken.
    std::string Link() const;

    std::string bundleId;
    std::string utmSource;
    std::string iosID; // the promoted game's id on the other store; unused on this platform
};

} // namespace vr
