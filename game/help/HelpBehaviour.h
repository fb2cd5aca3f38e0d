#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/fsm/StateMachine.h"

#include <string>
#include <vector>

namespace eng {
class Registry;
class Animator;
} // namespace eng

namespace vr {

class Entity;

class Help;

/// Base of a teaching room's help controller: the animator beside it walks the guide hand through the room's
/// steps; the code gives it the flags only code can know.
///
/// The animator's states carry the names of the room's `States`; at creation the code's state machine enters
/// the animator's current state. Later state changes are the animator's own.
///
/// The states' clips show each step with the events ShowTap, ShowDrag, HideHand and HideHandFor, which drive
/// the room's guide hand; their positions are in this object's local space.
class HelpBehaviour : public eng::Component {
public:
    std::vector<std::string> states;
    eng::Ref<eng::Animator> helpController;
    /// The room's guide hand (when not set: the first one under this object).
    eng::Ref<Help> hand;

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

    /// Shows the hand tapping at "x y".
    void ShowTap(const std::string& position);
    /// Shows the hand sliding from "x1 y1" to "x2 y2", written "x1 y1 x2 y2".
    void ShowDrag(const std::string& positions);
    /// Hides the hand until the next ShowTap or ShowDrag.
    void HideHand();
    /// Hides the hand for `seconds`, then shows it again where it was.
    void HideHandFor(float seconds);
    /// Shows the hand tapping the inventory cell that holds the item of this object name, wherever the bar
    /// put it; hides the hand while no cell holds it.
    void ShowTapOnItem(const std::string& itemName);

    /// The state machine's current state name (empty when none matched).
    virtual std::string CurrentState() const = 0;

protected:
    /// Changes the room's state machine to the state of this name (by the enumeration).
    virtual void ChangeStateByName(const std::string& name) = 0;
    /// Shows the hand tapping the cell that holds `item`; hides it while the item is in no cell.
    void ShowTapOnCellOf(const Entity* item);

private:
    /// The hand, shown, with `local` (in this object's space) turned into the hand's own space.
    Help* ShownHand();
    eng::Vec2 ToHand(const Help& h, eng::Vec2 local) const;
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
