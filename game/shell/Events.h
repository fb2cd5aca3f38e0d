#pragma once
#include "engine/app/Engine.h"

#include <functional>
#include <string>
#include <vector>

namespace vr {

class LevelsPack;

/// Publishes a record on the game's event bus (for records built by hand, such as ShakeSceneEvent).
template <class T> void Publish(const T& record) {
    eng::Engine::Get().Bus().Publish(record);
}

/// Registers `self` for every record type listed; `self->OnGameEvent(const T&)` receives each one.
/// Components listen in OnEnable and stop in OnDisable, in the same order.
template <class... Records, class Self> void Listen(Self* self) {
    (eng::Engine::Get().Bus().Subscribe<Records>(self, [self](const Records& r) { self->OnGameEvent(r); }),
     ...);
}
template <class... Records, class Self> void StopListening(Self* self) {
    if (!eng::Engine::Exists()) return;
    (eng::Engine::Get().Bus().Unsubscribe<Records>(self), ...);
}

/// A room was asked for: its pack, its zero-based index in the pack and its template path.
class OnLevelRequestedEvent {
public:
    LevelsPack* GetLevelsPack() const { return _pack; }
    int Index() const { return _index; }
    const std::string& TemplatePath() const { return _templatePath; }
    static void Trigger(LevelsPack* pack, int index, std::string templatePath) {
        OnLevelRequestedEvent e;
        e._pack = pack;
        e._index = index;
        e._templatePath = std::move(templatePath);
        Publish(e);
    }

private:
    LevelsPack* _pack = nullptr;
    int _index = 0;
    std::string _templatePath;
};

/// A room was just placed under the rooms container.
class OnLevelLoadedEvent {
public:
    LevelsPack* GetLevelsPack() const { return _pack; }
    static void Trigger(LevelsPack* pack) {
        OnLevelLoadedEvent e;
        e._pack = pack;
        Publish(e);
    }

private:
    LevelsPack* _pack = nullptr;
};

/// Shows the room list of a pack.
class OnChooseLevelRequestedEvent {
public:
    LevelsPack* GetLevelsPack() const { return _pack; }
    static void Trigger(LevelsPack* pack) {
        OnChooseLevelRequestedEvent e;
        e._pack = pack;
        Publish(e);
    }

private:
    LevelsPack* _pack = nullptr;
};

/// Offers a pack in its popup.
class OnLevelsPackPopupRequestedEvent {
public:
    LevelsPack* GetLevelsPack() const { return _pack; }
    static void Trigger(LevelsPack* pack) {
        OnLevelsPackPopupRequestedEvent e;
        e._pack = pack;
        Publish(e);
    }

private:
    LevelsPack* _pack = nullptr;
};

/// An already translated message for the error popup.
class OnErrorEvent {
public:
    const std::string& Message() const { return _message; }
    static void Trigger(std::string message) {
        OnErrorEvent e;
        e._message = std::move(message);
        Publish(e);
    }

private:
    std::string _message;
};

/// Asks for a rewarded video; the handlers run once the player has earned the reward.
class OnRewardedAdsRequestedEvent {
public:
    /// Calls every handler (a multicast callable).
    void OnRewardReceivedHandler() const {
        for (auto& h : _handlers)
            if (h) h();
    }
    void AddHandler(std::function<void()> h) { _handlers.push_back(std::move(h)); }
    void ClearHandlers() { _handlers.clear(); }
    static void Trigger(std::function<void()> handler) {
        OnRewardedAdsRequestedEvent e;
        e._handlers.push_back(std::move(handler));
        Publish(e);
    }

private:
    std::vector<std::function<void()>> _handlers;
};

/// Whether a rewarded video can be shown now.
class OnAdStateChanged {
public:
    bool IsRewardedAdReady() const { return _ready; }
    static void Trigger(bool ready) {
        OnAdStateChanged e;
        e._ready = ready;
        Publish(e);
    }

private:
    bool _ready = false;
};

/// Asks for the consent decision; the handlers receive it (true: consent given).
class OnGDPRRequestedEvent {
public:
    void OnCloseHandler(bool consent) const {
        for (auto& h : _handlers)
            if (h) h(consent);
    }
    void AddHandler(std::function<void(bool)> h) { _handlers.push_back(std::move(h)); }
    static void Trigger(std::function<void(bool)> handler) {
        OnGDPRRequestedEvent e;
        e._handlers.push_back(std::move(handler));
        Publish(e);
    }

private:
    std::vector<std::function<void(bool)>> _handlers;
};

/// Shakes the scene container after a delay; rooms build it with the delay and publish it.
class ShakeSceneEvent {
public:
    explicit ShakeSceneEvent(float delay = 0) : _delay(delay) {}
    float Delay() const { return _delay; }

private:
    float _delay;
};

/// A record without fields: a pure signal with a Trigger that publishes it.
template <class Tag> class SignalEvent {
public:
    static void Trigger() { Publish(Tag{}); }
};

/// The loading screen should fade in (first step of the load and unload sequences).
struct OnLoadingStartedEvent : SignalEvent<OnLoadingStartedEvent> {};
/// The loading screen should fade out (last step of the load and unload sequences).
struct OnLoadingCompletedEvent : SignalEvent<OnLoadingCompletedEvent> {};
/// The current room's exit opened.
struct OnLevelCompletedEvent : SignalEvent<OnLevelCompletedEvent> {};
/// The player leaves the room for the menu.
struct OnLevelLeftEvent : SignalEvent<OnLevelLeftEvent> {};
/// The room is gone and the menu is back.
struct OnLevelsUnloadedEvent : SignalEvent<OnLevelsUnloadedEvent> {};
struct OnLevelRestartRequestedEvent : SignalEvent<OnLevelRestartRequestedEvent> {};
struct OnLevelSkipRequestedEvent : SignalEvent<OnLevelSkipRequestedEvent> {};
struct OnPauseRequestedEvent : SignalEvent<OnPauseRequestedEvent> {};
struct OnSettingsRequestedEvent : SignalEvent<OnSettingsRequestedEvent> {};
struct OnRateRequestedEvent : SignalEvent<OnRateRequestedEvent> {};
/// The hint button found no hint to show.
struct OnNoHelpFoundEvent : SignalEvent<OnNoHelpFoundEvent> {};
struct OnGDPRResetConsentEvent : SignalEvent<OnGDPRResetConsentEvent> {};
/// Kept for completeness: nothing publishes or receives it.
struct OnGamePausedEvent : SignalEvent<OnGamePausedEvent> {};
/// Kept for completeness: nothing publishes or receives it.
struct OnLevelPackCompletedEvent : SignalEvent<OnLevelPackCompletedEvent> {};

} // namespace vr
