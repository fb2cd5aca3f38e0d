#pragma once
#include "engine/coro/Routine.h"

#include <memory>
#include <vector>

namespace eng {

class Component;
class Clock;
namespace detail {
struct RoutineState;
}

/// A weak handle to a started routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    /// Still has steps to run (not finished, not stopped).
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }

private:
    friend class RoutineScheduler;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineState> s) : _state(std::move(s)) {}
    std::weak_ptr<detail::RoutineState> _state;
};

/// Runs the routines of every component, resumed once per frame after the animators; owned by the engine
/// (Engine::Get().Routines()). A routine stops for good when its owner is destroyed or its object goes
/// inactive; an exception inside one is reported on stderr and stops only that routine.
class RoutineScheduler {
public:
    explicit RoutineScheduler(Clock& clock);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    /// Starts `routine` on `owner`, running its first step at once (up to its first wait).
    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(const RoutineHandle& handle);
    void StopAll(const Component& owner);
    /// Resumes every routine whose wait is over; called once per frame.
    void Update();
    /// Number of routines still running, of `owner` or of everyone.
    int Count(const Component* owner = nullptr) const;
    /// Destroys every routine without running it further (shutdown).
    void Clear();
    const Clock& GetClock() const { return _clock; }

private:
    void Resume(detail::RoutineState& s);
    void Halt(detail::RoutineState& s);
    void Compact();

    Clock& _clock;
    std::vector<std::shared_ptr<detail::RoutineState>> _routines;
    int _updating = 0;
};

/// Starts `routine` on `owner` (see RoutineScheduler::Start).
RoutineHandle StartRoutine(Component& owner, Routine routine);
void StopRoutine(const RoutineHandle& handle);
void StopAllRoutines(const Component& owner);

/// Mix into a component class to start its routines as members: `class Door : public Component,
/// public RoutineUser` then `StartRoutine(Open());` inside it.
class RoutineUser {
public:
    virtual ~RoutineUser() = default;

protected:
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle) { eng::StopRoutine(handle); }
    void StopAllRoutines();

private:
    Component& Self();
};

} // namespace eng
