/*
 * Checks how an event bus delivers typed records: which listeners hear one, in what order, and
 * what happens when listeners join or leave while a delivery is running. Callbacks append to a
 * log, and comparing that log with the expected lines checks both the order and the number of
 * calls. A listener is known to the bus by an address, so the fixture lends the addresses of its
 * own fields.
 */
#include "engine/bus/EventBus.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace eng;

namespace {

struct Requested {
    int index;
    std::string path;
};
struct Loaded {
    int index;
};
struct Signal {};
struct DerivedSignal : Signal {};

/// A bus and a log that listeners write to.
struct Listeners {
    EventBus bus;
    std::vector<std::string> log;
    int a = 0, b = 0, c = 0; // listener identities
    void Listen(int* who, const std::string& name) {
        // The callback outlives this call, so it keeps its own copy of the name. It also holds
        // this, so the object must stay in place while subscribed.
        bus.Subscribe<Signal>(who, [this, name](const Signal&) { log.push_back(name); });
    }
};

struct EventBusTest : ::testing::Test, Listeners {};

} // namespace

TEST_F(EventBusTest, DeliversTheRecordToListenersOfExactlyItsType) {
    bus.Subscribe<Requested>(
        &a, [&](const Requested& r) { log.push_back("a:" + std::to_string(r.index) + r.path); });
    bus.Subscribe<Loaded>(&a, [&](const Loaded& r) { log.push_back("a:loaded" + std::to_string(r.index)); });
    bus.Subscribe<Requested>(&b, [&](const Requested& r) { log.push_back("b:" + r.path); });
    Listen(&c, "c:signal");

    bus.Publish(Requested{3, "rooms/r4"});
    // Records match by exact type: c listens to the base Signal and still hears nothing, which is
    // why the log below has no c:signal yet.
    bus.Publish(DerivedSignal{});
    EXPECT_EQ(log, (std::vector<std::string>{"a:3rooms/r4", "b:rooms/r4"}));
    bus.Publish(Loaded{2});
    EXPECT_EQ(log.back(), "a:loaded2");
    bus.Publish(Signal{});
    EXPECT_EQ(log.back(), "c:signal");
}

TEST_F(EventBusTest, ListenerRegistersOncePerTypeAndCanLeave) {
    EXPECT_TRUE(bus.Subscribe<Signal>(&a, [&](const Signal&) { log.push_back("first"); }));
    // A second registration for the same address and type is refused and the first callback stays,
    // so one publication logs only "first".
    EXPECT_FALSE(bus.Subscribe<Signal>(&a, [&](const Signal&) { log.push_back("second"); }));
    EXPECT_TRUE(bus.Subscribe<Loaded>(&a, [&](const Loaded&) { log.push_back("loaded"); }));
    bus.Publish(Signal{});
    EXPECT_EQ(log, std::vector<std::string>{"first"});

    EXPECT_TRUE(bus.Unsubscribe<Signal>(&a));
    EXPECT_FALSE(bus.Unsubscribe<Signal>(&a));
    EXPECT_FALSE(bus.Unsubscribe<Requested>(&b)) << "a type nobody listens to";
    bus.Publish(Signal{});
    EXPECT_EQ(log.size(), 1u);
    EXPECT_TRUE(bus.IsSubscribed<Loaded>(&a));
    bus.UnsubscribeAll(&a);
    bus.Publish(Loaded{});
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(bus.ListenerCount<Loaded>(), 0u);
}

TEST_F(EventBusTest, NestedPublishIsDeliveredBeforeTheOuterReturns) {
    int depth = 0;
    bus.Subscribe<Requested>(&a, [&](const Requested& r) {
        log.push_back("requested " + r.path);
        bus.Publish(Loaded{r.index});
        log.push_back("requested done");
    });
    bus.Subscribe<Loaded>(&b, [&](const Loaded& r) {
        log.push_back("loaded " + std::to_string(r.index));
        // Publishes from inside its own callback: depth 1 sends 2, depth 2 sends 3, and at depth 3
        // the condition fails, which ends the recursion.
        if (++depth < 3) bus.Publish(Loaded{r.index + 1});
    });
    bus.Publish(Requested{1, "r"});
    EXPECT_EQ(
        log, (std::vector<std::string>{"requested r", "loaded 1", "loaded 2", "loaded 3", "requested done"}));
}

TEST_F(EventBusTest, ChangesDuringADeliveryAreSafe) {
    struct Case {
        const char* name;
        std::function<void(Listeners&)> duringA; // run by listener a on the first publication
        std::vector<std::string> first, second;
    };
    const Case cases[] = {
        {"a removes b", [](Listeners& t) { t.bus.Unsubscribe<Signal>(&t.b); }, {"a", "c"}, {"a", "c"}},
        {"a removes itself",
         [](Listeners& t) { t.bus.Unsubscribe<Signal>(&t.a); },
         {"a", "b", "c"},
         {"b", "c"}},
        {"a adds a newcomer",
         [](Listeners& t) {
             // The log's address serves as a fourth identity. The newcomer misses the delivery in
             // progress and is heard from the next one on.
             t.bus.Subscribe<Signal>(&t.log, [&t](const Signal&) { t.log.push_back("new"); });
         },
         {"a", "b", "c"},
         {"a", "b", "c", "new"}},
        {"a removes b and adds it back",
         [](Listeners& t) {
             // Coming back counts as joining anew: b misses this delivery and moves to the end of
             // the order, behind c.
             t.bus.Unsubscribe<Signal>(&t.b);
             t.Listen(&t.b, "b");
         },
         {"a", "c"},
         {"a", "c", "b"}},
        {"a leaves every type",
         [](Listeners& t) { t.bus.UnsubscribeAll(&t.a); },
         {"a", "b", "c"},
         {"b", "c"}},
        {"a removes c then publishes again",
         [](Listeners& t) {
             t.bus.Unsubscribe<Signal>(&t.c);
             // The nested delivery logs a and b, then the outer one goes on to b, giving a, a, b,
             // b; c has already left for both.
             t.bus.Publish(Signal{});
         },
         {"a", "a", "b", "b"},
         {"a", "b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Listeners t;
        bool once = true;
        t.bus.Subscribe<Signal>(&t.a, [&](const Signal&) {
            t.log.push_back("a");
            // The flag is cleared before the change runs, because the case that publishes again
            // re-enters this callback and would otherwise recurse without end.
            if (std::exchange(once, false)) c.duringA(t);
        });
        t.Listen(&t.b, "b");
        t.Listen(&t.c, "c");
        t.bus.Publish(Signal{});
        EXPECT_EQ(t.log, c.first);
        t.log.clear();
        t.bus.Publish(Signal{});
        EXPECT_EQ(t.log, c.second);
    }
}

TEST_F(EventBusTest, PublishingWithoutListenersDoesNothing) {
    bus.Publish(Requested{0, ""});
    bus.Subscribe<Signal>(&a, [&](const Signal&) { bus.Subscribe<Loaded>(&b, [](const Loaded&) {}); });
    bus.Publish(Signal{}); // a new record type appears during a delivery
    EXPECT_EQ(bus.ListenerCount<Loaded>(), 1u);
}
