#include "RoomFixture.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/audio/AudioManager.h"
#include "game/interaction/Entity.h"
#include "game/interaction/InventoryController.h"
#include "game/interaction/KeyboardController.h"
#include "game/rooms/room020/Level020Computer.h"
#include "game/rooms/room020/Level020Table.h"
#include "game/rooms/room020/Level20Printer.h"
#include "game/shell/Events.h"
#include "game/shell/GameManager.h"
#include "game/shell/LevelsPack.h"
#include "game/shell/room/LevelController.h"

#include <map>

// Its own namespace: the room tests are compiled ten rooms to a unit.
namespace vr::room020_test {
namespace {

const std::string kRoom = "/Main/SceneContainer/Rooms/Room020";
const std::string kPrinter = kRoom + "/Printer";
const std::string kScreen = kRoom + "/Computer/Screen";
const std::string kKeypad = kRoom + "/Keypad";
const std::string kKeys = "/Main/KeyboardWrapper/Overlay/Panel/Keys/";
/// Where the sheet waits in the printer's tray (its place in the template).
constexpr float kTrayY = 0.414f;

/// Room 20 placed as the loader places it, counting the completions it publishes.
class Room020Test : public RoomFixture {
protected:
    Room020Test() : RoomFixture("020") {}

    Level20Printer* printer = nullptr;
    KeyboardController* keypad = nullptr;

    void SetUp() override {
        RoomFixture::SetUp();
        printer = Find(kPrinter)->GetComponent<Level20Printer>();
        keypad = Find("KeyboardWrapper")->GetComponent<KeyboardController>();
        for (const char* name : {"Paper", "Disk"})
            Item(name);
    }

