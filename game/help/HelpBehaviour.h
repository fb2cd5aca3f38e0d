#pragma once
#include "engine/core/Component.h"
#include "engine/fsm/StateMachine.h"

#include <string>
#include <vector>

namespace eng {
class Registry;
class Animator;
} // namespace eng

namespace vr {

/// Base of a teaching room's help controller: the animator beside it walks the guide hand through the room's
/// steps; the code gives it the flags only code can know.
///
/// The animator's states carry the names of the room's `States`; at creation the code's state machine enters
/// the animator's current state. Later state changes are the animator's own.
class HelpBehaviour : public eng::Component {
public:
    std::vector<std::string> states;
    eng::Ref<eng::Animator> helpController;

    static void Register(eng::Registry& r);

    void Awake() override;

    /// Binds the room's states and installs the room's hooks.
    virtual void Init() = 0;
    void SetStates(std::vector<std::string> names) { states = std::move(names); }
    /// Sets a flag of the help controller.
    void SetValue(const std::string& name, bool value);
    bool GetValue(const std::string& name) const;
    /// Enters the state the help controller is in now.
    void UpdateSystem();

    /// The state machine's current state name (empty when none matched).
    virtual std::string CurrentState() const = 0;

protected:
    /// Changes the room's state machine to the state of this name (by the enumeration).
    virtual void ChangeStateByName(const std::string& name) = 0;
};

/// The common part of a room's help controller for its `States` enumeration `E`.
template <class E> class HelpBehaviourOf : public HelpBehaviour {
public:
    std::string CurrentState() const override { return _fsm.StateName(); }
    std::optional<E> State() const { return _fsm.State(); }

protected:
    /// Binds `names` (the enumeration's values in declaration order) to this component's methods.
    void InitStates(std::vector<std::string> names) {
        _fsm.Initialize(*this, names);
        SetStates(std::move(names));
    }
    void ChangeStateByName(const std::string& name) override {
        if (auto s = _fsm.GetStateByName(name)) _fsm.ChangeState(*s);
    }

private:
    eng::StateMachine<E> _fsm;
};

} // namespace vr
