#pragma once
#include "engine/platform/AdNetwork.h"

#include <atomic>
#include <functional>
#include <memory>

namespace eng {

class MainThreadQueue;

/// Brings an ad network's callbacks to the main loop: each event is queued from the network's thread and
/// handed to the handler at the start of a later frame. Events still queued when the listener is
/// destroyed are dropped.
class MainThreadAdListener : public AdListener {
public:
    using Handler = std::function<void(const AdEvent&)>;

    MainThreadAdListener(MainThreadQueue& queue, Handler handler);
    ~MainThreadAdListener() override;
    MainThreadAdListener(const MainThreadAdListener&) = delete;
    MainThreadAdListener& operator=(const MainThreadAdListener&) = delete;

    void OnAdEvent(const AdEvent& event) override;

private:
    struct Shared {
        std::atomic<bool> alive{true};
        Handler handler; // called on the main thread only
    };
    MainThreadQueue& _queue;
    std::shared_ptr<Shared> _shared;
};

} // namespace eng
