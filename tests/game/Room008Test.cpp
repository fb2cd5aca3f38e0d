#include "GameFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteRenderer.h"
#include "game/audio/AudioManager.h"
#include "game/rooms/room008/Level008Clock.h"
#include "game/rooms/room008/Level008Controller.h"
#include "game/rooms/room008/Level008Switcher.h"
#include "game/shell/Events.h"
#include "game/shell/LevelsPack.h"

// Its own namespace: the room tests are compiled ten rooms to a unit.
namespace vr::room008_test {
namespace {

std::string At(const char* rest) {
    std::string path = "/Main/SceneContainer/Rooms/Room008/";
    path.append(rest);
    return path;
}

/// Room 8 placed as the loader places it.
class Room008Test : public GameFixture {
protected:
    std::shared_ptr<LevelsPack> pack =
        std::make_shared<LevelsPack>("Room008TestPack", "", std::vector<std::string>{"rooms/a.json"});
    eng::GameObject* room = nullptr;
    Level008Controller* state = nullptr;
    Level008Switcher* switcher = nullptr;

    void SetUp() override {
        GameFixture::SetUp();
        RunSeconds(0.6f);
        room = PlaceRoomTemplate("rooms/room008/room008.json");
        ASSERT_NE(room, nullptr);
        OnLevelLoadedEvent::Trigger(pack.get());
        RunFrames(1);
        state = room->GetComponent<Level008Controller>();
        switcher = Find(At("Switch"))->GetComponent<Level008Switcher>();
    }

    bool LightsOff() { return Find(At("DeepNight"))->ActiveInHierarchy(); }
    bool LightsOn() { return Find(At("Night"))->ActiveInHierarchy(); }
    float Alpha(const char* path) {
        return Find(At(path))->GetComponent<eng::SpriteRenderer>()->GetColor().a;
    }
};

// One flip: five stutters with waits of 0.05 + 0.01 i each way, then the lights settle the other way round;
// taps in between are refused.
TEST_F(Room008Test, SwitchFlickersOnceAndSettlesTheOtherWay) {
    VR_EXPECT_OK(Tap(At("Clock")));
    RunSeconds(2);
    ASSERT_TRUE(LightsOn());
    ASSERT_FALSE(LightsOff());

    VR_EXPECT_OK(Tap(At("Switch")));
    EXPECT_TRUE(LightsOff()); // the first stutter shows the dark at once
    std::vector<int> changes; // frames after the tap at which the lighting changed
    bool off = LightsOff();
    int frame = 0;
    while (!switcher->Enabled() && frame < 120) {
        RunFrames(1);
        ++frame;
        EXPECT_EQ(LightsOn(), !LightsOff()) << "frame " << frame;
        if (LightsOff() != off) changes.push_back(frame);
        off = LightsOff();
        if (frame == 10) switcher->Switch(); // refused: the flicker is running
    }
    EXPECT_TRUE(switcher->Enabled());
    EXPECT_TRUE(state->IsDeepNight());
    EXPECT_TRUE(LightsOff());
    // After the first: nine more stutters, then the last change, where the lights stay, 0.7 s after the tap.
    ASSERT_EQ(changes.size(), 10u);
    EXPECT_EQ(changes.back(), frame);
    const double step = engine->GetClock().Step();
    EXPECT_GE(frame * step, 0.7 - 1e-3);
    EXPECT_LE(frame * step, 0.7 + 10 * step + 1e-3);
    RunSeconds(1);
    EXPECT_TRUE(LightsOff()); // the refused tap started nothing

    VR_EXPECT_OK(Tap(At("Switch")));
    RunSeconds(1);
    EXPECT_TRUE(LightsOn());
    EXPECT_FALSE(LightsOff());
    EXPECT_FALSE(state->IsDeepNight());
}

// The clock turns the room once: a later tap neither spins the hands nor plays the clock again.
TEST_F(Room008Test, ClockTurnsToNightOnce) {
    auto* clock = Find(At("Clock"))->GetComponent<Level008Clock>();
    VR_EXPECT_OK(Tap(At("Clock")));
    EXPECT_TRUE(state->IsNightOn());
    EXPECT_TRUE(Sounding(clock->timeSound));
    RunSeconds(2.5f);
    const float minute = Find(At("Clock/MinuteHand"))->GetTransform().LocalRotation();
    ASSERT_FALSE(Sounding(clock->timeSound));
    VR_EXPECT_OK(Tap(At("Clock")));
    EXPECT_FALSE(Sounding(clock->timeSound));
    RunSeconds(1);
    EXPECT_FLOAT_EQ(Find(At("Clock/MinuteHand"))->GetTransform().LocalRotation(), minute);
}

// The switch works from the moment the clock is tapped, also while dusk is still falling; the lights end
// the way the switch left them and come on again fully lit.
TEST_F(Room008Test, SwitchDuringDuskWins) {
    VR_EXPECT_OK(Tap(At("Clock")));
    RunSeconds(0.3f);
    VR_EXPECT_OK(Tap(At("Switch")));
    RunSeconds(2);
    EXPECT_TRUE(LightsOff());
    EXPECT_FALSE(LightsOn());
    VR_EXPECT_OK(Tap(At("Switch")));
    RunSeconds(1);
    EXPECT_TRUE(LightsOn());
    EXPECT_FLOAT_EQ(Alpha("Night/LampLit"), 1);
}

// Leaving the room in the middle of a flicker stops it with the room.
TEST_F(Room008Test, RoomLeftMidFlicker) {
    VR_EXPECT_OK(Tap(At("Clock")));
    RunSeconds(2);
    VR_EXPECT_OK(Tap(At("Switch")));
    RunFrames(5);
    room->Destroy();
    RunSeconds(1);
    EXPECT_EQ(Find(At("Switch")), nullptr);
}

} // namespace
} // namespace vr::room008_test
