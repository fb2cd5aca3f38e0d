/*
 * Listens for ad-state events only while enabled and invokes one of two callback lists, depending
 * on whether a rewarded ad is ready.
 */
#include "game/services/AdsStateChangedHandler.h"

#include "engine/data/Registry.h"
#include "game/shell/Events.h"

namespace vr {

void AdsStateChangedHandler::Register(eng::Registry& r) {
    r.Add<AdsStateChangedHandler>("AdsStateChangedHandler")
        .Field("_onRewardedAdReady", &AdsStateChangedHandler::_onRewardedAdReady)
        .Field("_onRewardedAdNotReady", &AdsStateChangedHandler::_onRewardedAdNotReady);
}

void AdsStateChangedHandler::OnEnable() {
    Listen<OnAdStateChanged>(this);
}

void AdsStateChangedHandler::OnDisable() {
    StopListening<OnAdStateChanged>(this);
}

void AdsStateChangedHandler::OnGameEvent(const OnAdStateChanged& e) {
    // No earlier state is kept, so a list runs again on each event even if readiness has not
    // changed.
    if (e.IsRewardedAdReady())
        _onRewardedAdReady.Invoke();
    else
        _onRewardedAdNotReady.Invoke();
}

} // namespace vr
