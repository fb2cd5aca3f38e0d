#include "RoomFixture.h"
#include "engine/physics/Collider2D.h"

#include <string>

// Its own namespace: the room tests are compiled ten rooms to a unit.
namespace vr::room070_test {
namespace {

/// Room 70 placed as the loader places it, with the food and the net in the bar.
class Room070Test : public RoomFixture {
protected:
    Room070Test() : RoomFixture("070") {}

    void SetUp() override {
        RoomFixture::SetUp();
        for (const char* name : {"Food", "Net", "Key"})
            Item(name);
        EXPECT_EQ(NextHint(), "PickFood");
        for (const char* name : {"Food", "Net"})
            VR_EXPECT_OK(Play("pick " + rootPath + "/" + name));
        ASSERT_TRUE(InBar("Food") && InBar("Net"));
    }

    void Use(const std::string& item, const std::string& on) {
        VR_EXPECT_OK(Play("use " + item + " on " + rootPath + "/" + on));
    }
    bool Active(const std::string& part) { return Part(part)->ActiveInHierarchy(); }
    void Feed() {
        Use("Food", "Tank/Glass");
        RunSeconds(1.6f);
        ASSERT_FALSE(InBar("Food"));
        ASSERT_TRUE(Active("Tank/ChestSpot"));
    }
};

// While the fish guards the chest nothing but the food reaches into the tank, and nothing but the key fits
// the padlock: every wrong use leaves the item in the bar and the room as it was.
TEST_F(Room070Test, OnlyTheFoodReachesTheGuardedTank) {
    const std::pair<const char*, const char*> wrong[] = {
        {"Net", "Tank/Glass"}, {"Net", "Padlock"}, {"Food", "Padlock"}};
    for (auto& [item, on] : wrong) {
        SCOPED_TRACE(std::string(item) + " on " + on);
        Use(item, on);
        RunSeconds(1.0f);
        EXPECT_TRUE(InBar(item));
        EXPECT_TRUE(Active("Tank/Glass"));
        EXPECT_FALSE(Active("Tank/ChestSpot"));
        EXPECT_TRUE(Active("Tank/Chest/ChestKey"));
        EXPECT_FALSE(Active("Key"));
        EXPECT_TRUE(Active("Padlock"));
        EXPECT_EQ(completed, 0);
        EXPECT_FALSE(level->IsOpening());
    }
    EXPECT_EQ(NextHint(), "FeedFish");
}

// The food is used up once: the glass stops taking items, the chest takes only the net, and the net brings
// the key out onto the floor exactly once.
TEST_F(Room070Test, TheNetFishesTheKeyOnlyAfterFeeding) {
    Feed();
    EXPECT_FALSE(Active("Tank/Glass"));
    EXPECT_EQ(NextHint(), "FishKey");
    Use("Net", "Padlock");
    RunSeconds(0.5f);
    EXPECT_TRUE(InBar("Net"));
    EXPECT_FALSE(Active("Key"));

    Use("Net", "Tank/ChestSpot");
    RunSeconds(1.6f);
    EXPECT_FALSE(InBar("Net"));
    EXPECT_FALSE(Active("Tank/ChestSpot"));
    EXPECT_FALSE(Active("Tank/Chest/ChestKey"));
    EXPECT_TRUE(Active("Key"));
    EXPECT_EQ(NextHint(), "PickKey");
    EXPECT_EQ(completed, 0);
}

// The key opens the padlock and the room once; the padlock is gone afterwards and another tap completes
// nothing.
TEST_F(Room070Test, TheKeyOpensTheExitOnce) {
    Feed();
    Use("Net", "Tank/ChestSpot");
    RunSeconds(1.6f);
    VR_EXPECT_OK(Play("pick " + rootPath + "/Key"));
    ASSERT_TRUE(InBar("Key"));
    EXPECT_EQ(NextHint(), "OpenPadlock");
    Use("Key", "Padlock");
    EXPECT_FALSE(InBar("Key"));
    RunSeconds(2.0f);
    EXPECT_FALSE(Active("Padlock"));
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(level->isRoomOpened());
    EXPECT_TRUE(Part("Exit")->GetComponent<eng::Collider2D>()->Enabled());
    level->OpenRoom();
    RunSeconds(1.2f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(NextHint(), "TapExit");
}

} // namespace
} // namespace vr::room070_test
