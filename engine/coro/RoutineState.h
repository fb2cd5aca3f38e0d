#pragma once
#include "engine/core/Component.h"
#include "engine/coro/Routine.h"

#include <cstdint>
#include <functional>

namespace eng::detail {

/// One started routine: its owner, its frames, the innermost frame to resume and what it waits for.
struct RoutineState {
    Ref<Component> owner;
    Routine::Handle root;
    std::coroutine_handle<> leaf;
    std::function<bool()> ready; // empty: ready on the next frame
    uint64_t waitFrame = 0;      // never resumed in the frame it began waiting
    bool running = false;
    bool finished = false;
    bool stopped = false;

    RoutineState() = default;
    RoutineState(const RoutineState&) = delete;
    RoutineState& operator=(const RoutineState&) = delete;
    ~RoutineState() { DestroyFrames(); }
    void DestroyFrames() {
        if (root) root.destroy();
        root = {};
        leaf = {};
    }
};

/// Suspends the routine of `h` until `ready` holds (checked once per frame from the next frame on).
void Park(Routine::Handle h, std::function<bool()> ready);

} // namespace eng::detail
