/*
 * Steps coroutines on behalf of components, with one shared state per started routine. Start runs
 * the first step at once; a wait then parks the leaf frame and a ready test in the state, and
 * Update tests and resumes it on later frames. Stopping or finishing flags the state and frees its
 * frames once no step is running. Compact drops such entries afterwards, but not during Update,
 * which walks the list by index. Handles hold weak references, so they report not running once the
 * state is gone.
 */
#include "engine/coro/RoutineScheduler.h"

#include "engine/app/Engine.h"
#include "engine/coro/RoutineState.h"
#include "engine/time/Clock.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace eng {

namespace {

bool OwnerLive(const Component* c) {
    return c && !c->IsDestroying() && !c->GetGameObject().IsDestroying() &&
           c->GetGameObject().ActiveInHierarchy();
}

std::string Where(const detail::RoutineState& s) {
    Component* c = s.owner.Get();
    return c ? "'" + c->GetGameObject().Path() + "'" : "a destroyed object";
}

void Report(const detail::RoutineState& s, std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "routine on %s stopped by an exception: %s\n", Where(s).c_str(), e.what());
    } catch (...) {
        std::fprintf(stderr, "routine on %s stopped by an unknown exception\n", Where(s).c_str());
    }
}

} // namespace

bool RoutineHandle::IsRunning() const {
    auto s = _state.lock();
    return s && !s->finished && !s->stopped;
}

RoutineScheduler::RoutineScheduler(Clock& clock) : _clock(clock) {}

RoutineScheduler::~RoutineScheduler() {
    Clear();
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    if (!OwnerLive(&owner)) {
        // Release gave up ownership, so the frame of a refused routine must be destroyed here.
        h.destroy();
        std::fprintf(stderr, "routine not started: '%s' is inactive or being destroyed\n",
                     owner.GetGameObject().Path().c_str());
        return {};
    }
    auto s = std::make_shared<detail::RoutineState>();
    s->owner = &owner;
    s->root = h;
    s->leaf = h;
    h.promise().state = s.get();
    // Listed before its first step, so a StopAll made within that step finds it.
    _routines.push_back(s);
    Resume(*s);
    Compact();
    return RoutineHandle(s);
}

void RoutineScheduler::Resume(detail::RoutineState& s) {
    // Cleared before resuming, because the step may park a new test here that a later reset would
    // wipe.
    s.ready = nullptr;
    s.waitFrame = _clock.FrameCount();
    s.running = true;
    s.leaf.resume();
    s.running = false;
    // Checks the root, not the leaf: a finished nested routine hands over to its parent, and its
    // error reaches the root only if no routine on the way catches it.
    if (s.root.done()) {
        s.finished = true;
        if (auto error = s.root.promise().error) Report(s, error);
    }
    if (s.finished || s.stopped) s.DestroyFrames();
}

void RoutineScheduler::Halt(detail::RoutineState& s) {
    s.stopped = true;
    if (!s.running) s.DestroyFrames(); // a routine stopping itself is destroyed at its next wait
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    if (auto s = handle._state.lock()) {
        Halt(*s);
        Compact();
    }
}

void RoutineScheduler::StopAll(const Component& owner) {
    for (size_t i = 0; i < _routines.size(); ++i) {
        auto s = _routines[i];
        if (s->owner.Get() == &owner) Halt(*s);
    }
    Compact();
}

void RoutineScheduler::Update() {
    ++_updating;
    const uint64_t frame = _clock.FrameCount();
    const size_t count = _routines.size(); // routines started now ran their first step already
    for (size_t i = 0; i < count; ++i) {
        // The copied pointer keeps the state alive, and indexing survives a reallocation, when a
        // resumed step starts another routine.
        std::shared_ptr<detail::RoutineState> s = _routines[i];
        if (s->finished || s->stopped) continue;
        if (!OwnerLive(s->owner.Get())) {
            Halt(*s);
            continue;
        }
        // A routine that last ran in frame 10 is first tested in frame 11.
        if (s->waitFrame >= frame) continue;
        bool ready = true;
        try {
            ready = !s->ready || s->ready();
        } catch (...) {
            // A throwing test ends the routine here; the exception is not delivered into the
            // coroutine.
            Report(*s, std::current_exception());
            Halt(*s);
            continue;
        }
        if (ready) Resume(*s);
    }
    --_updating;
    Compact();
}

void RoutineScheduler::Compact() {
    if (_updating) return;
    std::erase_if(_routines, [](const auto& s) { return (s->finished || s->stopped) && !s->running; });
}

int RoutineScheduler::Count(const Component* owner) const {
    return int(std::count_if(_routines.begin(), _routines.end(), [owner](const auto& s) {
        return !s->finished && !s->stopped && (!owner || s->owner.Get() == owner);
    }));
}

void RoutineScheduler::Clear() {
    // Moved out first, so frame destructors that call back in cannot alter the list being walked.
    auto all = std::move(_routines);
    _routines.clear();
    for (auto& s : all)
        Halt(*s);
}

void detail::Park(Routine::Handle h, std::function<bool()> ready) {
    if (RoutineState* s = h.promise().state) {
        s->leaf = h;
        s->ready = std::move(ready);
    }
}

RoutineHandle StartRoutine(Component& owner, Routine routine) {
    return Engine::Get().Routines().Start(owner, std::move(routine));
}

void StopRoutine(const RoutineHandle& handle) {
    Engine::Get().Routines().Stop(handle);
}

void StopAllRoutines(const Component& owner) {
    Engine::Get().Routines().StopAll(owner);
}

Component& RoutineUser::Self() {
    // Casts sideways between two bases of the same object, so it succeeds only when the full class
    // also derives publicly from Component.
    auto* c = dynamic_cast<Component*>(this);
    if (!c) throw std::logic_error("RoutineUser must be mixed into a Component");
    return *c;
}

RoutineHandle RoutineUser::StartRoutine(Routine routine) {
    return eng::StartRoutine(Self(), std::move(routine));
}

void RoutineUser::StopAllRoutines() {
    eng::StopAllRoutines(Self());
}

} // namespace eng
