/*
 * Stands between the game's events and the ad network. Awake creates the network and its listener,
 * but the network is initialized only when the consent request raised by RequestConsent is
 * answered. After that, level events show or hide the banner and bring up interstitials, and
 * reward requests show a video. The network's answers come back through OnAdEvent, which reports
 * fullscreen ads to GameManager, tells listeners whether a video is ready and pays out the reward.
 * Loaded levels are counted in `_adLevelsCounter`, which a fullscreen ad sets back to zero.
 */
#include "game/services/AdsController.h"

#include "engine/app/Engine.h"
#include "engine/coro/Routine.h"
#include "engine/coro/Waits.h"
#include "engine/data/Registry.h"
#include "game/services/ServicesSettings.h"
#include "game/shell/Events.h"
#include "game/shell/GameManager.h"

namespace vr {

namespace {
eng::Ref<AdsController> gAdsController;

bool IsFullscreen(eng::AdFamily f) {
    return f != eng::AdFamily::Banner;
}
} // namespace

void AdsController::Register(eng::Registry& r) {
    r.Add<AdsController>("AdsController")
        .Field("startWhenHeadless", &AdsController::startWhenHeadless)
        .Method("RequestConsent", &AdsController::RequestConsent);
}

AdsController* AdsController::Instance() {
    return gAdsController.Get();
}

void AdsController::Awake() {
    // The first component to wake becomes the instance. A later one still builds its own network
    // and listener, but leaves the queue's hook and the global reference alone.
    if (!gAdsController) {
        gAdsController = this;
        _isInstance = true;
    }
    ServicesSettings settings = ServicesSettings::Load();
    _appKey = settings.adsAppKey;
    eng::Ref<AdsController> self(this);
    _listener = std::make_unique<eng::MainThreadAdListener>(eng::Engine::Get().Queue(),
                                                            [self](const eng::AdEvent& e) {
                                                                if (auto* c = self.Get()) c->OnAdEvent(e);
                                                            });
    _network = eng::CreateAdNetwork(settings.localAds);
    // Scripted runs: the stand-in's callbacks due by now are posted before each frame takes its hand-overs,
    // so they land in the same frame on any machine.
    if (_isInstance && eng::Engine::Get().Options().waitForWorkers)
        eng::Engine::Get().Queue().SetBeforeRun([self] {
            if (auto* c = self.Get(); c && c->_network) c->_network->Settle();
        });
}

void AdsController::Start() {
    StartRoutine(StartUp());
}

eng::Routine AdsController::StartUp() {
    co_await eng::NextFrame();
    _adLevelsCounter = 0;
    // Headless runs ask for consent only if `startWhenHeadless` is set; otherwise the network
    // stays uninitialized until something calls RequestConsent.
    if (!eng::Engine::Get().Options().headless || startWhenHeadless) RequestConsent();
}

void AdsController::RequestConsent() {
    // Consent is requested once per component, so a repeated call neither asks again nor
    // initializes the network twice.
    if (_consentRequested) return;
    _consentRequested = true;
    eng::Ref<AdsController> self(this);
    OnGDPRRequestedEvent::Trigger([self](bool hasConsent) {
        if (auto* c = self.Get()) c->Initialize(hasConsent);
    });
    // Sent without waiting for the answer to the request, so listeners get a first state right
    // away.
    OnAdStateChanged::Trigger(IsRewardedAdReady());
}

void AdsController::OnEnable() {
    Listen<OnLoadingStartedEvent, OnLoadingCompletedEvent, OnRewardedAdsRequestedEvent, OnLevelLoadedEvent>(
        this);
}

void AdsController::OnDisable() {
    StopListening<OnLoadingStartedEvent, OnLoadingCompletedEvent, OnRewardedAdsRequestedEvent,
                  OnLevelLoadedEvent>(this);
}

void AdsController::Update() {
    if (!_network) return;
    eng::Engine& engine = eng::Engine::Get();
    _network->Pump(engine.GetClock().RealTimeSinceStartup());
    // Scripted runs: what came due by now is done before anyone in this frame asks the network.
    if (engine.Options().waitForWorkers) _network->Settle();
}

void AdsController::OnDestroy() {
    // Only the instance installed the hook, so only the instance removes it.
    if (_isInstance && eng::Engine::Get().Options().waitForWorkers)
        eng::Engine::Get().Queue().SetBeforeRun(nullptr);
    // The network was given a raw pointer to the listener, so it has to go first.
    _network.reset();
    _listener.reset();
    // Whoever reacted to OnFullscreenAdShown still gets the matching OnFullscreenAdHidden when
    // this component goes away with an ad on screen.
    if (_fullscreenShown) {
        _fullscreenShown = false;
        GameManager::OnFullscreenAdHidden.Invoke();
    }
    if (_isInstance && gAdsController == this) gAdsController.Reset();
}

void AdsController::Initialize(bool hasConsent) {
    if (!_network) return;
    _network->DisableLocationPermissionCheck();
    // Set before Initialize, so events raised during initialization already have a receiver.
    _network->SetListener(_listener.get());
    _network->SetTesting(false);
    _network->Initialize(_appKey, eng::AdKind::ALL, hasConsent);
}

bool AdsController::IsRewardedAdReady() const {
    if (!_network) return false;
    const int kind = eng::AdKind::REWARDED_VIDEO;
    return _network->IsInitialized(kind) && _network->IsLoaded(kind) && _network->CanShow(kind);
}

void AdsController::WithdrawConsent() {
    if (AdsController* ads = Instance(); ads && ads->_network) {
        ads->_network->Destroy(eng::AdKind::ALL);
        ads->_network->Hide(eng::AdKind::ALL);
        OnAdStateChanged::Trigger(ads->IsRewardedAdReady());
    }
    // Raised even when there is no instance or network, so the stored consent can be reset in
    // either case.
    OnGDPRResetConsentEvent::Trigger();
}

void AdsController::OnGameEvent(const OnLoadingStartedEvent&) {
    if (_network) _network->Hide(eng::AdKind::BANNER_BOTTOM);
}

void AdsController::OnGameEvent(const OnLoadingCompletedEvent&) {
    if (_network) _network->Show(eng::AdKind::BANNER_BOTTOM);
}

void AdsController::OnGameEvent(const OnLevelLoadedEvent&) {
    ++_adLevelsCounter;
    // While no interstitial can be shown the counter keeps its value, so the next loaded level
    // tries again instead of waiting for a whole new round.
    if (_adLevelsCounter < LEVELS_PER_INTERSTITIAL || !_network) return;
    const int kind = eng::AdKind::INTERSTITIAL;
    if (!_network->IsLoaded(kind) || !_network->CanShow(kind)) return;
    _adLevelsCounter = 0;
    _network->Show(kind);
}

void AdsController::OnGameEvent(const OnRewardedAdsRequestedEvent& e) {
    // The event is copied into the handler because the reward comes long after this call returns.
    // A newer request replaces the previous handler.
    _onRewardReveivedCallbackHandler = [e] { e.OnRewardReceivedHandler(); };
    const int kind = eng::AdKind::REWARDED_VIDEO;
    if (!_network || !_network->IsLoaded(kind) || !_network->CanShow(kind)) return;
    _adLevelsCounter = 0;
    _network->Show(kind);
}

void AdsController::OnAdEvent(const eng::AdEvent& e) {
    switch (e.type) {
    case eng::AdEventType::Loaded:
    case eng::AdEventType::FailedToLoad:
        // Banner loads are skipped, as they cannot change whether a rewarded video is ready.
        if (IsFullscreen(e.family)) OnAdStateChanged::Trigger(IsRewardedAdReady());
        break;
    case eng::AdEventType::Shown:
        if (!IsFullscreen(e.family)) break;
        _adLevelsCounter = 0;
        // The flag pairs the notifications: a second Shown before a Closed does not invoke
        // OnFullscreenAdShown again.
        if (!_fullscreenShown) {
            _fullscreenShown = true;
            GameManager::OnFullscreenAdShown.Invoke();
        }
        // A video on screen is no longer waiting to be shown: the buttons that need one wait for the next.
        OnAdStateChanged::Trigger(IsRewardedAdReady());
        break;
    case eng::AdEventType::Closed:
        if (!IsFullscreen(e.family)) break;
        _adLevelsCounter = 0;
        if (_fullscreenShown) {
            _fullscreenShown = false;
            GameManager::OnFullscreenAdHidden.Invoke();
        }
        // The reward runs after OnFullscreenAdHidden, so the game has already been told that the
        // ad is gone. A video closed before its end has `finished` false and pays nothing.
        if (e.family == eng::AdFamily::RewardedVideo && e.finished) GiveReward();
        ++_fullscreenAdsClosed;
        break;
    default:
        break;
    }
}

void AdsController::GiveReward() {
    // A copy runs, so a reward that asks for the next video may replace the slot meanwhile.
    std::function<void()> reward = _onRewardReveivedCallbackHandler;
    // The slot is empty if a video finishes without any request having been made, and calling an
    // empty std::function would throw.
    if (!reward) return;
    try {
        reward();
    } catch (...) {
        // A failing requester must not break the ads front end.
    }
}

} // namespace vr