    /// Puts both items into the bar at once, as if taken from the open cabinet.
    void TakeBoth() {
        Item("Paper")->Push(0);
        Item("Disk")->Push(0);
        RunSeconds(0.6f);
    }
    float SheetY() { return Part("Printer/Sheet")->GetTransform().LocalPosition().y; }
    float Alpha(const std::string& part) {
        return Part(part)->GetComponent<eng::SpriteRenderer>()->GetColor().a;
    }
    /// Taps each key of the code keypad in turn through the input path.
    void Type(const std::string& keys) {
        for (char k : keys)
            VR_EXPECT_OK(Tap(kKeys + "Key" + k));
    }
    /// True while the printer has printed nothing: the sheet (if in) still in the tray, the lamp dark.
    void ExpectNothingPrinted() {
        EXPECT_TRUE(printer->Enabled());
        EXPECT_NEAR(SheetY(), kTrayY, 1e-4f);
        EXPECT_FLOAT_EQ(Alpha("Printer/Lamp"), 0);
        EXPECT_EQ(SoundingCount(printer->printSound), 0);
    }
};

// The roll front slides down once at a tap and only then lets the paper and the disk be taken.
TEST_F(Room020Test, TheCabinetOpensOnceAndFreesTheItems) {
    auto* table = Part("Table")->GetComponent<Level020Table>();
    EXPECT_FALSE(Part("Paper")->GetComponent<eng::Collider2D>()->Enabled());
    EXPECT_FALSE(Part("Disk")->GetComponent<eng::Collider2D>()->Enabled());
    // A tap where the disk lies meets the roll front in front of it: it opens the cabinet, takes nothing.
    VR_EXPECT_OK(Tap(kRoom + "/Disk"));
    EXPECT_TRUE(table->IsOpened());
    EXPECT_FALSE(Part("Table")->GetComponent<eng::Collider2D>()->Enabled());
    RunSeconds(0.7f);
    EXPECT_FALSE(InBar("Disk"));
    EXPECT_NEAR(Part("Table")->GetTransform().LocalPosition().y, Level020Table::OPEN_Y, 1e-4f);
    RunSeconds(1); // let the slide's sound end
    table->Open();
    RunFrames(2);
    EXPECT_EQ(SoundingCount(table->openSound), 0);
    VR_EXPECT_OK(Play("pick " + kRoom + "/Paper\npick " + kRoom + "/Disk"));
    EXPECT_TRUE(InBar("Paper"));
    EXPECT_TRUE(InBar("Disk"));
}

// Each item goes only where it belongs: the paper into the printer's tray, the disk into the computer. The
// wrong one does nothing and stays in the bar.
TEST_F(Room020Test, EachItemFitsOnlyItsMachine) {
    TakeBoth();
    VR_EXPECT_OK(Play("use Paper on " + kScreen + "\nuse Disk on " + kPrinter));
    RunSeconds(1.6f);
    EXPECT_TRUE(InBar("Paper"));
    EXPECT_TRUE(InBar("Disk"));
    EXPECT_FALSE(Part("Computer/ScreenCode")->ActiveSelf());
    EXPECT_FALSE(Part("Printer/Sheet")->ActiveSelf());
    EXPECT_EQ(Part("Computer/DiskView")->GetComponent<eng::Animator>()->CurrentStateName(), "Empty");

    VR_EXPECT_OK(Play("use Disk on " + kScreen));
    EXPECT_FALSE(InBar("Disk"));
    EXPECT_TRUE(Part("Computer/ScreenCode")->ActiveSelf());
    RunSeconds(1.6f);
    EXPECT_FLOAT_EQ(Alpha("Computer/ScreenCode"), 1);
    EXPECT_FLOAT_EQ(Alpha("Computer/Screen"), 0);
    EXPECT_TRUE(Part("Computer/DiskView/DriveLed")->ActiveSelf());
    EXPECT_FALSE(Part("Computer/DiskView/DiskIn")->ActiveSelf());

    VR_EXPECT_OK(Play("use Paper on " + kPrinter));
    EXPECT_FALSE(InBar("Paper"));
    EXPECT_TRUE(Part("Printer/Sheet")->ActiveSelf());
    // Putting the paper in is all that tap does, even with the code's file already on the screen.
    RunSeconds(0.5f);
    ExpectNothingPrinted();
    EXPECT_FLOAT_EQ(Alpha("Printer/Sheet"), 1);
}

// The printer prints only with the paper in and the code's file at least half shown on the screen; every
// earlier tap leaves the sheet in the tray and the printer ready.
TEST_F(Room020Test, ThePrinterWaitsForThePaperAndTheScreen) {
    TakeBoth();
    struct Step {
        const char* what;
        const char* use;           // the script line run before the tap on the printer, if any
        float wait;                // seconds between that and the tap
        bool screenFading = false; // and then until the screen starts to show
    };
    const Step early[] = {
        {"no paper, no disk", "", 0},
        {"the paper in, the screen dark", "use Paper on /Main/SceneContainer/Rooms/Room020/Printer", 0.5f},
        {"the disk just in, the screen not yet changing",
         "use Disk on /Main/SceneContainer/Rooms/Room020/Computer/Screen", 0.5f},
        // The screen starts to show 1 s after the disk goes in and takes 0.5 s: here it is under half.
        {"the screen less than half shown", "", 0, true},
    };
    for (const Step& s : early) {
        SCOPED_TRACE(s.what);
        if (*s.use) VR_EXPECT_OK(Play(s.use));
        RunSeconds(s.wait);
        if (s.screenFading) {
            ASSERT_TRUE(RunUntil([&] { return Alpha("Computer/ScreenCode") > 0; }, 2));
        }
        VR_EXPECT_OK(Tap(kPrinter));
        if (s.screenFading) {
            ASSERT_LT(Alpha("Computer/ScreenCode"), Level20Printer::MIN_SCREEN_ALPHA);
        }
        RunFrames(2);
        ExpectNothingPrinted();
    }
    RunSeconds(0.3f);
    ASSERT_GE(Alpha("Computer/ScreenCode"), Level20Printer::MIN_SCREEN_ALPHA);
    EXPECT_TRUE(printer->ReadyToPrint());
    VR_EXPECT_OK(Tap(kPrinter));
    EXPECT_FALSE(printer->Enabled());
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(Alpha("Printer/Lamp"), 1);
    EXPECT_GT(SheetY(), Level20Printer::PRINTED_Y); // the exponential start: still on its way out
    RunSeconds(1.2f);
    EXPECT_NEAR(SheetY(), Level20Printer::PRINTED_Y, 1e-4f);
    EXPECT_FLOAT_EQ(Alpha("Printer/Lamp"), 0);
}

// The printer prints once: taps and calls afterwards neither move the sheet again nor replay the print.
TEST_F(Room020Test, ThePrinterPrintsOnce) {
    TakeBoth();
    VR_EXPECT_OK(Play("use Disk on " + kScreen + "\nuse Paper on " + kPrinter));
    RunSeconds(2);
    VR_EXPECT_OK(Tap(kPrinter));
    RunSeconds(2.5f); // the print and its sound are over
    ASSERT_NEAR(SheetY(), Level20Printer::PRINTED_Y, 1e-4f);
    Part("Printer/Sheet")->GetTransform().SetLocalPosition({0, 0.2f, 0});
    VR_EXPECT_OK(Tap(kPrinter));
    printer->Use();
    RunSeconds(1.5f);
    EXPECT_NEAR(SheetY(), 0.2f, 1e-4f);
    EXPECT_EQ(SoundingCount(printer->printSound), 0);
    EXPECT_FLOAT_EQ(Alpha("Printer/Lamp"), 0);
}

// A wrong code leaves the exit shut and the keypad up; the printed code opens the exit once, puts the code
// keypad away, turns the lock's lamp green and stops the wall keypad from bringing the code keypad up again.
TEST_F(Room020Test, TheCodeOpensTheExitOnce) {
    auto* lamp = Part("Keypad/Lamp")->GetComponent<eng::SpriteRenderer>();
    const auto lockedLamp = lamp->GetPicture();
    VR_EXPECT_OK(Tap(kKeypad));
    RunSeconds(0.6f);
    ASSERT_TRUE(keypad->Visible());
    for (const char* wrong : {"1234", "2836", "8632"}) {
        SCOPED_TRACE(wrong);
        Type(wrong);
        EXPECT_EQ(keypad->LabelText(), KeyboardController::ERROR_TEXT);
        RunSeconds(0.5f);
        EXPECT_TRUE(keypad->Visible());
        EXPECT_FALSE(level->IsOpening());
        EXPECT_EQ(lamp->GetPicture(), lockedLamp);
    }
    Type("2863");
    EXPECT_TRUE(level->IsOpening());
    RunFrames(3);
    EXPECT_FALSE(keypad->Visible());
    EXPECT_FALSE(Part("Keypad")->GetComponent<eng::Collider2D>()->Enabled());
    EXPECT_NE(lamp->GetPicture(), lockedLamp);
    RunSeconds(1.5f);
    EXPECT_TRUE(level->isRoomOpened());
    EXPECT_EQ(completed, 1);
    EXPECT_NEAR(Part("Exit/DoorLeft")->GetTransform().LocalPosition().x, -1.5f, 1e-4f);
    RunSeconds(2); // the jingle and the slide have died away

    VR_EXPECT_OK(Tap(kKeypad));
    RunSeconds(0.6f);
    EXPECT_FALSE(keypad->Visible());
    EXPECT_EQ(SoundingCount(keypad->showSound), 0);
    // Even a second success reaching the room opens nothing twice.
    room->SendMessage("OpenRoom");
    RunSeconds(1.5f);
    EXPECT_EQ(completed, 1);
}

} // namespace
} // namespace vr::room020_test
