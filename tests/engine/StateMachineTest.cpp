/*
 * Checks a state machine that calls its owner's methods by name, "<State>_Enter" and
 * "<State>_Exit", which it finds through the type registry. The probe components write each call
 * to a log, and the tests compare that log with the order expected. An owner's type must be
 * registered before Initialize, and a state must be bound there before ChangeState will accept it.
 * Rig takes care of the registering for the probe types.
 */
#include "engine/fsm/StateMachine.h"

#include "engine/core/Scene.h"
#include "engine/data/Registry.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace eng;

namespace {

enum class Step { Idle, Tap, Drag, Done };

/// Logs its state methods; "Done" has neither method, "Drag" only an exit.
struct FsmProbe : Component {
    std::vector<std::string> log;
    StateMachine<Step> machine;
    void Idle_Enter() { log.push_back("Idle_Enter"); }
    void Idle_Exit() { log.push_back("Idle_Exit"); }
    // The name logged here and in Tap_Exit is the state the machine reports during the call, which
    // shows on which side of the switch each method runs.
    void Tap_Enter() { log.push_back("Tap_Enter:" + machine.StateName()); }
    void Tap_Exit() { log.push_back("Tap_Exit:" + machine.StateName()); }
    void Drag_Exit() { log.push_back("Drag_Exit"); }
    static void Register(Registry& r) {
        r.Add<FsmProbe>("FsmProbe")
            .Method("Idle_Enter", &FsmProbe::Idle_Enter)
            .Method("Idle_Exit", &FsmProbe::Idle_Exit)
            .Method("Tap_Enter", &FsmProbe::Tap_Enter)
            .Method("Tap_Exit", &FsmProbe::Tap_Exit)
            .Method("Drag_Exit", &FsmProbe::Drag_Exit);
    }
};

/// A derived type inherits its base's state methods through the registry.
struct FsmProbeChild : FsmProbe {
    static void Register(Registry& r) { r.Add<FsmProbeChild>("FsmProbeChild").Base<FsmProbe>(); }
};

/// A state method that takes an argument cannot be bound.
struct FsmBadProbe : Component {
    void Idle_Enter(int) {}
    static void Register(Registry& r) {
        r.Add<FsmBadProbe>("FsmBadProbe").Method("Idle_Enter", &FsmBadProbe::Idle_Enter);
    }
};

/// Not registered at all.
struct FsmStranger : Component {};

/// A scene with one object, and the probe types registered (registering again keeps the first declaration).
struct Rig {
    Scene scene;
    // Built from the scene, so it must stay declared after it: members are initialised in that
    // order.
    GameObject* go = scene.CreateObject("Help");
    Rig() {
        FsmProbe::Register(Registry::Instance());
        FsmProbeChild::Register(Registry::Instance());
        FsmBadProbe::Register(Registry::Instance());
    }
};

// A name's position gives its value, so the order must match Step: "Drag" is at index 2, which is
// Step::Drag.
const std::vector<std::string> kNames{"Idle", "Tap", "Drag", "Done"};

} // namespace

TEST(StateMachine, ChangesCallTheOldExitThenTheNewEnter) {
    Rig rig;
    struct Case {
        const char* what;
        std::vector<Step> changes;
        std::vector<std::string> log;
        Step final;
    };
    // In the last row, entering Drag logs nothing because it has no enter method. Leaving it for
    // Done logs "Drag_Exit", Done adds nothing either way, and Idle then logs "Idle_Enter".
    const Case cases[] = {
        {"first change only enters", {Step::Idle}, {"Idle_Enter"}, Step::Idle},
        {"exit then enter, enter sees the new state",
         {Step::Idle, Step::Tap},
         {"Idle_Enter", "Idle_Exit", "Tap_Enter:Tap"},
         Step::Tap},
        {"exit sees the old state", {Step::Tap, Step::Drag}, {"Tap_Enter:Tap", "Tap_Exit:Tap"}, Step::Drag},
        {"the current state again does nothing",
         {Step::Idle, Step::Idle, Step::Idle},
         {"Idle_Enter"},
         Step::Idle},
        {"missing methods are skipped",
         {Step::Drag, Step::Done, Step::Idle},
         {"Drag_Exit", "Idle_Enter"},
         Step::Idle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new probe for each case on the same object, so the log and the machine start empty.
        auto* probe = rig.go->AddComponent<FsmProbe>();
        probe->machine.Initialize(*probe, kNames);
        EXPECT_FALSE(probe->machine.State()) << "no state before the first change";
        for (Step s : c.changes)
            probe->machine.ChangeState(s);
        EXPECT_EQ(probe->log, c.log);
        EXPECT_EQ(probe->machine.State(), c.final);
    }
}

TEST(StateMachine, NamesMapToValuesBothWays) {
    Rig rig;
    auto* probe = rig.go->AddComponent<FsmProbeChild>();
    // Pairs state the values outright, so the order is free and states can be left out; Drag and
    // Done stay unbound here.
    probe->machine.Initialize(*probe, {{"Tap", Step::Tap}, {"Idle", Step::Idle}});
    EXPECT_EQ(probe->machine.GetStateByName("Tap"), Step::Tap);
    EXPECT_EQ(probe->machine.GetStateByName("Idle"), Step::Idle);
    EXPECT_FALSE(probe->machine.GetStateByName("Drag")) << "not bound";
    EXPECT_FALSE(probe->machine.GetStateByName("tap")) << "names are exact";
    probe->machine.ChangeState(Step::Drag);
    EXPECT_FALSE(probe->machine.State()) << "a value that was never bound is ignored";
    // The lookup gives an optional, which may be dereferenced here because "Idle" was found above.
    probe->machine.ChangeState(*probe->machine.GetStateByName("Idle"));
    probe->machine.ChangeState(Step::Tap);
    // The log starts with Idle_Enter because the refused change to Drag left no state to exit.
    std::vector<std::string> want{"Idle_Enter", "Idle_Exit", "Tap_Enter:Tap"};
    EXPECT_EQ(probe->log, want) << "methods come from the registered base";
    EXPECT_EQ(probe->machine.StateName(), "Tap");
}

TEST(StateMachine, BadOwnersAreRefusedAndADestroyedOwnerIsNotCalled) {
    Rig rig;
    StateMachine<Step> machine;
    auto* stranger = rig.go->AddComponent<FsmStranger>();
    EXPECT_THROW(machine.Initialize(*stranger, kNames), std::invalid_argument);
    auto* bad = rig.go->AddComponent<FsmBadProbe>();
    EXPECT_THROW(machine.Initialize(*bad, kNames), std::invalid_argument);
    auto* probe = rig.go->AddComponent<FsmProbe>();
    // The same name twice is refused, as one name could then stand for two values.
    EXPECT_THROW(machine.Initialize(*probe, std::vector<std::string>{"Idle", "Idle"}), std::invalid_argument);

    GameObject* other = rig.scene.CreateObject("Gone");
    auto* doomed = other->AddComponent<FsmProbe>();
    // This machine has already refused two owners, so a failed Initialize must leave it fit for
    // another try.
    machine.Initialize(*doomed, kNames);
    other->Destroy();
    // Destruction is completed here, so from now on doomed must not be used.
    rig.scene.FlushDestroyed();
    // Tap has an enter method on this type, so a machine that still called its owner would touch a
    // dead component. The state changes all the same.
    machine.ChangeState(Step::Tap);
    EXPECT_EQ(machine.State(), Step::Tap);
}
