#include "GameFixture.h"
#include "game/help/Hint.h"
#include "game/help/HintTweener.h"
#include "game/help/HintsController.h"
#include "game/rooms/room010/Level010Box.h"
#include "game/rooms/room010/Level010Button.h"
#include "game/shell/Events.h"
#include "game/shell/LevelsPack.h"
#include "game/shell/room/LevelController.h"

#include <cmath>

// Its own namespace: the room tests are compiled ten rooms to a unit.
namespace vr::room010_hints_test {
namespace {

const std::string ROOM = "/Main/SceneContainer/Rooms/Room010/";
const char* const BUTTONS[] = {"ButtonLeft", "ButtonMiddle", "ButtonRight"};
const char* const SIDES[] = {"Left", "Middle", "Right"};
const float BUTTON_X[] = {-1.8f, 0, 1.8f};
constexpr float UNDER_LIPS_Y = 2.8f;
/// How far from the crate's centre a slide step's pointer may start: well on the crate (0.8 wide).
constexpr float ON_CRATE = 0.24f;

/// Room 10's hint layer: which steps the room offers as the crate and the buttons change.
class Room010HintsTest : public GameFixture {
protected:
    eng::GameObject* room = nullptr;
    Level010Box* box = nullptr;
    HintsController* hints = nullptr;
    std::shared_ptr<LevelsPack> pack = std::make_shared<LevelsPack>(
        "Room010HintsTestPack", "", std::vector<std::string>{"rooms/room010/room010.json", "rooms/b.json"});

    void SetUp() override {
        GameFixture::SetUp();
        PlaceRoom();
    }

    void PlaceRoom() {
        if (room) {
            room->Destroy();
            RunFrames(1);
        }
        room = PlaceRoomTemplate("rooms/room010/room010.json");
        ASSERT_NE(room, nullptr);
        OnLevelLoadedEvent::Trigger(pack.get());
        RunSeconds(1); // the crate has settled on the floor
        box = Find(ROOM + "Box")->GetComponent<Level010Box>();
        hints = Find(ROOM + "Hints")->GetComponent<HintsController>();
    }

    /// The steps the room would show on the next request.
    std::vector<Hint*> Offered() const {
        std::vector<Hint*> out;
        for (const eng::Ref<Hint>& h : hints->_hints)
            if (h && h->Available() && !h->Visible()) out.push_back(h.Get());
        return out;
    }

    static eng::Vec3 PointerStart(const Hint& hint) {
        std::vector<HintTweener*> pointers;
        hint.GetGameObject().GetComponentsInChildren<HintTweener>(pointers, true);
        const eng::Transform& t = pointers.front()->GetTransform();
        eng::Vec2 p = t.Parent()->TransformPoint(pointers.front()->StartPosition().XY());
        return {p.x, p.y, 0};
    }
    static float PointerSlide(const Hint& hint) {
        std::vector<HintTweener*> pointers;
        hint.GetGameObject().GetComponentsInChildren<HintTweener>(pointers, true);
        return pointers.front()->_deltaPosition.x;
    }
};

// With gravity off the crate may rest anywhere along the ceiling: wherever it is, a step is offered (two
// where the stretches of two steps meet), each the slide to the first button still up, starting on the crate
// and heading for that button.
TEST_F(Room010HintsTest, SlideStepWhereverTheCrateRests) {
    struct Case {
        float x;
        const char* pressed; // buttons pressed beforehand, "LMR" order
    };
    // Under a recess the crate rises in and presses its button; elsewhere it rests under a lip or against a
    // wall. The places cover every stretch of the ceiling and the borders between the steps' stretches.
    const Case cases[] = {{-2.15f, "..."}, {-1.85f, "..."}, {-1.59f, "..."}, {-1.13f, "x.."}, {-0.9f, "..."},
                          {-0.67f, "x.."}, {-0.25f, "..."}, {0.1f, "x.."},   {0.3f, "x.."},   {0.67f, "..."},
                          {0.9f, "x.x"},   {1.13f, "xx."},  {1.59f, "..."},  {1.7f, "..."},   {2.15f, "xx."}};
    for (const Case& c : cases) {
        SCOPED_TRACE("crate let go at x " + std::to_string(c.x) + ", pressed " + c.pressed);
        PlaceRoom();
        for (int i = 0; i < 3; ++i)
            if (c.pressed[i] == 'x') Find(ROOM + BUTTONS[i])->GetComponent<Level010Button>()->SwitchOn();
        VR_EXPECT_OK(Tap(ROOM + "Lever"));
        RunSeconds(1.5f);
        box->Hold();
        box->GetTransform().SetPosition({c.x, UNDER_LIPS_Y, box->GetTransform().Position().z});
        RunFrames(2);
        box->Release();
        RunSeconds(1);

        int target = 0;
        while (target < 3 && Find(ROOM + BUTTONS[target])->GetComponent<Level010Button>()->isOn)
            ++target;
        ASSERT_LT(target, 3) << "the crate opened the room";
        const std::vector<Hint*> offered = Offered();
        ASSERT_FALSE(offered.empty());
        const eng::Vec3 crate = box->GetTransform().Position();
        for (const Hint* hint : offered) {
            const std::string name = hint->GetGameObject().Name();
            EXPECT_EQ(name.rfind(std::string(SIDES[target]) + "From", 0), 0u) << name;
            EXPECT_LE(std::fabs(PointerStart(*hint).x - crate.x), ON_CRATE) << name;
            EXPECT_GT(PointerSlide(*hint) * (BUTTON_X[target] - crate.x), 0) << name;
        }
    }
}

// Gravity on, only the lever; the room open, only the exit.
TEST_F(Room010HintsTest, LeverWhileGravityIsOnAndTheExitOnceOpen) {
    std::vector<Hint*> offered = Offered();
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_EQ(offered.front()->GetGameObject().Name(), "PullLever");

    for (const char* button : BUTTONS)
        Find(ROOM + button)->GetComponent<Level010Button>()->SwitchOn();
    RunSeconds(1.5f);
    ASSERT_TRUE(room->GetComponent<LevelController>()->isRoomOpened());
    offered = Offered();
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_EQ(offered.front()->GetGameObject().Name(), "TapExit");
}

} // namespace
} // namespace vr::room010_hints_test
