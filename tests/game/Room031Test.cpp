#include "RoomFixture.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider2D.h"
#include "game/interaction/Cell.h"
#include "game/rooms/room031/Level031Fish.h"
#include "game/rooms/room031/Level031Floor.h"
#include "game/rooms/room031/Level031Keys.h"

#include <string>

// Its own namespace: the room tests are compiled ten rooms to a unit.
namespace vr::room031_test {
namespace {

const std::string kRoom = "/Main/SceneContainer/Rooms/Room031/";

/// Room 31 placed as the loader places it, with the bucket and the net in the bar.
class Room031Test : public RoomFixture {
protected:
    Room031Test() : RoomFixture("031") {}

    Level031Floor* floor = nullptr;

    void SetUp() override {
        RoomFixture::SetUp();
        floor = Part("FloorPatch")->GetComponent<Level031Floor>();
        ASSERT_NE(floor, nullptr);
        for (const char* item : {"Bucket", "Net", "FullBucket", "Hole/NetView/Fish", "FishView/Keys"})
            Item(item);
        VR_EXPECT_OK(Play("pick " + kRoom + "Bucket\npick " + kRoom + "Net"));
    }

    /// Selects `item` and taps `target` through the input path, then lets the effect play out.
    void Use(const std::string& item, const std::string& target, float seconds = 2) {
        VR_EXPECT_OK(Play("use " + item + " on " + kRoom + target));
        RunSeconds(seconds);
    }
    /// Catches the eel with the net and picks it up.
    void TakeFish() {
        Use("Net", "Hole");
        VR_EXPECT_OK(Play("pick " + kRoom + "Hole/NetView/Fish"));
        ASSERT_TRUE(Held("Fish"));
    }
    /// Fills the bucket at the hole, picks it up and pours it round the professor's feet.
    void PourWater() {
        Use("Bucket", "Hole");
        VR_EXPECT_OK(Play("pick " + kRoom + "FullBucket"));
        Use("FullBucket", "FloorPatch");
        ASSERT_TRUE(Part("Puddle")->ActiveSelf());
    }
    /// The item's path from the room's root, by its object name.
    static std::string PathOf(const std::string& name) {
        if (name == "Fish") return "Hole/NetView/Fish";
        if (name == "Keys") return "FishView/Keys";
        return name;
    }
    bool Held(const std::string& name) { return InBar(PathOf(name)); }
    bool Shocked() { return Part("ProfessorShock")->ActiveSelf() && !Part("Professor")->ActiveSelf(); }
};

// Every item taken anywhere but its own place stays in the bar and changes nothing; the eel on the dry floor
// stays selected, and once the water is down the same tap shocks the professor and drops his keys.
TEST_F(Room031Test, ItemsOnlyWorkInTheirPlaceAndTheEelWaitsForTheWater) {
    struct Case {
        const char* item;
        const char* target;
    };
    const Case wrong[] = {
        {"Bucket", "FloorPatch"}, {"Bucket", "Door"}, {"Net", "FloorPatch"}, {"Net", "Door"}};
    for (const Case& c : wrong) {
        SCOPED_TRACE(std::string(c.item) + " on " + c.target);
        Use(c.item, c.target, 0.5f);
        EXPECT_TRUE(Held(c.item));
    }
    TakeFish();
    Use("Bucket", "Hole");
    VR_EXPECT_OK(Play("pick " + kRoom + "FullBucket"));
    const Case wrongLater[] = {
        {"FullBucket", "Hole"}, {"FullBucket", "Door"}, {"Fish", "Hole"}, {"Fish", "Door"}};
    for (const Case& c : wrongLater) {
        SCOPED_TRACE(std::string(c.item) + " on " + c.target);
        Use(c.item, c.target, 0.5f);
        EXPECT_TRUE(Held(c.item));
    }
    EXPECT_FALSE(floor->waterOnFloor);

    Use("Fish", "FloorPatch");
    EXPECT_TRUE(Held("Fish"));
    Cell* selected = Bar().FindSelectedCell();
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(selected->GetEntity(), Item("Hole/NetView/Fish"));
    EXPECT_TRUE(Part("FishView")->GetComponent<eng::Animator>()->IsInState("Idle"));
    EXPECT_FALSE(Shocked());

    Use("FullBucket", "FloorPatch");
    EXPECT_TRUE(floor->waterOnFloor);
    EXPECT_FALSE(Held("FullBucket"));
    Use("Fish", "FloorPatch", 2.5f);
    EXPECT_FALSE(Held("Fish"));
    EXPECT_TRUE(Shocked());
    EXPECT_TRUE(Part("FishView/Keys")->GetComponent<eng::Collider2D>()->Enabled());
    EXPECT_EQ(completed, 0);
}

// The keys in the padlock open the exit once: the padlock takes no more taps, and the unlocking clip's call
// arriving again, during the slide or after, neither slides again nor completes the room twice.
TEST_F(Room031Test, KeysOpenTheExitOnce) {
    TakeFish();
    PourWater();
    Use("Fish", "FloorPatch", 3);
    ASSERT_TRUE(Shocked());
    VR_EXPECT_OK(Play("pick " + kRoom + "FishView/Keys"));
    ASSERT_TRUE(Held("Keys"));
    Use("Keys", "Door", 1.7f);
    EXPECT_FALSE(Held("Keys"));
    EXPECT_TRUE(level->IsOpening());
    EXPECT_FALSE(Part("Door")->GetComponent<eng::Collider2D>()->Enabled());

    auto* keys = Part("Door")->GetComponent<Level031Keys>();
    keys->OpenRoom();
    RunSeconds(1.5f);
    EXPECT_TRUE(level->isRoomOpened());
    keys->OpenRoom();
    Part("FishView")->GetComponent<Level031Fish>()->ShockProfessor();
    RunSeconds(1.5f);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(Shocked());
}

} // namespace
} // namespace vr::room031_test
