#pragma once
#include <memory>
#include <string>

namespace eng {

/// Ad kinds as the mediation service's bit codes; calls take them as they are and may combine them.
struct AdKind {
    static constexpr int INTERSTITIAL = 3;
    static constexpr int BANNER = 4;
    static constexpr int BANNER_BOTTOM = 8;
    static constexpr int REWARDED_VIDEO = 128;
    /// The non-skippable video shares the rewarded video's code.
    static constexpr int NON_SKIPPABLE_VIDEO = 128;
    /// Interstitial, banner and rewarded video: every kind the game uses.
    static constexpr int ALL = 135;
};

/// Which family of ads a callback is about.
enum class AdFamily { Interstitial, RewardedVideo, NonSkippableVideo, Banner };

/// What happened to an ad.
enum class AdEventType { Loaded, FailedToLoad, Shown, ShowFailed, Clicked, Finished, Closed, Expired };

/// One callback of an ad network, as a value that can cross threads.
struct AdEvent {
    AdFamily family = AdFamily::Interstitial;
    AdEventType type = AdEventType::Loaded;
    bool finished = false; ///< Closed: the ad ran to its end
    bool precache = false; ///< Loaded: a cheaper ad cached while a better one loads
    double amount = 0;     ///< Finished (rewarded video): the reward the service reports
    std::string currency;  ///< Finished (rewarded video): the reward's currency name
};

/// Receives an ad network's callbacks; a network may call it from any thread.
class AdListener {
public:
    virtual ~AdListener() = default;
    virtual void OnAdEvent(const AdEvent& event) = 0;
};

/// The advertising mediation service as the game uses it. The desktop build runs LocalAdNetwork, whose
/// ads the game draws itself; a phone build puts the real service behind the same calls.
///
/// Every call is made on the main thread; callbacks arrive on the network's own threads.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    /// Called first, before Initialize.
    virtual void DisableLocationPermissionCheck() = 0;
    /// Where the interstitial, rewarded-video and non-skippable-video callbacks go (kept, not owned;
    /// it must outlive the network).
    virtual void SetListener(AdListener* listener) = 0;
    /// Test ads (true) or live ones (false).
    virtual void SetTesting(bool testing) = 0;
    /// Starts the service for `kinds` with the game's application key and the player's consent decision.
    virtual void Initialize(const std::string& appKey, int kinds, bool hasConsent) = 0;

    virtual bool IsInitialized(int kind) const = 0;
    virtual bool IsLoaded(int kind) const = 0;
    /// Loaded, and the service's own placement rules allow showing it now.
    virtual bool CanShow(int kind) const = 0;
    /// Shows an ad of `kind`; false when there is none to show.
    virtual bool Show(int kind) = 0;
    virtual void Hide(int kind) = 0;
    /// Drops every ad of `kind` and loads no more of them in this run.
    virtual void Destroy(int kind) = 0;

    /// Called once a frame on the main thread with the seconds of real time since start; a service that
    /// keeps its own time ignores it.
    virtual void Pump(double now) { (void)now; }
    /// Waits until every callback due by the last Pump has been handed to the listener (scripted runs that
    /// must take the same frames on any machine); a real service returns at once.
    virtual void Settle() {}
};

/// Settings of the desktop stand-in network (a real service ignores them).
struct LocalAdSettings {
    double fill = 1.0;        ///< share of loads that bring an ad, 0..1
    double loadDelay = 2.0;   ///< seconds a load takes
    double retryDelay = 10.0; ///< seconds before a failed load is tried again
    unsigned seed = 0;        ///< seeds the fill draw
};

/// The network this platform uses.
std::unique_ptr<AdNetwork> CreateAdNetwork(const LocalAdSettings& settings);

} // namespace eng
