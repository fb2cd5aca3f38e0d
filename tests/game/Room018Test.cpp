#include "RoomFixture.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/interaction/Entity.h"
#include "game/interaction/InventoryController.h"
#include "game/rooms/room002/Level002Carpet.h"
#include "game/rooms/room018/Level018Detonator.h"
#include "game/rooms/room018/Level018Lock.h"
#include "game/shell/Events.h"
#include "game/shell/GameManager.h"
#include "game/shell/LevelsPack.h"
#include "game/shell/room/LevelController.h"

#include <map>

// Its own namespace: the room tests are compiled ten rooms to a unit.
namespace vr::room018_test {
namespace {

const std::string kHouse = "/Main/SceneContainer/Rooms/Room018/House";
const std::string kLock = kHouse + "/Lock/LockBefore";
const std::string kPlunger = kHouse + "/Plunger";

/// Room 18 placed as the loader places it, counting the completions it publishes.
class Room018Test : public RoomFixture {
protected:
    Room018Test() : RoomFixture("018", "House") {}

    Level018Lock* lock = nullptr;
    Level018Detonator* plunger = nullptr;

    void SetUp() override {
        RoomFixture::SetUp();
        lock = Find(kHouse + "/Lock")->GetComponent<Level018Lock>();
        plunger = Find(kPlunger)->GetComponent<Level018Detonator>();
        for (const char* name : {"Torch", "Hammer", "Detonator", "Tnt"})
            Item(name);
    }

