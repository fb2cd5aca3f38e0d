#include "RoomFixture.h"
#include "game/help/Hint.h"
#include "game/help/HintsController.h"
#include "game/shell/Events.h"
#include "game/shell/LevelsPack.h"

// Its own namespace: the room tests are compiled ten rooms to a unit.
namespace vr::room011_hints_test {
namespace {

const std::string ROOM = "/Main/SceneContainer/Rooms/Room011/";

/// Room 11's hint layer, placed as the loader places the room.
class Room011HintsTest : public RoomFixture {
protected:
    Room011HintsTest() : RoomFixture("011") {}
    std::string Offered() const { return OfferedHints(); }
};

// One step at a time follows the player, also one who puts the mask on first: the mask is offered only once
// the mop is in the bar, and skipped when it is already on.
TEST_F(Room011HintsTest, OffersTheStepTheRoomIsAt) {
    struct Step {
        std::string script;
        float seconds;
        const char* offered;
    };
    const Step steps[] = {
        {"", 0, "OpenCrate"},
        {"tap " + ROOM + "Mask", 1, "OpenCrate"},
        {"tap " + ROOM + "Crate", 0.4f, ""}, // the key still in the air
        {"", 0.6f, "PickKey"},
        {"pick " + ROOM + "Crate/Key", 0.2f, "UnlockLocker"},
        {"use Key on " + ROOM + "Locker", 0.4f, ""}, // the door still swinging
        {"", 0.8f, "PickMop"},
        {"pick " + ROOM + "Locker/Mop", 0.2f, "CleanPuddle"},
        {"use Mop on " + ROOM + "Puddle/Sludge", 1, ""}, // the mop at work
        {"", 3, "TapExit"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.script.empty() ? "waiting" : s.script);
        if (!s.script.empty()) VR_EXPECT_OK(Play(s.script));
        RunSeconds(s.seconds);
        EXPECT_EQ(Offered(), s.offered);
    }
}

// With the mop taken before the mask, the mask comes before the puddle.
TEST_F(Room011HintsTest, TheMaskBeforeThePuddle) {
    VR_EXPECT_OK(Play("tap " + ROOM + "Crate\nwait 1\npick " + ROOM + "Crate/Key\nuse Key on " + ROOM +
                      "Locker\nwait 1.2\npick " + ROOM + "Locker/Mop"));
    RunSeconds(0.2f);
    EXPECT_EQ(Offered(), "WearMask");
    VR_EXPECT_OK(Play("tap " + ROOM + "Mask"));
    RunSeconds(0.2f);
    EXPECT_EQ(Offered(), "CleanPuddle");
}

} // namespace
} // namespace vr::room011_hints_test
