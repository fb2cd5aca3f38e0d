/*
 * Runs a state machine's enter and exit methods through the type registry, with states known only
 * by index. Bind builds the state list, Change moves between indices and Call invokes whichever
 * methods were found. Bind has to come first, because with no states bound Change rejects every
 * index.
 */
#include "engine/fsm/StateMachine.h"

#include "engine/data/Registry.h"

#include <stdexcept>

namespace eng {

void StateMachineCore::Bind(Component& owner, std::vector<std::string> names) {
    const TypeInfo* type = owner.Type();
    if (!type) throw std::invalid_argument("state machine: the owner's component type is not registered");
    // Filled aside and stored only once every name has passed, so a throw leaves an earlier
    // binding untouched.
    std::vector<State> states;
    for (std::string& name : names) {
        for (const State& s : states)
            if (s.name == name)
                throw std::invalid_argument("state machine: state '" + name + "' is named twice");
        State s;
        s.enter = type->FindMethod(name + "_Enter");
        s.exit = type->FindMethod(name + "_Exit");
        for (const MethodInfo* m : {s.enter, s.exit})
            if (m && m->argKind != MethodArg::Kind::None)
                throw std::invalid_argument("state machine: " + type->name + "." + m->name +
                                            " must take no argument");
        s.name = std::move(name);
        states.push_back(std::move(s));
    }
    _owner = &owner;
    _states = std::move(states);
    _current = -1;
}

void StateMachineCore::Change(int index) {
    if (index == _current || index < 0 || index >= Count()) return;
    int previous = _current;
    if (previous >= 0) {
        Call(_states[size_t(previous)].exit);
        // The exit step changed the state itself: that change stands.
        if (_current != previous) return;
    }
    // Moved before enter runs, so an enter method may call Change itself: going to 1, whose enter
    // asks for 2, exits 1 and ends in 2.
    _current = index;
    Call(_states[size_t(index)].enter);
}

int StateMachineCore::IndexOf(std::string_view name) const {
    for (size_t i = 0; i < _states.size(); ++i)
        if (_states[i].name == name) return int(i);
    return -1;
}

void StateMachineCore::Call(const MethodInfo* method) {
    if (method && _owner) method->invoke(*_owner.Get(), MethodArg{});
}

} // namespace eng
