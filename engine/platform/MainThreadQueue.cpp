/*
 * Collects closures under a mutex and runs them in batches, swapping the pending list with the
 * emptied running one; an exception is logged and the rest of the batch still runs.
 */
#include "engine/platform/MainThreadQueue.h"

#include <cstdio>
#include <exception>

namespace eng {

void MainThreadQueue::Post(std::function<void()> work) {
    if (!work) return;
    std::lock_guard lock(_mutex);
    _pending.push_back(std::move(work));
}

void MainThreadQueue::RunPending() {
    if (_runningNow) return;
    if (_beforeRun) _beforeRun();
    _runningNow = true;
    {
        std::lock_guard lock(_mutex);
        // The lock ends with this block: work that calls Post would otherwise deadlock on it.
        _running.swap(_pending);
    }
    for (auto& work : _running) {
        try {
            work();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "main-thread work failed: %s\n", e.what());
        } catch (...) {
            std::fprintf(stderr, "main-thread work failed\n");
        }
    }
    _running.clear();
    _runningNow = false;
}

size_t MainThreadQueue::PendingCount() const {
    std::lock_guard lock(_mutex);
    return _pending.size();
}

} // namespace eng
