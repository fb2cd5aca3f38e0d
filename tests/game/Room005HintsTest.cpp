#include "GameFixture.h"
#include "game/help/Hint.h"
#include "game/help/HintsController.h"
#include "game/rooms/room005/Level005Help.h"
#include "game/shell/Events.h"
#include "game/shell/LevelsPack.h"

// Its own namespace: the room tests are compiled ten rooms to a unit.
namespace vr::room005_hints_test {
namespace {

const std::string kRoom = "/Main/SceneContainer/Rooms/Room005";
const std::string kUpper = kRoom + "/View/Upper";
const std::string kLower = kRoom + "/View/Lower";

/// Room 5 placed as the loader places it, with its hint layer.
class Room005HintsTest : public GameFixture {
protected:
    std::shared_ptr<LevelsPack> pack = std::make_shared<LevelsPack>(
        "Room005HintsTestPack", "", std::vector<std::string>{"rooms/room005/room005.json"});

    void SetUp() override {
        GameFixture::SetUp();
        ASSERT_NE(PlaceRoomTemplate("rooms/room005/room005.json"), nullptr);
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

// A player who goes down before taking the spray is offered the sponge, then sent back up for the spray; the
// sponge with spray made in the cabin goes straight to the lock. At every point only the steps that fit show.
TEST_F(Room005HintsTest, OffPathOrderIsOfferedTheStepsThatFit) {
    struct Case {
        std::string moves;
        Names offered;
    };
    const Case cases[] = {
        {"", {"PickSpray", "MoveMat"}},
        {"drag " + kUpper + "/Cover by 1.2 0\nwait 0.5", {"PickSpray", "Dive"}},
        {"tap " + kUpper + "/Hatch\nwait 1.5", {"PickSponge"}},
        {"pick " + kLower + "/Sponge", {"UpForSpray"}},
        {"tap " + kLower + "/HatchUp\nwait 1.5", {"PickSpray"}},
        {"pick " + kUpper + "/Spray", {"Combine"}},
        {"use Spray on Sponge\nwait 0.5", {"CleanLock"}},
        {"use SpongeWithSpray on " + kUpper + "/Lock\nwait 4", {"TapExit"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moves);
        VR_EXPECT_OK(Play(c.moves));
        EXPECT_EQ(Offered(), c.offered);
    }
}

// The mat step and the dive step part where the guide sees the hatch come free: the mat more than 0.95 from
// its place.
TEST_F(Room005HintsTest, MatAndDiveStepsPartWhereTheHatchComesFree) {
    eng::Transform& mat = Find(kUpper + "/Cover")->GetTransform();
    auto* guide = Find(kRoom + "/Help")->GetComponent<Level005Help>();
    const eng::Vec3 start = mat.Position();
    for (float x : {0.f, 0.5f, 0.9f, 1.0f, 1.5f, 1.9f}) {
        SCOPED_TRACE(x);
        mat.SetPosition({start.x + x, start.y, start.z});
        guide->UpdateHatch();
        const bool free = guide->GetValue("HatchOpened");
        EXPECT_EQ(free, x > 0.95f);
        EXPECT_EQ(Offered(), (free ? Names{"PickSpray", "Dive"} : Names{"PickSpray", "MoveMat"}));
    }
}

} // namespace
} // namespace vr::room005_hints_test
