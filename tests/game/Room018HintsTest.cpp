#include "RoomFixture.h"
#include "game/help/Hint.h"
#include "game/help/HintsController.h"
#include "game/shell/Events.h"
#include "game/shell/LevelsPack.h"

// Its own namespace: the room tests are compiled ten rooms to a unit.
namespace vr::room018_hints_test {
namespace {

const std::string kHouse = "/Main/SceneContainer/Rooms/Room018/House/";

/// Room 18's hint layer: which step the room offers as the player goes through it in an order of their own.
class Room018HintsTest : public RoomFixture {
protected:
    Room018HintsTest() : RoomFixture("018") {}
    std::string Offered() const { return NextHint(); }
};

// Each moment offers the one step that fits it, nothing while the room moves by itself, and never a step
// before the one it depends on (the TNT waits for the cap, the hammer for the glow).
TEST_F(Room018HintsTest, EachMomentOffersTheStepThatFits) {
    const std::string lock = kHouse + "Lock/LockBefore";
    struct Moment {
        std::string script;
        const char* offered;
    };
    const Moment moments[] = {
        {"wait 0.1", "PickTorch"},
        {"pick Hammer", "PickTorch"},
        {"pick Torch", "UseTorch"},
        {"use Torch on " + kHouse + "DoorMount/SteelDoor\nwait 0.5", ""},
        {"wait 2.6", "UseHammer"},
        {"use Hammer on " + kHouse + "DoorMount/HotDoor\nwait 0.5", ""},
        {"wait 1.8", "DragCrate"},
        {"drag " + kHouse + "Crate by -0.5 0 over 0.3\nwait 0.3", "DragCrate"},
        {"drag " + kHouse + "Crate by -2.2 0 over 0.8\nwait 0.5", "PickDetonator"},
        {"pick Tnt", "PickDetonator"},
        {"pick Detonator", "PlaceDetonator"},
        {"use Detonator on " + lock + "\nwait 0.6", "PlaceTnt"},
        {"use Tnt on " + lock + "\nwait 0.6", "PressPlunger"},
        {"tap " + kHouse + "Plunger\nwait 0.2", ""},
        {"wait 2.5", "TapExit"},
    };
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.script);
        VR_EXPECT_OK(Play(m.script));
        EXPECT_EQ(Offered(), m.offered);
    }
}

} // namespace
} // namespace vr::room018_hints_test
