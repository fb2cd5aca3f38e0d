/*
 * Plays room 21's puzzle from the laid TNT to the blast that opens the exit. The fixture finds the
 * sun spot, the planks and the fuse's tip; the tests then handle items with script lines and drive
 * the light by calling PressAt, DragTo and Release at chosen distances from that tip. Order
 * matters: the TNT must lie at the planks before the spot's collider accepts touches, the loupe
 * must be selected before a press, and a drag counts only between a press and its release. Once
 * the fuse is lit, only time has to pass.
 */
#include "RoomFixture.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/interaction/Entity.h"
#include "game/interaction/InventoryController.h"
#include "game/rooms/room021/Level021Light.h"
#include "game/rooms/room021/Level021Planks.h"
#include "game/shell/Events.h"
#include "game/shell/GameManager.h"
#include "game/shell/LevelsPack.h"
#include "game/shell/room/LevelController.h"

// Its own namespace: the room tests are compiled ten rooms to a unit.
namespace vr::room021_test {
namespace {

const std::string kHouse = "/Main/SceneContainer/Rooms/Room021/House";
const std::string kRoom = "/Main/SceneContainer/Rooms/Room021";

/// Room 21 placed as the loader places it, counting the completions it publishes.
class Room021Test : public RoomFixture {
protected:
    Room021Test() : RoomFixture("021", "House") {}

    Level021Light* spot = nullptr;
    Level021Planks* planks = nullptr;
    // World position of the fuse's tip, read once in SetUp; FromTip measures every press and drag
    // from it.
    eng::Vec3 tip;

    // The base SetUp runs first because the lookups below need the room already in the scene.
    void SetUp() override {
        RoomFixture::SetUp();
        spot = Find(kHouse + "/SunSpot")->GetComponent<Level021Light>();
        planks = Find(kHouse + "/Planks")->GetComponent<Level021Planks>();
        tip = Find(kHouse + "/TntView/FuseTip")->GetTransform().Position();
    }

