/*
 * Simulates an ad service with one worker thread and a queue of jobs ordered by due time. Calls
 * from the game change the slots under `_mutex` and post jobs; Pump moves `_now` forward, and the
 * worker runs each job that has come due and passes its events to the listener with the lock
 * released. A slot goes from loading to loaded, Show uses up a fullscreen ad, and ClosePresented
 * starts the next load. Methods ending in Locked expect the caller to hold `_mutex`.
 */
#include "engine/platform/LocalAdNetwork.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>

namespace eng {

namespace {

AdEvent Event(AdFamily family, AdEventType type, bool finished = false) {
    AdEvent e;
    e.family = family;
    e.type = type;
    e.finished = finished;
    return e;
}

bool IsFullscreen(AdFamily f) {
    return f == AdFamily::Interstitial || f == AdFamily::RewardedVideo;
}

} // namespace

std::unique_ptr<AdNetwork> CreateAdNetwork(const LocalAdSettings& settings) {
    return std::make_unique<LocalAdNetwork>(settings);
}

// The thread starts in the body, once every member it uses has been constructed.
LocalAdNetwork::LocalAdNetwork(const LocalAdSettings& settings)
    : _settings(settings), _random(settings.seed) {
    _worker = std::thread([this] { Run(); });
}

// `_stop` is set under the lock so the worker cannot miss it between its check and its wait. The
// join lets a delivery in progress finish, so the listener must still be alive; jobs left in the
// queue are dropped.
LocalAdNetwork::~LocalAdNetwork() {
    {
        std::lock_guard lock(_mutex);
        _stop = true;
    }
    _wake.notify_all();
    _worker.join();
}

bool LocalAdNetwork::IsValidAppKey(const std::string& key) {
    // The cast matters because isxdigit is undefined for negative values, which a plain char can
    // hold.
    return key.size() == 48 && std::all_of(key.begin(), key.end(), [](char c) {
               return std::isxdigit(static_cast<unsigned char>(c));
           });
}

// Either bit of INTERSTITIAL (3) selects that family, and both banner codes give one Banner entry.
// ALL (135 = 128 + 4 + 3) gives all three families; a code with none of these bits gives an empty
// list.
std::vector<AdFamily> LocalAdNetwork::Families(int kind) const {
    std::vector<AdFamily> out;
    if (kind & AdKind::INTERSTITIAL) out.push_back(AdFamily::Interstitial);
    if (kind & (AdKind::BANNER | AdKind::BANNER_BOTTOM)) out.push_back(AdFamily::Banner);
    if (kind & AdKind::REWARDED_VIDEO) out.push_back(AdFamily::RewardedVideo);
    return out;
}

LocalAdNetwork::Slot& LocalAdNetwork::SlotOf(AdFamily family) {
    switch (family) {
    case AdFamily::Interstitial:
        return _interstitial;
    case AdFamily::Banner:
        return _banner;
    // NonSkippableVideo lands here too, sharing the rewarded slot just as the two share one kind
    // code.
    default:
        return _rewarded;
    }
}

const LocalAdNetwork::Slot& LocalAdNetwork::SlotOf(AdFamily family) const {
    return const_cast<LocalAdNetwork*>(this)->SlotOf(family);
}

// A combined kind passes only if each of its families does. The empty case is handled apart
// because all_of is true for an empty range. `test` runs with the lock held, which is why CanShow
// hands it CanShowLocked.
bool LocalAdNetwork::AllOf(int kind, const std::function<bool(AdFamily, const Slot&)>& test) const {
    std::lock_guard lock(_mutex);
    std::vector<AdFamily> families = Families(kind);
    if (families.empty()) return false;
    return std::all_of(families.begin(), families.end(), [&](AdFamily f) { return test(f, SlotOf(f)); });
}

void LocalAdNetwork::DisableLocationPermissionCheck() {
    std::lock_guard lock(_mutex);
    _locationCheckDisabled = true;
}

void LocalAdNetwork::SetListener(AdListener* listener) {
    std::lock_guard lock(_mutex);
    _listener = listener;
}

void LocalAdNetwork::SetTesting(bool testing) {
    std::lock_guard lock(_mutex);
    _testing = testing;
}

void LocalAdNetwork::Initialize(const std::string& appKey, int kinds, bool hasConsent) {
    // A bad key returns before anything changes, so no slot is initialized and nothing loads.
    if (!IsValidAppKey(appKey)) {
        std::fprintf(stderr, "ads: the application key is not 48 hexadecimal characters; ads stay off\n");
        return;
    }
    std::lock_guard lock(_mutex);
    _appKey = appKey;
    _hasConsent = hasConsent;
    for (AdFamily f : Families(kinds)) {
        Slot& slot = SlotOf(f);
        // Calling Initialize again updates the key and consent but leaves running slots alone, and
        // a destroyed family stays destroyed.
        if (slot.initialized || slot.destroyed) continue;
        slot.initialized = true;
        StartLoadLocked(f, _now + _settings.loadDelay);
    }
}

bool LocalAdNetwork::IsInitialized(int kind) const {
    return AllOf(kind, [](AdFamily, const Slot& s) { return s.initialized && !s.destroyed; });
}

bool LocalAdNetwork::IsLoaded(int kind) const {
    return AllOf(kind, [](AdFamily, const Slot& s) { return s.initialized && !s.destroyed && s.loaded; });
}

bool LocalAdNetwork::CanShow(int kind) const {
    return AllOf(kind, [this](AdFamily f, const Slot&) { return CanShowLocked(f); });
}

// Banners may appear beside other ads, while a fullscreen ad needs an attached presenter and no
// other ad being presented.
bool LocalAdNetwork::CanShowLocked(AdFamily family) const {
    const Slot& s = SlotOf(family);
    if (!s.initialized || s.destroyed || !s.loaded) return false;
    if (family == AdFamily::Banner) return true;
    return _presenter && !_presented;
}

// Families are handled in the order Families gives them. With ALL and everything loaded, the
// interstitial takes the screen, the banner is turned on, and the rewarded video then gets
// ShowFailed; the result is still true.
bool LocalAdNetwork::Show(int kind) {
    std::lock_guard lock(_mutex);
    bool shown = false;
    for (AdFamily f : Families(kind)) {
        if (f == AdFamily::Banner) {
            if (!_banner.initialized || _banner.destroyed) continue;
            // The wish is remembered even when no banner is loaded: the call returns false, and
            // the banner becomes visible once its load succeeds.
            _bannerWanted = true;
            shown = shown || _banner.loaded;
            continue;
        }
        if (!CanShowLocked(f)) {
            if (SlotOf(f).initialized)
                PostLocked(_now,
                           [f](double) { return std::vector<AdEvent>{Event(f, AdEventType::ShowFailed)}; });
            continue;
        }
        // A fullscreen ad is used up on showing; its replacement starts loading only in
        // ClosePresented.
        SlotOf(f).loaded = false;
        _presented = f;
        shown = true;
        PostLocked(_now, [f](double) { return std::vector<AdEvent>{Event(f, AdEventType::Shown)}; });
    }
    return shown;
}

// Only banners can be hidden; a fullscreen ad on screen stays until ClosePresented or Destroy.
void LocalAdNetwork::Hide(int kind) {
    std::lock_guard lock(_mutex);
    if (kind & (AdKind::BANNER | AdKind::BANNER_BOTTOM)) _bannerWanted = false;
}

void LocalAdNetwork::Destroy(int kind) {
    bool closePresented = false;
    {
        std::lock_guard lock(_mutex);
        for (AdFamily f : Families(kind)) {
            Slot& slot = SlotOf(f);
            slot.destroyed = true;
            slot.loaded = false;
            // Clearing `loading` turns load and retry jobs still in the queue into no-ops.
            slot.loading = false;
            if (f == AdFamily::Banner) _bannerWanted = false;
            if (_presented == f) closePresented = true;
        }
    }
    // Called after the block above because ClosePresented takes `_mutex` itself. The load it asks
    // for does not start, as the slot is already marked destroyed.
    if (closePresented) ClosePresented(false);
}

void LocalAdNetwork::Pump(double now) {
    {
        std::lock_guard lock(_mutex);
        _now = now;
    }
    _wake.notify_all();
}

void LocalAdNetwork::SetPresenterAttached(bool attached) {
    std::lock_guard lock(_mutex);
    _presenter = attached;
}

std::optional<AdFamily> LocalAdNetwork::Presented() const {
    std::lock_guard lock(_mutex);
    return _presented;
}

bool LocalAdNetwork::BannerVisible() const {
    std::lock_guard lock(_mutex);
    return _bannerWanted && _banner.initialized && !_banner.destroyed && _banner.loaded;
}

// Resetting `_presented` first makes a second call do nothing, so one showing cannot pay its
// reward twice. Finished and Closed come from one job, which keeps the reward ahead of the close.
void LocalAdNetwork::ClosePresented(bool finished) {
    std::lock_guard lock(_mutex);
    if (!_presented) return;
    const AdFamily f = *_presented;
    _presented.reset();
    const bool rewarded = finished && f == AdFamily::RewardedVideo;
    PostLocked(_now, [f, finished, rewarded](double) {
        std::vector<AdEvent> events;
        if (rewarded) {
            AdEvent done = Event(f, AdEventType::Finished);
            done.amount = 1;
            done.currency = "reward";
            events.push_back(done);
        }
        events.push_back(Event(f, AdEventType::Closed, finished));
        return events;
    });
    StartLoadLocked(f, _now + _settings.loadDelay);
}

// Must not be called from inside OnAdEvent: `_sending` stays true until the listener returns, so
// the wait would never end.
void LocalAdNetwork::Settle() {
    while (!Idle())
        std::this_thread::sleep_for(std::chrono::microseconds(50));
}

bool LocalAdNetwork::Idle() const {
    std::lock_guard lock(_mutex);
    // Jobs due later than `_now` do not count as pending. `_sending` covers events already off the
    // queue but not yet delivered.
    return !_sending && (_jobs.empty() || _jobs.begin()->first.first > _now);
}

void LocalAdNetwork::SetFill(double fill) {
    std::lock_guard lock(_mutex);
    _settings.fill = fill;
}

// Affects loads started from now on; jobs already queued keep their due time.
void LocalAdNetwork::SetLoadDelay(double seconds) {
    std::lock_guard lock(_mutex);
    _settings.loadDelay = seconds;
}

void LocalAdNetwork::SetRetryDelay(double seconds) {
    std::lock_guard lock(_mutex);
    _settings.retryDelay = seconds;
}

bool LocalAdNetwork::HasConsent() const {
    std::lock_guard lock(_mutex);
    return _hasConsent;
}

bool LocalAdNetwork::IsTesting() const {
    std::lock_guard lock(_mutex);
    return _testing;
}

bool LocalAdNetwork::LocationCheckDisabled() const {
    std::lock_guard lock(_mutex);
    return _locationCheckDisabled;
}

// `at` is when the load finishes, not when it begins. Later times are counted from the job's due
// time instead of `_now`, so the schedule does not depend on how often Pump runs. With the default
// delays, a load begun at 0 that fails at 2 is retried at 12 and has its next result at 14.
void LocalAdNetwork::StartLoadLocked(AdFamily family, double at) {
    Slot& slot = SlotOf(family);
    if (!slot.initialized || slot.destroyed || slot.loaded || slot.loading) return;
    slot.loading = true;
    PostLocked(at, [this, family](double due) -> std::vector<AdEvent> {
        Slot& s = SlotOf(family);
        if (!s.loading || s.destroyed) return {};
        s.loading = false;
        // The draw lies in [0, 1), so a fill of 1 always brings an ad and 0 never does.
        s.loaded = std::uniform_real_distribution<double>(0.0, 1.0)(_random) < _settings.fill;
        if (!s.loaded) {
            // The next try starts once the retry delay has passed.
            s.loading = true;
            PostLocked(due + _settings.retryDelay, [this, family](double retryAt) -> std::vector<AdEvent> {
                Slot& again = SlotOf(family);
                if (!again.loading || again.destroyed) return {};
                // Must be cleared first, or StartLoadLocked would take the slot for busy and
                // return.
                again.loading = false;
                StartLoadLocked(family, retryAt + _settings.loadDelay);
                return {};
            });
        }
        // Banner loads send no event; their outcome shows only through IsLoaded, Show and
        // BannerVisible.
        if (!IsFullscreen(family)) return {};
        return {Event(family, s.loaded ? AdEventType::Loaded : AdEventType::FailedToLoad)};
    });
}

void LocalAdNetwork::PostLocked(double due, Job job) {
    // The sequence number orders jobs with equal due times as they were posted, so Shown comes
    // before a Closed posted in the same frame.
    _jobs.emplace(std::make_pair(due, _sequence++), std::move(job));
    _wake.notify_all();
}

void LocalAdNetwork::Run() {
    std::unique_lock lock(_mutex);
    while (!_stop) {
        // Checked again after every wake-up, since a notification may come before any job is due.
        // The wait releases the lock meanwhile.
        if (_jobs.empty() || _jobs.begin()->first.first > _now) {
            _wake.wait(lock);
            continue;
        }
        const double due = _jobs.begin()->first.first;
        // Taken off the queue before it runs, because the job may itself post new ones.
        Job job = std::move(_jobs.begin()->second);
        _jobs.erase(_jobs.begin());
        std::vector<AdEvent> events = job(due);
        AdListener* listener = _listener;
        // Set before the lock is released, so Idle cannot see an empty queue while events are
        // still undelivered. Delivering unlocked lets the listener call back into the network.
        _sending = true;
        lock.unlock();
        if (listener)
            for (const AdEvent& e : events)
                listener->OnAdEvent(e);
        lock.lock();
        _sending = false;
    }
}

} // namespace eng
