#pragma once
#include "engine/core/Component.h"
#include "engine/data/CallbackList.h"

namespace eng {
class Registry;
}

namespace vr {

class OnAdStateChanged;

/// Turns the ad-state record into data-wired reactions, such as a hint button that needs a rewarded video.
class AdsStateChangedHandler : public eng::Component {
public:
    static void Register(eng::Registry& r);

    void OnEnable() override;
    void OnDisable() override;
    void OnGameEvent(const OnAdStateChanged& e);

    eng::CallbackList _onRewardedAdReady;
    eng::CallbackList _onRewardedAdNotReady;
};

} // namespace vr
