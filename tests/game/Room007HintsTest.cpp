#include "GameFixture.h"
#include "game/help/Hint.h"
#include "game/help/HintsController.h"
#include "game/shell/Events.h"
#include "game/shell/LevelsPack.h"

// Its own namespace: the room tests are compiled ten rooms to a unit.
namespace vr::room007_hints_test {
namespace {

const std::string kRoom = "/Main/SceneContainer/Rooms/Room007";
const std::string kTop = kRoom + "/View/Top";
const std::string kCellar = kRoom + "/View/Cellar";

/// Room 7 placed as the loader places it, with its hint layer.
class Room007HintsTest : public GameFixture {
protected:
    std::shared_ptr<LevelsPack> pack = std::make_shared<LevelsPack>(
        "Room007HintsTestPack", "", std::vector<std::string>{"rooms/room007/room007.json"});

    void SetUp() override {
        GameFixture::SetUp();
        ASSERT_NE(PlaceRoomTemplate("rooms/room007/room007.json"), nullptr);
        OnLevelLoadedEvent::Trigger(pack.get());
        RunSeconds(1);
    }

    /// The names of the steps the room would offer now, in the order it offers them.
    std::vector<std::string> Offered() const {
        std::vector<std::string> names;
        for (const eng::Ref<Hint>& hint : Find(kRoom + "/Hints")->GetComponent<HintsController>()->_hints)
            if (hint && hint->Available()) names.push_back(hint->GetGameObject().Name());
        return names;
    }
};

using Names = std::vector<std::string>;

// A player who goes down without the hammer is sent back up for it, one who climbs up before taking the
// lever is sent down again, and after the pull the exit is offered only once the player is back upstairs.
TEST_F(Room007HintsTest, EachLevelIsOfferedTheStepsThatFit) {
    struct Case {
        std::string moves;
        Names offered;
    };
    const std::string down = "tap " + kTop + "/Hatch\nwait 1.5";
    const std::string up = "tap " + kCellar + "/HoleBottom\nwait 1.5";
    const Case cases[] = {
        {"", {"PickHammer", "OpenTrapdoor"}},
        {"tap " + kTop + "/Hatch\nwait 1", {"PickHammer"}},
        {down, {"UpForHammer"}},
        {up, {"PickHammer"}},
        {"pick " + kTop + "/Hammer", {"GoDown"}},
        {down, {"BreakBarrel"}},
        {"use Hammer on " + kCellar + "/Barrel\nwait 1.6", {"PickLever"}},
        {up, {"DownForLever"}},
        {down, {"PickLever"}},
        {"pick " + kCellar + "/Barrel/Lever", {"PlaceLever"}},
        {"use Lever on " + kCellar + "/LeverHolder\nwait 1", {"PullLever"}},
        {"tap " + kCellar + "/LeverHolder\nwait 2.5", {"GoUp"}},
        {up, {"TapExit"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moves);
        VR_EXPECT_OK(Play(c.moves));
        EXPECT_EQ(Offered(), c.offered);
    }
}

} // namespace
} // namespace vr::room007_hints_test