    /// Puts these room items into the bar at once, wherever they lie.
    void Take(std::initializer_list<const char*> names) {
        for (const char* name : names)
            Item(name)->Push(0);
        RunSeconds(0.6f);
    }
    /// The plate out of the way, so that taps reach the padlock.
    void ClearTheDoorway() {
        Part("DoorMount/SteelDoor")->SetActive(false);
        RunFrames(1);
    }
    std::string State(const std::string& animated) {
        return Part(animated)->GetComponent<eng::Animator>()->CurrentStateName();
    }
    float HandleY() { return Part("Plunger/Handle")->GetTransform().LocalPosition().y; }
    float Alpha(const std::string& part) {
        return Part(part)->GetComponent<eng::SpriteRenderer>()->GetColor().a;
    }
    bool ColliderOn(const std::string& part) {
        return Part(part)->GetComponent<eng::Collider2D>()->Enabled();
    }
};

// The padlock takes the blasting cap first and the TNT only after it; anything else, or the TNT too early,
// leaves the padlock as it is and the item in the bar.
TEST_F(Room018Test, ThePadlockTakesTheCapAndThenTheTnt) {
    ClearTheDoorway();
    Take({"Detonator", "Tnt", "Hammer"});
    struct Step {
        const char* what;
        const char* script;
        bool placed, ready;
        bool capInBar, tntInBar;
    };
    const Step steps[] = {
        {"empty hands", "tap ", false, false, true, true},
        {"the TNT before the cap", "use Tnt on ", false, false, true, true},
        {"the hammer", "use Hammer on ", false, false, true, true},
        {"the cap", "use Detonator on ", true, false, false, true},
        {"the hammer once the cap is on", "use Hammer on ", true, false, false, true},
        {"the TNT", "use Tnt on ", true, true, false, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        VR_EXPECT_OK(Play(s.script + kLock));
        RunSeconds(0.5f);
        EXPECT_EQ(lock->detonatorPlaced, s.placed);
        EXPECT_EQ(lock->isReadyToExplode(), s.ready);
        EXPECT_EQ(InBar("Detonator"), s.capInBar);
        EXPECT_EQ(InBar("Tnt"), s.tntInBar);
        EXPECT_EQ(State("WireBefore"), s.placed ? "Placed" : "Empty");
        EXPECT_EQ(State("Lock/Charge"), s.ready ? "Placed" : "Empty");
        EXPECT_TRUE(InBar("Hammer"));
    }
}

// The plunger does nothing until the charge is complete: not with an empty padlock, not with the cap alone.
TEST_F(Room018Test, ThePlungerWaitsForTheWholeCharge) {
    ClearTheDoorway();
    Take({"Detonator", "Tnt"});
    for (const char* before : {"", "use Detonator on "}) {
        SCOPED_TRACE(before);
        if (*before) VR_EXPECT_OK(Play(before + kLock));
        VR_EXPECT_OK(Tap(kPlunger));
        RunSeconds(2.5f);
        EXPECT_FLOAT_EQ(HandleY(), 1.0f);
        EXPECT_TRUE(ColliderOn("Plunger"));
        EXPECT_FALSE(Part("Lock/LockAfter")->ActiveSelf());
        EXPECT_TRUE(Part("Lock/LockBefore")->ActiveSelf());
        EXPECT_EQ(State("Explosion"), "Waiting");
        EXPECT_FALSE(level->IsOpening());
    }
    EXPECT_TRUE(InBar("Tnt"));
    EXPECT_EQ(completed, 0);
}

// The charged plunger sets the blast off once: the wrecked padlock and wire replace the intact ones, the
// house settles back, and the exit slides open and completes the room a single time, however often it is
// pushed.
TEST_F(Room018Test, TheBlastOpensTheExitOnce) {
    ClearTheDoorway();
    Take({"Detonator", "Tnt"});
    VR_EXPECT_OK(Play("use Detonator on " + kLock + "\nuse Tnt on " + kLock));
    RunSeconds(0.5f);
    ASSERT_TRUE(lock->isReadyToExplode());
    VR_EXPECT_OK(Tap(kPlunger));
    EXPECT_FALSE(ColliderOn("Plunger"));
    plunger->Activate();
    RunSeconds(1.5f);
    EXPECT_NEAR(HandleY(), Level018Detonator::HANDLE_DOWN_Y, 1e-4f);
    for (const char* gone : {"WireBefore", "Lock/Charge/Tnt01", "Lock/Charge/Tnt02", "Lock/LockBefore"}) {
        SCOPED_TRACE(gone);
        EXPECT_FALSE(Part(gone)->ActiveSelf());
    }
    for (const char* shown : {"WireAfter", "Lock/LockAfter"}) {
        SCOPED_TRACE(shown);
        EXPECT_TRUE(Part(shown)->ActiveSelf());
        EXPECT_FLOAT_EQ(Alpha(shown), 1);
    }
    EXPECT_TRUE(level->IsOpening());
    RunSeconds(1.5f);
    EXPECT_TRUE(level->isRoomOpened());
    EXPECT_NEAR(Part("")->GetTransform().LocalPosition().x, 0, 0.02f);
    plunger->Activate();
    plunger->OnExplode();
    RunSeconds(1.5f);
    EXPECT_EQ(completed, 1);
    EXPECT_NEAR(Part("Exit/DoorLeft")->GetTransform().LocalPosition().x, -1.5f, 1e-4f);
    EXPECT_NEAR(HandleY(), Level018Detonator::HANDLE_DOWN_Y, 1e-4f);
}

// The plate comes off only torch first, then hammer once it glows through; the crate behind it moves only
// once the plate is gone, and pulled aside it uncovers the cap and the TNT.
TEST_F(Room018Test, ThePlateGivesWayToTheTorchThenTheHammer) {
    const std::string steel = kHouse + "/DoorMount/SteelDoor";
    auto* crate = Part("Crate")->GetComponent<Level002Carpet>();
    Take({"Torch", "Hammer"});
    VR_EXPECT_OK(Play("use Hammer on " + steel));
    RunSeconds(0.5f);
    EXPECT_FALSE(Part("DoorMount/HotDoor")->ActiveSelf());
    EXPECT_TRUE(InBar("Hammer"));

    VR_EXPECT_OK(Play("use Torch on " + steel));
    EXPECT_FALSE(InBar("Torch"));
    EXPECT_TRUE(Part("DoorMount/HotDoor")->ActiveSelf());
    EXPECT_FALSE(ColliderOn("DoorMount/HotDoor"));
    RunSeconds(1);
    // Still heating: the hammer meets the steel plate, which ignores it.
    VR_EXPECT_OK(Play("use Hammer on " + steel));
    RunSeconds(2.2f);
    EXPECT_TRUE(InBar("Hammer"));
    EXPECT_FALSE(Part("DoorMount/SteelDoor")->ActiveSelf());
    EXPECT_TRUE(ColliderOn("DoorMount/HotDoor"));
    EXPECT_FLOAT_EQ(Alpha("DoorMount/HotDoor"), 1);
    EXPECT_FALSE(crate->Enabled());

    VR_EXPECT_OK(Play("use Hammer on " + kHouse + "/DoorMount/HotDoor"));
    EXPECT_FALSE(InBar("Hammer"));
    EXPECT_FALSE(crate->Enabled());
    RunSeconds(2.2f);
    EXPECT_FALSE(Part("DoorMount/HotDoor")->ActiveSelf());
    EXPECT_NEAR(Part("DoorMount/HotDoor")->GetTransform().LocalPosition().x, -0.4f, 1e-4f);
    EXPECT_TRUE(crate->Enabled());

    EXPECT_FALSE(ColliderOn("Detonator"));
    VR_EXPECT_OK(Play("drag " + kHouse + "/Crate by -2.2 0 over 0.8"));
    RunSeconds(0.5f);
    EXPECT_TRUE(ColliderOn("Detonator"));
    EXPECT_TRUE(ColliderOn("Tnt"));
}

// Dragged before the plate is gone, the crate stays where it is: its drag is off and the plate is in front.
TEST_F(Room018Test, TheCrateStaysBehindThePlate) {
    const float x = Part("Crate")->GetTransform().Position().x;
    VR_EXPECT_OK(Play("drag " + kHouse + "/Crate by -2.2 0 over 0.8"));
    Part("DoorMount/SteelDoor")->SetActive(false);
    RunFrames(1);
    VR_EXPECT_OK(Play("drag " + kHouse + "/Crate by -2.2 0 over 0.8"));
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(Part("Crate")->GetTransform().Position().x, x);
    EXPECT_FALSE(ColliderOn("Tnt"));
}

} // namespace
} // namespace vr::room018_test