    // A path that finds nothing counts as inactive, and so does an object that is on itself but
    // sits under an inactive parent.
    bool Active(const std::string& path) {
        eng::GameObject* go = Find(path);
        return go && go->ActiveInHierarchy();
    }
    bool LoupeShows() { return Active(kRoom + "/LoupeView"); }
    float FocusAlpha() { return spot->focusedLight->GetColor().a; }
    bool SpotTakesTouches() { return spot->GetComponent<eng::Collider2D>()->Enabled(); }
    /// Both items in the bar and the TNT laid at the planks.
    void LayTnt() {
        // Using the TNT clears the selection, so tests that go on to the beam must select the
        // loupe afterwards.
        VR_EXPECT_OK(Play("pick " + kHouse + "/Tnt\npick " + kHouse + "/Loupe\nuse Tnt on " + kHouse +
                          "/Planks/Plank02"));
        RunSeconds(0.6f);
    }
    /// A point `d` to the right of the fuse's tip.
    eng::Vec3 FromTip(float d) { return {tip.x + d, tip.y, 0}; }
};

TEST_F(Room021Test, TheSpotTakesNoTouchUntilTheTntLiesThereAndOnlyTheTntGoesThere) {
    EXPECT_FALSE(SpotTakesTouches());
    VR_EXPECT_OK(Play("pick " + kHouse + "/Loupe\nuse Loupe on " + kHouse + "/Planks/Plank02"));
    EXPECT_FALSE(planks->IsTntPlaced());
    EXPECT_FALSE(SpotTakesTouches());
    VR_EXPECT_OK(Play("use Loupe on " + kHouse + "/SunSpot"));
    EXPECT_FALSE(LoupeShows());

    // Plank01 here and Plank02 in LayTnt: the TNT can be laid through either plank.
    VR_EXPECT_OK(Play("pick " + kHouse + "/Tnt\nuse Tnt on " + kHouse + "/Planks/Plank01"));
    EXPECT_TRUE(planks->IsTntPlaced());
    EXPECT_TRUE(SpotTakesTouches());
    EXPECT_EQ(GameManager::Instance()->GetInventoryController()->SelectedEntity(), nullptr);
}

TEST_F(Room021Test, AnotherItemShowsTheLoupeUnderTheFingerButItNeitherFollowsNorFocuses) {
    // The TNT stays in the bar to serve as the wrong item. The spot's collider is therefore still
    // off, which doesn't matter as PressAt is called directly.
    VR_EXPECT_OK(Play("pick " + kHouse + "/Loupe\npick " + kHouse + "/Tnt"));
    // Nothing selected: the press shows nothing.
    spot->PressAt(FromTip(0.5f));
    EXPECT_FALSE(LoupeShows());

    VR_EXPECT_OK(Play("select Tnt"));
    spot->PressAt(FromTip(0.5f));
    ASSERT_TRUE(LoupeShows());
    const eng::Vec3 shown = Find(kRoom + "/LoupeView")->GetTransform().Position();
    // Distance zero would light the fuse if the loupe were selected, so this drag is the strictest
    // check.
    spot->DragTo(FromTip(0));
    EXPECT_EQ(Find(kRoom + "/LoupeView")->GetTransform().Position(), shown);
    EXPECT_FALSE(spot->IsLit());
    EXPECT_FLOAT_EQ(FocusAlpha(), 0);
    spot->Release();
    EXPECT_FALSE(LoupeShows());
}

TEST_F(Room021Test, TheBeamBrightensNearTheTipAndLightsTheFuseOnlyCloseEnough) {
    LayTnt();
    VR_EXPECT_OK(Play("select Loupe"));
    spot->PressAt(FromTip(0.5f));
    ASSERT_TRUE(LoupeShows());
    struct Case {
        float d;
        float alpha;
    };
    // The alpha follows 1 - d / 0.3, held at 0 from 0.3 outwards: 0.15 gives 0.5 and 0.1 gives
    // 0.6667. Even at 0.1 the fuse stays unlit.
    for (Case c : {Case{0.4f, 0}, Case{0.3f, 0}, Case{0.15f, 0.5f}, Case{0.1f, 0.6667f}}) {
        spot->DragTo(FromTip(c.d));
        EXPECT_NEAR(FocusAlpha(), c.alpha, 1e-3) << "at " << c.d;
        EXPECT_FALSE(spot->IsLit()) << "at " << c.d;
    }
    // Letting go hides the loupe and keeps the magnifying glass in the bar; a new press starts afresh.
    spot->Release();
    EXPECT_FALSE(LoupeShows());
    // Right on the tip but with no press before it, so the drag is ignored.
    spot->DragTo(FromTip(0));
    EXPECT_FALSE(spot->IsLit());
    EXPECT_TRUE(GameManager::Instance()->GetInventoryController()->Contains(spot->targetEntity.Get()));

    spot->PressAt(FromTip(0.5f));
    // 0.08 lights the fuse where 0.1 did not, so the limit lies between the two.
    spot->DragTo(FromTip(0.08f));
    EXPECT_TRUE(spot->IsLit());
    EXPECT_FALSE(LoupeShows());
    EXPECT_FALSE(SpotTakesTouches());
    EXPECT_TRUE(Active(kHouse + "/TntView/Fire"));
}

TEST_F(Room021Test, TheFuseBurnsThreeSecondsAndTheBlastOpensTheExitOnce) {
    LayTnt();
    VR_EXPECT_OK(Play("select Loupe"));
    spot->PressAt(FromTip(0.5f));
    spot->DragTo(FromTip(0));
    ASSERT_TRUE(spot->IsLit());
    // A finger still on the spot after the fuse caught changes nothing.
    spot->DragTo(FromTip(0));
    spot->PressAt(FromTip(0));
    EXPECT_FALSE(LoupeShows());

    // The two waits straddle the three-second burn: at 2.8 s the planks still stand, at 3.3 s they
    // are gone.
    RunSeconds(2.8f);
    EXPECT_TRUE(Active(kHouse + "/Planks/Plank01"));
    EXPECT_FALSE(level->IsOpening());
    RunSeconds(0.5f);
    EXPECT_FALSE(Active(kHouse + "/Planks/Plank01"));
    EXPECT_TRUE(Active(kHouse + "/BrokenPlank01"));
    EXPECT_FALSE(Active(kHouse + "/TntView"));
    EXPECT_TRUE(level->IsOpening());

    // The blast's callbacks run again: nothing more happens.
    spot->OnFireComplete();
    // Leaves time for the opening to finish; a second opening would raise the count to 2.
    RunSeconds(2);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(level->isRoomOpened());
}

} // namespace
} // namespace vr::room021_test
