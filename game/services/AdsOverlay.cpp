/*
 * Polls the local ad network every frame and mirrors its state on two canvases, one for the banner
 * and one for full-screen ads. Update compares what the network presents with _showing and calls
 * Begin or End when they differ; while an ad is up, _elapsed drives its countdown. An ad ends when
 * the network drops it, when the countdown reaches zero or when CloseAd is called. All three go
 * through End, which clears _showing at once but leaves the canvas up until the fade completes.
 */
#include "game/services/AdsOverlay.h"

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"
#include "engine/platform/LocalAdNetwork.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/AdsController.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace vr {

namespace {
constexpr float kFadeIn = 0.25f;
/// How long a closed ad still takes taps while it fades: a tap meant for its close button that comes late,
/// or a touch begun on the ad, must not reach the screen below.
constexpr float kClosingGuard = 0.4f;
/// Above every popup.
constexpr int COVER_PRIORITY = BackHandler::POPUP_PRIORITY * 100;
} // namespace

void AdsOverlay::Register(eng::Registry& r) {
    r.Add<AdsOverlay>("AdsOverlay")
        .Field("_bannerCanvas", &AdsOverlay::_bannerCanvas)
        .Field("_bannerRaycaster", &AdsOverlay::_bannerRaycaster)
        .Field("_fullscreenCanvas", &AdsOverlay::_fullscreenCanvas)
        .Field("_fullscreenRaycaster", &AdsOverlay::_fullscreenRaycaster)
        .Field("_fullscreenGroup", &AdsOverlay::_fullscreenGroup)
        .Field("_interstitialView", &AdsOverlay::_interstitialView)
        .Field("_rewardedView", &AdsOverlay::_rewardedView)
        .Field("_countdown", &AdsOverlay::_countdown)
        .Field("_progress", &AdsOverlay::_progress)
        .Field("_closeButton", &AdsOverlay::_closeButton)
        .Field("interstitialSeconds", &AdsOverlay::interstitialSeconds)
        .Field("rewardedSeconds", &AdsOverlay::rewardedSeconds)
        .Method("CloseAd", &AdsOverlay::CloseAd);
}

eng::LocalAdNetwork* AdsOverlay::Network() const {
    AdsController* ads = AdsController::Instance();
    return ads ? dynamic_cast<eng::LocalAdNetwork*>(ads->Network()) : nullptr;
}

void AdsOverlay::OnDisable() {
    // Detaches only if this overlay attached itself. OnDestroy runs this again, and the cleared
    // flag then makes the second call do nothing.
    if (eng::LocalAdNetwork* network = Network(); network && _attached) network->SetPresenterAttached(false);
    _attached = false;
}

void AdsOverlay::OnDestroy() {
    OnDisable();
}

void AdsOverlay::Update() {
    eng::LocalAdNetwork* network = Network();
    if (!network) return;
    // Attaching waits here until a network exists. After OnDisable has cleared the flag, the next
    // Update attaches again.
    if (!_attached) {
        network->SetPresenterAttached(true);
        _attached = true;
    }
    const bool banner = network->BannerVisible();
    if (auto* c = _bannerCanvas.Get()) c->SetEnabled(banner);
    if (auto* r = _bannerRaycaster.Get()) r->SetEnabled(banner);

    std::optional<eng::AdFamily> presented = network->Presented();
    // Comparing the optionals also catches a direct change from one family to the other: the old
    // ad is ended first, then Begin kills the fade that End has just started.
    if (presented != _showing) {
        if (_showing) End(false);
        if (presented) Begin(*presented);
    }
    if (!_showing) return;
    // Unscaled time keeps the countdown running while the game's time scale is zero.
    _elapsed += eng::Engine::Get().GetClock().UnscaledDeltaTime();
    if (RemainingSeconds() <= 0) {
        // The network is told first: if it still presented the ad on the next frame, Update would
        // begin the same ad again.
        network->ClosePresented(true);
        End(true);
        return;
    }
    ShowCountdown();
}

float AdsOverlay::RemainingSeconds() const {
    if (!_showing) return 0;
    const float total = *_showing == eng::AdFamily::Interstitial ? interstitialSeconds : rewardedSeconds;
    return std::max(0.0f, total - _elapsed);
}

void AdsOverlay::RunOut() {
    // With the full length already elapsed, the next Update finds no time left and ends the ad on
    // the same path as one watched to the end.
    if (_showing) _elapsed = *_showing == eng::AdFamily::Interstitial ? interstitialSeconds : rewardedSeconds;
}

std::optional<int> AdsOverlay::BackPriority() const {
    if (!_showing) return std::nullopt;
    return COVER_PRIORITY;
}

bool AdsOverlay::BannerShown() const {
    auto* c = _bannerCanvas.Get();
    return c && c->Enabled();
}

void AdsOverlay::CloseAd() {
    if (!_showing) return;
    if (eng::LocalAdNetwork* network = Network()) network->ClosePresented(false);
    End(false);
}

void AdsOverlay::Begin(eng::AdFamily family) {
    _showing = family;
    _elapsed = 0;
    if (auto* v = _interstitialView.Get()) v->SetActive(family == eng::AdFamily::Interstitial);
    if (auto* v = _rewardedView.Get()) v->SetActive(family != eng::AdFamily::Interstitial);
    SetFullscreenOn(true);
    if (auto* group = _fullscreenGroup.Get()) {
        eng::tw::Kill(group);
        group->SetAlpha(0);
        eng::tw::Fade(*group, 1.0f, kFadeIn).SetUpdate(true);
    }
    ShowCountdown();
}

void AdsOverlay::End(bool) {
    _showing.reset();
    auto* group = _fullscreenGroup.Get();
    if (!group) {
        SetFullscreenOn(false);
        return;
    }
    eng::tw::Kill(group);
    eng::Ref<AdsOverlay> self(this);
    eng::tw::Fade(*group, 0.0f, kClosingGuard).SetUpdate(true).OnComplete([self] {
        // The overlay may be gone when the fade completes, and a new ad may have begun meanwhile,
        // whose canvas must stay on.
        if (auto* overlay = self.Get(); overlay && !overlay->_showing) overlay->SetFullscreenOn(false);
    });
}

bool AdsOverlay::Closing() const {
    auto* c = _fullscreenCanvas.Get();
    return !_showing && c && c->Enabled();
}

void AdsOverlay::SetFullscreenOn(bool on) {
    if (auto* c = _fullscreenCanvas.Get()) c->SetEnabled(on);
    if (auto* r = _fullscreenRaycaster.Get()) r->SetEnabled(on);
}

void AdsOverlay::ShowCountdown() {
    // Rounded up, so 4.2 seconds left shows 5 and 0 appears only when the time is out.
    if (auto* label = _countdown.Get()) label->SetText(std::to_string(int(std::ceil(RemainingSeconds()))));
    if (auto* bar = _progress.Get()) {
        // A length of zero or less is replaced by 1 to keep the division valid. With 15 seconds, 3
        // elapsed fill the bar to 0.2.
        const float total = rewardedSeconds > 0 ? rewardedSeconds : 1;
        bar->SetFillAmount(std::clamp(_elapsed / total, 0.0f, 1.0f));
    }
}

} // namespace vr
