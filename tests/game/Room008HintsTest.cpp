#include "GameFixture.h"
#include "game/help/Hint.h"
#include "game/help/HintsController.h"
#include "game/shell/Events.h"
#include "game/shell/LevelsPack.h"

// Its own namespace: the room tests are compiled ten rooms to a unit.
namespace vr::room008_hints_test {
namespace {

const std::string ROOM = "/Main/SceneContainer/Rooms/Room008/";
const std::string KEYS = "/Main/KeyboardWrapper/Overlay/Panel/Keys/";

/// Room 8's hint layer, placed as the loader places the room.
class Room008HintsTest : public GameFixture {
protected:
    std::shared_ptr<LevelsPack> pack = std::make_shared<LevelsPack>(
        "Room008HintsTestPack", "", std::vector<std::string>{"rooms/room008/room008.json", "rooms/b.json"});
    HintsController* hints = nullptr;

    void SetUp() override {
        GameFixture::SetUp();
        RunSeconds(0.6f);
        eng::GameObject* room = PlaceRoomTemplate("rooms/room008/room008.json");
        ASSERT_NE(room, nullptr);
        OnLevelLoadedEvent::Trigger(pack.get());
        RunFrames(2);
        hints = Find(ROOM + "Hints")->GetComponent<HintsController>();
    }

    /// The names of the steps the room would show on the next request.
    std::string Offered() const {
        std::string names;
        for (const eng::Ref<Hint>& h : hints->_hints)
            if (h && h->Available() && !h->Visible())
                names += (names.empty() ? "" : " ") + h->GetGameObject().Name();
        return names;
    }
};

// At every moment of the room exactly the right step is offered: while dusk falls the switch already works,
// so it is the switch; the lights back on, the switch again.
TEST_F(Room008HintsTest, OffersTheStepTheRoomIsAt) {
    struct Step {
        std::string script;
        float seconds;
        const char* offered;
    };
    const Step steps[] = {
        {"", 0, "TurnClock"},
        {"tap " + ROOM + "Clock", 0.5f, "SwitchOff"},
        {"", 1.5f, "SwitchOff"},
        {"tap " + ROOM + "Switch", 1, "EnterCode"},
        {"tap " + ROOM + "Switch", 1, "SwitchOff"},
        {"tap " + ROOM + "Switch", 1, "EnterCode"},
        {"tap " + ROOM + "Keypad", 0.6f, "EnterCode"},
        {"tap " + KEYS + "Key4\ntap " + KEYS + "Key7\ntap " + KEYS + "Key2\ntap " + KEYS + "Key5", 2,
         "TapExit"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.script.empty() ? "waiting" : s.script);
        if (!s.script.empty()) VR_EXPECT_OK(Play(s.script));
        RunSeconds(s.seconds);
        EXPECT_EQ(Offered(), s.offered);
    }
}

} // namespace
} // namespace vr::room008_hints_test
