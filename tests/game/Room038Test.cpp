/*
 * Exercises a bridge held up by two chains, each broken by using a ball on it. Some steps go
 * through scripted play, from finding the balls to using them; others call the bowl, bridge and
 * chain components directly, to repeat a hit or swap the accepted items. Both are judged by the
 * same state: the chain's collider, the bridge's chainsLeft and animator state, and the fixture's
 * count of completions.
 */
#include "RoomFixture.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider2D.h"
#include "game/interaction/ExtendedEntity.h"
#include "game/rooms/room038/Level038Bowl.h"
#include "game/rooms/room038/Level038Bridge.h"
#include "game/rooms/room038/Level038Chain.h"

// Its own namespace: the room tests are compiled ten rooms to a unit.
namespace vr::room038_test {
namespace {

/// Room 38 as the loader places it, with both balls found and in the bar.
class Room038Test : public RoomFixture {
protected:
    Room038Test() : RoomFixture("038") {}

    // Play scripts get an object's full path, while Part takes the path below the room.
    std::string At(const std::string& rest) { return rootPath + "/" + rest; }
    eng::Animator* Bridge() { return Part("Bridge")->GetComponent<eng::Animator>(); }
    // The collider stands for the chain's condition: enabled while it holds, disabled once it is
    // broken.
    bool ChainTakesTaps(const std::string& chain) {
        return Part(chain)->GetComponent<eng::Collider2D>()->Enabled();
    }
    void FindBothBalls() {
        Item("Cabinet/CabinetBall");
        Item("CrateBall");
        // The cabinet is opened before its ball is picked, and the drag from x 1.35 to 2.95 comes
        // before the pick of CrateBall.
        VR_EXPECT_OK(Play("tap " + At("Cabinet/Door") + "\nwait 0.5\npick " + At("Cabinet/CabinetBall") +
                          "\ndrag 1.35,-1.35 by 1.6 0 over 0.4\nwait 0.2\npick " + At("CrateBall")));
        ASSERT_TRUE(InBar("Cabinet/CabinetBall"));
        ASSERT_TRUE(InBar("CrateBall"));
    }
};

TEST_F(Room038Test, ABrokenChainTakesNoSecondBallAndTheBridgeWaitsForTheOther) {
    FindBothBalls();
    VR_EXPECT_OK(Play("use CabinetBall on " + At("ChainLeft") + "\nwait 1.5"));
    EXPECT_FALSE(InBar("Cabinet/CabinetBall"));
    EXPECT_FALSE(ChainTakesTaps("ChainLeft")) << "a broken chain takes no more balls";
    EXPECT_TRUE(ChainTakesTaps("ChainRight"));
    EXPECT_EQ(Part("Bridge")->GetComponent<Level038Bridge>()->chainsLeft, 1);

    // The second ball on the broken chain stays in the bar and the bridge stays up.
    VR_EXPECT_OK(Play("use CrateBall on " + At("ChainLeft") + "\nwait 2"));
    // There are only two balls, so one swallowed by the broken chain would leave none for
    // ChainRight.
    EXPECT_TRUE(InBar("CrateBall"));
    EXPECT_EQ(Bridge()->CurrentStateName(), "Raised");
    EXPECT_EQ(completed, 0);

    VR_EXPECT_OK(Play("use CrateBall on " + At("ChainRight") + "\nwait 3.5"));
    EXPECT_FALSE(InBar("CrateBall"));
    EXPECT_EQ(Bridge()->CurrentStateName(), "Down");
    EXPECT_EQ(completed, 1);
}

TEST_F(Room038Test, EachChainCountsOnceHoweverOftenItIsHit) {
    auto* bridge = Part("Bridge")->GetComponent<Level038Bridge>();
    auto* bowl = Part("Throw")->GetComponent<Level038Bowl>();
    // Three reports for the left chain, two through the bowl and one straight to the bridge, may
    // lower chainsLeft only once, leaving 1.
    bowl->HitLeft();
    bowl->HitLeft();
    bridge->RemoveChain(Part("ChainLeft"));
    RunSeconds(1.5f);
    EXPECT_EQ(bridge->chainsLeft, 1);
    EXPECT_EQ(Bridge()->CurrentStateName(), "Raised") << "one chain still holds the bridge";
    EXPECT_EQ(completed, 0);

    bowl->HitRight();
    bowl->HitRight();
    bridge->RemoveChain(Part("ChainRight"));
    RunSeconds(3);
    EXPECT_EQ(bridge->chainsLeft, 0);
    EXPECT_EQ(completed, 1);
    // A fallen bridge opens nothing again.
    bridge->OpenRoom();
    RunSeconds(1.5f);
    EXPECT_EQ(completed, 1);
}

// All three parts use ChainRight, so the order matters: it must still hold after the first two,
// because the last one breaks it.
TEST_F(Room038Test, AChainIgnoresOtherItemsAndRunsABallsUseBeforeCleaningItsCell) {
    // Nothing selected, or an item that is not a ball: the chain holds.
    VR_EXPECT_OK(Play("tap " + At("ChainRight") + "\nwait 1.5"));
    EXPECT_TRUE(ChainTakesTaps("ChainRight"));
    FindBothBalls();
    auto* chain = Part("ChainRight")->GetComponent<Level038Chain>();
    // bowlEntities decides what the chain accepts. With only the cabinet's ball listed, CrateBall
    // becomes a wrong item.
    chain->bowlEntities = {Item("Cabinet/CabinetBall")};
    VR_EXPECT_OK(Play("use CrateBall on " + At("ChainRight") + "\nwait 1.5"));
    EXPECT_TRUE(InBar("CrateBall"));
    EXPECT_TRUE(ChainTakesTaps("ChainRight"));

    // A ball that leaves something behind when used: its result is in the bar once the ball is gone.
    eng::LoadErrors errors;
    // Heavy names its sibling Shard as its usageResult, and Shard starts inactive, so it can reach
    // the bar only through Heavy's use.
    eng::GameObject* extra = engine->Templates().InstantiateJson(
        R"({ "name": "Extra", "layer": "Level", "children": [
              { "name": "Heavy", "layer": "Level", "components": [
                  { "type": "SpriteRenderer", "picture": "pictures/rooms/room038/ball.svg" },
                  { "type": "ExtendedEntity", "usageResult": "Shard" } ] },
              { "name": "Shard", "layer": "Level", "active": false, "components": [
                  { "type": "SpriteRenderer", "picture": "pictures/kit/items/fuse.svg" }, { "type": "Entity" } ] } ] })",
        "extra.json", &room->GetTransform(), errors);
    ASSERT_NE(extra, nullptr) << errors.Joined();
    // Refs rather than plain pointers, because Heavy is destroyed by its use and the check below
    // reads the Ref as false afterwards.
    eng::Ref<Entity> heavy = extra->GetTransform().Find("Heavy")->GetGameObject().GetComponent<Entity>();
    eng::Ref<Entity> shard = extra->GetTransform().Find("Shard")->GetGameObject().GetComponent<Entity>();
    heavy->Push(0);
    chain->bowlEntities = {heavy};
    Select("Heavy");
    VR_EXPECT_OK(Play("tap " + At("ChainRight") + "\nwait 0.2"));
    EXPECT_FALSE(heavy) << "the ball is used up";
    ASSERT_TRUE(shard);
    EXPECT_TRUE(Bar().Contains(shard.Get())) << "the ball's use result is in the bar";
    EXPECT_FALSE(ChainTakesTaps("ChainRight"));
}

} // namespace
} // namespace vr::room038_test
