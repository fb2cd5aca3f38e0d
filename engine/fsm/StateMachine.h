#pragma once
#include "engine/core/Component.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

struct MethodInfo;

/// The part of a state machine that does not depend on the enumeration: states by index and their methods.
class StateMachineCore {
public:
    /// Binds each name to the owner's registered methods "<name>_Enter" and "<name>_Exit" (either may be
    /// absent). Throws std::invalid_argument when the owner's type is not registered, a name repeats, or a
    /// bound method takes an argument.
    void Bind(Component& owner, std::vector<std::string> names);
    /// Runs the current state's exit, then makes `index` current and runs its enter; nothing if already
    /// current.
    void Change(int index);
    /// -1 before the first change.
    int Current() const { return _current; }
    /// The index of a state name, or -1.
    int IndexOf(std::string_view name) const;
    const std::string& NameOf(int index) const { return _states[size_t(index)].name; }
    int Count() const { return int(_states.size()); }

private:
    struct State {
        std::string name;
        const MethodInfo* enter = nullptr;
        const MethodInfo* exit = nullptr;
    };
    void Call(const MethodInfo* method);
    Ref<Component> _owner;
    std::vector<State> _states;
    int _current = -1;
};

/// Binds the values of an enumeration to a component's "<State>_Enter" / "<State>_Exit" methods.
///
/// The component's type must be registered with those methods (no argument). `ChangeState(s)` runs the
/// current state's exit method, then `s`'s enter method; changing to the state already current does nothing,
/// so no exit/enter pair runs for it. Before the first change the machine is in no state. Once the component
/// is destroyed, changes still move the state but call nothing.
template <class E> class StateMachine {
public:
    /// Binds the named values: `{{"Idle", E::Idle}, {"Tap", E::Tap}}`.
    void Initialize(Component& owner, std::vector<std::pair<std::string, E>> names) {
        std::vector<std::string> n;
        _values.clear();
        for (auto& [name, value] : names) {
            n.push_back(name);
            _values.push_back(value);
        }
        _core.Bind(owner, std::move(n));
    }
    /// Binds names to the values 0, 1, 2, ... in the order given (the enumeration's declaration order).
    void Initialize(Component& owner, std::vector<std::string> names) {
        _values.clear();
        for (size_t i = 0; i < names.size(); ++i)
            _values.push_back(E(i));
        _core.Bind(owner, std::move(names));
    }

    /// Leaves the current state and enters `next`; nothing if `next` is current or was never bound.
    void ChangeState(E next) {
        for (size_t i = 0; i < _values.size(); ++i)
            if (_values[i] == next) return _core.Change(int(i));
    }
    /// The current state; empty before the first change.
    std::optional<E> State() const {
        if (_core.Current() < 0) return std::nullopt;
        return _values[size_t(_core.Current())];
    }
    /// The name of the current state; empty before the first change.
    std::string StateName() const {
        return _core.Current() < 0 ? std::string() : _core.NameOf(_core.Current());
    }
    /// The value bound to `name`, if any.
    std::optional<E> GetStateByName(std::string_view name) const {
        int i = _core.IndexOf(name);
        if (i < 0) return std::nullopt;
        return _values[size_t(i)];
    }

private:
    StateMachineCore _core;
    std::vector<E> _values;
};

} // namespace eng
