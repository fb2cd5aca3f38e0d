/*
 * Copies each ad event into a closure on the main-thread queue. The closure shares ownership of
 * the handler's state, so one that outlives the listener finds `alive` false and skips the
 * handler.
 */
#include "engine/platform/MainThreadAdListener.h"

#include "engine/platform/MainThreadQueue.h"

namespace eng {

MainThreadAdListener::MainThreadAdListener(MainThreadQueue& queue, Handler handler)
    : _queue(queue), _shared(std::make_shared<Shared>()) {
    _shared->handler = std::move(handler);
}

MainThreadAdListener::~MainThreadAdListener() {
    _shared->alive = false;
}

void MainThreadAdListener::OnAdEvent(const AdEvent& event) {
    std::shared_ptr<Shared> shared = _shared;
    _queue.Post([shared, event] {
        if (shared->alive && shared->handler) shared->handler(event);
    });
}

} // namespace eng
