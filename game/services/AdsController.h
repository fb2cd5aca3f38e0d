#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/coro/RoutineScheduler.h"
#include "engine/platform/AdNetwork.h"
#include "engine/platform/MainThreadAdListener.h"

#include <functional>
#include <memory>
#include <string>

namespace eng {
class Registry;
class Routine;
} // namespace eng

namespace vr {

class OnLoadingStartedEvent;
class OnLoadingCompletedEvent;
class OnLevelLoadedEvent;
class OnRewardedAdsRequestedEvent;

/// The game's one contact with the ad network: starts it once the consent decision is known, keeps the
/// bottom banner up outside loading transitions, shows an interstitial every fourth room load and plays
/// rewarded videos on request, handing the reward back to whoever asked.
class AdsController : public eng::Component, public eng::RoutineUser {
public:
    /// Room loads between two interstitials.
    static constexpr int LEVELS_PER_INTERSTITIAL = 4;

    static void Register(eng::Registry& r);
    /// The first controller created; empty once it is destroyed.
    static AdsController* Instance();

    /// Asks for the consent decision (its answer starts the network) and reports the ad state. Runs one
    /// frame after start; a headless run has no player to ask, so there it waits for this call unless
    /// `startWhenHeadless` is set.
    void RequestConsent();
    /// Starts the network with the application key, every kind the game uses and the consent decision
    /// (the consent popup calls it through the close handler of its request).
    void Initialize(bool hasConsent);
    /// A rewarded video is initialised, loaded and may be shown now.
    bool IsRewardedAdReady() const;
    /// The player withdrew consent in the settings: every kind is destroyed and hidden (no more ads in
    /// this run) and the consent popup is asked to clear the decision and show its restart notice.
    static void WithdrawConsent();

    void OnGameEvent(const OnLoadingStartedEvent&);
    void OnGameEvent(const OnLoadingCompletedEvent&);
    void OnGameEvent(const OnLevelLoadedEvent&);
    void OnGameEvent(const OnRewardedAdsRequestedEvent& e);
    /// One network callback, on the main thread.
    void OnAdEvent(const eng::AdEvent& e);

    /// Headless runs (tests, scripts) start the ads one frame after start as a run with a player does.
    bool startWhenHeadless = false;

    eng::AdNetwork* Network() const { return _network.get(); }
    int AdLevelsCounter() const { return _adLevelsCounter; }
    /// Full-screen ads whose close reached the game in this run (their reward, if any, given).
    int FullscreenAdsClosed() const { return _fullscreenAdsClosed; }
    /// A full-screen ad's show reached the game and its close has not yet.
    bool FullscreenAdShown() const { return _fullscreenShown; }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    eng::Routine StartUp();
    void GiveReward();

    int _adLevelsCounter = 0;
    std::function<void()> _onRewardReveivedCallbackHandler;
    std::string _appKey;
    bool _fullscreenShown = false;
    bool _consentRequested = false;
    int _fullscreenAdsClosed = 0;
    bool _isInstance = false;
    // The listener outlives the network, whose worker calls it until the network is gone.
    std::unique_ptr<eng::MainThreadAdListener> _listener;
    std::unique_ptr<eng::AdNetwork> _network;
};

} // namespace vr
