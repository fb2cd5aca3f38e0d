/*
 * Plays room 15 through scripted picks, item uses and taps, and checks that its puzzle accepts
 * them only in a workable order: wire in, both joins taped, button pressed. Each test gets a
 * freshly placed room from SetUp, moves it on with Play scripts, then reads the result from
 * component state, sprite alpha, animator state names and the inventory bar. Scripts carry their
 * own waits, because the room's animations need engine time to run before a result can be read.
 * The last test walks one full solution and compares the hints on offer after each step.
 */
#include "GameFixture.h"
#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/help/Hint.h"
#include "game/help/HintsController.h"
#include "game/interaction/Entity.h"
#include "game/interaction/InventoryController.h"
#include "game/rooms/room015/Level015TapOnWire.h"
#include "game/rooms/room015/Level015Wire.h"
#include "game/shell/Events.h"
#include "game/shell/GameManager.h"
#include "game/shell/LevelsPack.h"
#include "game/shell/room/LevelController.h"

// Its own namespace: the room tests are compiled ten rooms to a unit.
namespace vr::room015_test {
namespace {

const std::string kRoom = "/Main/SceneContainer/Rooms/Room015";
const std::string kButton = kRoom + "/ButtonPanel/Button";

/// Room 15 placed as the loader places it.
class Room015Test : public GameFixture {
protected:
    eng::GameObject* room = nullptr;
    LevelController* level = nullptr;
    Level015TapOnWire* left = nullptr;
    Level015TapOnWire* right = nullptr;
    eng::Ref<Entity> tape;
    int completed = 0;
    std::shared_ptr<LevelsPack> pack = std::make_shared<LevelsPack>(
        "Room015TestPack", "", std::vector<std::string>{"rooms/room015/room015.json", "rooms/b.json"});

    // The order matters: the base fixture comes first, then the room, then the loaded event and a
    // second of run time before the components are looked up. The subscription is keyed by this
    // fixture, which is how TearDown finds it again.
    void SetUp() override {
        GameFixture::SetUp();
        room = PlaceRoomTemplate("rooms/room015/room015.json");
        // A failed ASSERT leaves SetUp at once, so the lines below never dereference a null room.
        ASSERT_NE(room, nullptr);
        OnLevelLoadedEvent::Trigger(pack.get());
        RunSeconds(1);
        level = room->GetComponent<LevelController>();
        left = Find(kRoom + "/SpotLeft")->GetComponent<Level015TapOnWire>();
        right = Find(kRoom + "/SpotRight")->GetComponent<Level015TapOnWire>();
        tape = Find(kRoom + "/TapeRoll")->GetComponent<Entity>();
        eng::Engine::Get().Bus().Subscribe<OnLevelCompletedEvent>(
            this, [this](const OnLevelCompletedEvent&) { ++completed; });
    }
    // The completion handler captures this fixture, so it has to leave the bus before the fixture
    // is destroyed.
    void TearDown() override {
        eng::Engine::Get().Bus().UnsubscribeAll(this);
        GameFixture::TearDown();
    }

