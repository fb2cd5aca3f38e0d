#include "RoomFixture.h"
#include "game/help/Hint.h"
#include "game/help/HintsController.h"
#include "game/shell/Events.h"
#include "game/shell/LevelsPack.h"

// Its own namespace: the room tests are compiled ten rooms to a unit.
namespace vr::room020_hints_test {
namespace {

const std::string kRoom = "/Main/SceneContainer/Rooms/Room020/";
const std::string kKeys = "/Main/KeyboardWrapper/Overlay/Panel/Keys/";

/// Room 20's hint layer: which step the room offers as the player goes through it in an order of their own.
class Room020HintsTest : public RoomFixture {
protected:
    Room020HintsTest() : RoomFixture("020") {}
    std::string Offered() const { return NextHint(); }
};

// Each moment offers the one step that fits it: the print only once the code's file is fully on the screen
// (a tap any earlier would print nothing), the code only once it is printed.
TEST_F(Room020HintsTest, EachMomentOffersTheStepThatFits) {
    struct Moment {
        std::string script;
        const char* offered;
    };
    const Moment moments[] = {
        {"wait 0.1", "OpenCabinet"},
        {"tap " + kRoom + "Table\nwait 0.7", "PickDisk"},
        {"pick " + kRoom + "Paper", "PickDisk"},
        {"use Paper on " + kRoom + "Printer\nwait 0.4", "PickDisk"},
        {"pick " + kRoom + "Disk", "UseDisk"},
        {"use Disk on " + kRoom + "Computer/Screen\nwait 1.2", ""},
        {"wait 0.5", "PrintCode"},
        {"tap " + kRoom + "Printer\nwait 0.2", ""},
        {"wait 0.8", "EnterCode"},
        {"tap " + kRoom + "Keypad\nwait 0.6\ntap " + kKeys + "Key1\ntap " + kKeys + "Key2\ntap " + kKeys +
             "Key3\ntap " + kKeys + "Key4",
         "EnterCode"},
        {"tap " + kKeys + "Key2\ntap " + kKeys + "Key8\ntap " + kKeys + "Key6\ntap " + kKeys +
             "Key3\nwait 0.3",
         ""},
        {"wait 1.2", "TapExit"},
    };
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.script);
        VR_EXPECT_OK(Play(m.script));
        EXPECT_EQ(Offered(), m.offered);
    }
}

} // namespace
} // namespace vr::room020_hints_test
