#pragma once
#include "engine/platform/AdNetwork.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <thread>
#include <utility>
#include <vector>

namespace eng {

/// The desktop stand-in for the mediation service: it "loads" ads on a worker thread (a load takes the
/// load delay and brings an ad with the fill share), keeps what is loaded and shown, and sends every
/// callback from that thread. It draws nothing: the game's presenter shows the banner and the
/// full-screen ad it reports, and tells it when a full-screen ad is closed.
///
/// Time is the seconds handed to Pump, so a manual clock makes loads take game time. Banner callbacks
/// are not sent (the game listens to the three full-screen families only).
class LocalAdNetwork : public AdNetwork {
public:
    explicit LocalAdNetwork(const LocalAdSettings& settings);
    ~LocalAdNetwork() override;
    LocalAdNetwork(const LocalAdNetwork&) = delete;
    LocalAdNetwork& operator=(const LocalAdNetwork&) = delete;

    /// Application keys are 48 hexadecimal characters.
    static bool IsValidAppKey(const std::string& key);

    void DisableLocationPermissionCheck() override;
    void SetListener(AdListener* listener) override;
    void SetTesting(bool testing) override;
    /// Refuses a malformed application key (nothing starts).
    void Initialize(const std::string& appKey, int kinds, bool hasConsent) override;
    bool IsInitialized(int kind) const override;
    bool IsLoaded(int kind) const override;
    /// Loaded, no other full-screen ad up, and for full-screen kinds a presenter attached.
    bool CanShow(int kind) const override;
    bool Show(int kind) override;
    /// Takes the banner off screen; a full-screen ad stays until it is closed.
    void Hide(int kind) override;
    void Destroy(int kind) override;
    void Pump(double now) override;
    void Settle() override;

    // The presenter's side (main thread).
    /// A presenter that draws full-screen ads is there (true) or gone.
    void SetPresenterAttached(bool attached);
    /// The full-screen ad being shown, if any.
    std::optional<AdFamily> Presented() const;
    /// Whether the banner should be on screen now.
    bool BannerVisible() const;
    /// The player closed the full-screen ad; `finished`: it ran to its end.
    void ClosePresented(bool finished);

    /// No callback is due at the pumped time or on its way out.
    bool Idle() const;

    // Settings, changeable at run time (the next load completion uses them).
    void SetFill(double fill);
    void SetLoadDelay(double seconds);
    void SetRetryDelay(double seconds);

    // What the game told the service.
    bool HasConsent() const;
    bool IsTesting() const;
    bool LocationCheckDisabled() const;
    const std::string& AppKey() const { return _appKey; }

private:
    struct Slot {
        bool initialized = false;
        bool destroyed = false;
        bool loaded = false;
        bool loading = false;
    };
    using Job = std::function<std::vector<AdEvent>(double due)>; // runs on the worker under the lock

    /// The slots `kind` names (interstitial, rewarded video, banner).
    std::vector<AdFamily> Families(int kind) const;
    Slot& SlotOf(AdFamily family);
    const Slot& SlotOf(AdFamily family) const;
    bool AllOf(int kind, const std::function<bool(AdFamily, const Slot&)>& test) const;
    bool CanShowLocked(AdFamily family) const;
    void StartLoadLocked(AdFamily family, double at);
    void PostLocked(double due, Job job);
    void Run();

    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::thread _worker;
    bool _stop = false;
    bool _sending = false;
    double _now = 0;
    uint64_t _sequence = 0;
    std::map<std::pair<double, uint64_t>, Job> _jobs;

    LocalAdSettings _settings;
    std::mt19937 _random;
    AdListener* _listener = nullptr;
    std::string _appKey;
    bool _hasConsent = false;
    bool _testing = true;
    bool _locationCheckDisabled = false;
    bool _presenter = false;
    bool _bannerWanted = false;
    std::optional<AdFamily> _presented;
    Slot _interstitial, _rewarded, _banner;
};

} // namespace eng