    // The side is "Left" or "Right" and completes the object name, so "Left" reads Tape/WrapLeft.
    // The tests expect 0 for an untaped join and 1 for a finished one.
    float WrapAlpha(const std::string& side) {
        return Find(kRoom + "/Tape/Wrap" + side)->GetComponent<eng::SpriteRenderer>()->GetColor().a;
    }
    std::string TapeState() {
        return Find(kRoom + "/Tape")->GetComponent<eng::Animator>()->CurrentStateName();
    }
    bool ButtonLit() { return Find(kButton + "/Lit")->ActiveSelf(); }
    // The toolbox is tapped first and given half a second, and only then is the roll picked.
    void TakeTheTape() {
        VR_EXPECT_OK(Play("tap " + kRoom + "/Toolbox\nwait 0.5\npick " + kRoom + "/TapeRoll"));
    }
    void PutTheWireIn() {
        VR_EXPECT_OK(Play("pick " + kRoom + "/WireCoil\nuse WireCoil on " + kRoom + "/Wire\nwait 0.6"));
    }
};

// The tape on the joins before the wire is in does nothing at all, so both joins still take it afterwards.
TEST_F(Room015Test, TapeBeforeTheWireLeavesBothJoinsAsTheyWere) {
    TakeTheTape();
    // The second join gets a plain tap, which tries the tape there only because the roll is still
    // the selected item.
    VR_EXPECT_OK(Play("use TapeRoll on " + kRoom + "/SpotLeft\ntap " + kRoom + "/SpotRight\nwait 1.5"));
    EXPECT_TRUE(left->Enabled());
    EXPECT_TRUE(right->Enabled());
    EXPECT_EQ(TapeState(), "Idle");
    EXPECT_EQ(WrapAlpha("Left"), 0.0f);
    EXPECT_EQ(WrapAlpha("Right"), 0.0f);
    EXPECT_TRUE(Bar().Contains(tape.Get()));
    VR_EXPECT_OK(Play("tap " + kButton + "\nwait 0.3"));
    EXPECT_FALSE(ButtonLit());

    PutTheWireIn();
    EXPECT_TRUE(Find(kRoom + "/Wire")->GetComponent<Level015Wire>()->placed);
    // The first wait lets the left winding end, since a tap made during it would be ignored.
    VR_EXPECT_OK(
        Play("use TapeRoll on " + kRoom + "/SpotLeft\nwait 1.5\ntap " + kRoom + "/SpotRight\nwait 1.5"));
    EXPECT_EQ(WrapAlpha("Left"), 1.0f);
    EXPECT_EQ(WrapAlpha("Right"), 1.0f);
}

// One taped join: the tape stays selected for the other, the taped join takes no second taping, and the
// button stays dead. While the roll winds the room takes no taps. Both taped, the button opens the exit once.
TEST_F(Room015Test, OneTapeKeepsTheTapeSelectedAndTheButtonDead) {
    PutTheWireIn();
    TakeTheTape();
    // Two frames put the second tap inside the left winding, so the right join must come out of it
    // still enabled.
    VR_EXPECT_OK(Play("use TapeRoll on " + kRoom + "/SpotLeft\nframes 2\ntap " + kRoom + "/SpotRight"));
    EXPECT_EQ(TapeState(), "PlacingLeft");
    // The join is switched off as soon as its taping starts, not when the winding ends.
    EXPECT_FALSE(left->Enabled());
    EXPECT_TRUE(right->Enabled());
    RunSeconds(1.5f);
    EXPECT_EQ(TapeState(), "Idle");
    EXPECT_EQ(WrapAlpha("Left"), 1.0f);
    EXPECT_EQ(WrapAlpha("Right"), 0.0f);
    EXPECT_TRUE(Bar().Contains(tape.Get()));
    EXPECT_EQ(Bar().SelectedEntity(), tape.Get());

    // Two frames are enough to catch a wrongly started winding, as the state would then still read
    // PlacingLeft instead of Idle.
    VR_EXPECT_OK(Play("tap " + kRoom + "/SpotLeft\nframes 2"));
    EXPECT_EQ(TapeState(), "Idle");
    VR_EXPECT_OK(Play("tap " + kButton + "\nwait 1.5"));
    EXPECT_FALSE(ButtonLit());
    EXPECT_FALSE(level->IsOpening());

    VR_EXPECT_OK(Play("tap " + kRoom + "/SpotRight\nwait 1.5"));
    EXPECT_EQ(WrapAlpha("Right"), 1.0f);
    EXPECT_EQ(Bar().SelectedEntity(), tape.Get());
    // There is no wait here: the lamp and the opening must both follow from the tap itself.
    VR_EXPECT_OK(Play("tap " + kButton));
    EXPECT_TRUE(ButtonLit());
    EXPECT_TRUE(level->IsOpening());
    RunSeconds(1.5f);
    EXPECT_TRUE(level->isRoomOpened());
    // The count is read after a second press and its wait, so a repeated completion would show up
    // as 2.
    VR_EXPECT_OK(Play("tap " + kButton + "\nwait 1.5"));
    EXPECT_EQ(completed, 1);
}

// A player who opens the toolbox and takes the tape before the wire is offered the steps that fit at each
// point.
TEST_F(Room015Test, HintsFollowAnOffPathOrder) {
    using Names = std::vector<std::string>;
    // Names come out in the order of the controller's list, with empty references skipped.
    auto offered = [&] {
        Names names;
        for (const eng::Ref<Hint>& hint : Find(kRoom + "/Hints")->GetComponent<HintsController>()->_hints)
            if (hint && hint->Available()) names.push_back(hint->GetGameObject().Name());
        return names;
    };
    struct Case {
        std::string moves;
        Names offered;
    };
    // The cases share one room and build on each other, so they can't be reordered or run alone.
    // For example, after the third only PickWire is left: the tape is in hand, but no taping step
    // is offered until the wire is placed in the fifth.
    const Case cases[] = {
        {"", {"PickWire", "OpenToolbox"}},
        {"tap " + kRoom + "/Toolbox\nwait 0.5", {"PickWire", "PickTape"}},
        {"pick " + kRoom + "/TapeRoll", {"PickWire"}},
        {"pick " + kRoom + "/WireCoil", {"PlaceWire"}},
        {"use WireCoil on " + kRoom + "/Wire\nwait 0.6", {"TapeLeft", "TapeRight"}},
        {"use TapeRoll on " + kRoom + "/SpotRight\nwait 1.5", {"TapeLeft"}},
        {"tap " + kRoom + "/SpotLeft\nwait 1.5", {"PressButton"}},
        {"tap " + kButton + "\nwait 1.5", {"TapExit"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moves);
        VR_EXPECT_OK(Play(c.moves));
        // Vector equality also checks order and length, so an extra hint fails the case just as a
        // missing one does.
        EXPECT_EQ(offered(), c.offered);
    }
}

} // namespace
} // namespace vr::room015_test
