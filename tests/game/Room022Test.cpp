#include "GameFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteRenderer.h"
#include "game/audio/AudioManager.h"
#include "game/interaction/KeyboardController.h"
#include "game/rooms/room022/Level022Anthen.h"
#include "game/shell/Events.h"
#include "game/shell/LevelsPack.h"
#include "game/shell/room/LevelController.h"

#include <cmath>

// Its own namespace: the room tests are compiled ten rooms to a unit.
namespace vr::room022_test {
namespace {

std::string At(const std::string& rest) {
    return "/Main/SceneContainer/Rooms/Room022/" + rest;
}

/// Room 22 placed as the loader places it; the antenna is moved by the calls the pointer route makes.
class Room022Test : public GameFixture {
protected:
    std::shared_ptr<LevelsPack> pack =
        std::make_shared<LevelsPack>("Room022TestPack", "", std::vector<std::string>{"rooms/a.json"});
    eng::GameObject* room = nullptr;
    Level022Anthen* antenna = nullptr;
    eng::AudioSource* signal = nullptr;
    KeyboardController* keypad = nullptr;
    eng::Vec3 home;
    int completions = 0;

    void SetUp() override {
        GameFixture::SetUp();
        RunSeconds(0.6f);
        room = PlaceRoomTemplate("rooms/room022/room022.json");
        ASSERT_NE(room, nullptr);
        OnLevelLoadedEvent::Trigger(pack.get());
        RunFrames(1);
        antenna = Find(At("Antenna"))->GetComponent<Level022Anthen>();
        signal = Find(At("Antenna"))->GetComponent<eng::AudioSource>();
        keypad = Find("/Main/KeyboardWrapper")->GetComponent<KeyboardController>();
        ASSERT_TRUE(antenna && signal && keypad);
        home = antenna->GetTransform().Position();
        engine->Bus().Subscribe<OnLevelCompletedEvent>(
            this, [this](const OnLevelCompletedEvent&) { ++completions; });
    }
    void TearDown() override {
        AudioManager::Instance()->SetSoundEnabled(true);
        engine->Bus().UnsubscribeAll(this);
        GameFixture::TearDown();
    }

    eng::Vec3 Spot(int i) { return Find(At("Spots/Spot" + std::to_string(i)))->GetTransform().Position(); }
    float SymbolAlpha(int i) {
        return Find(At("Spots/Spot" + std::to_string(i) + "/Symbol"))
            ->GetComponent<eng::SpriteRenderer>()
            ->GetColor()
            .a;
    }
    /// Takes the antenna at its tip and holds it there, moved to `to`.
    void HoldAt(eng::Vec3 to) {
        antenna->BeginDragAt(home);
        antenna->DragTo(to);
    }
    void TypeCode(const std::string& code) {
        for (char c : code)
            keypad->EnterChar(std::string(1, c));
    }
};

TEST_F(Room022Test, SymbolAndSignalFollowTheDistanceToEachPoint) {
    struct Case {
        float offset;
        float alpha;
    };
    for (Case c : {Case{0, 1}, Case{0.3f, 0.5f}, Case{0.45f, 0.25f}, Case{0.6f, 0}, Case{1.2f, 0}}) {
        SCOPED_TRACE(c.offset);
        const eng::Vec3 spot = Spot(1);
        HoldAt({spot.x, spot.y - c.offset, home.z});
        EXPECT_NEAR(SymbolAlpha(1), c.alpha, 1e-4f);
        EXPECT_NEAR(signal->Volume(), c.alpha, 1e-4f);
        for (int other : {0, 2, 3})
            EXPECT_EQ(SymbolAlpha(other), 0);
        // Moved straight on: only z of the start remains.
        EXPECT_FLOAT_EQ(antenna->GetTransform().Position().z, home.z);
        antenna->EndDrag();
        RunSeconds(0.5f);
    }
}

TEST_F(Room022Test, LettingGoSilencesTheSignalAndLocksTheRoomWhileTheAntennaGoesHome) {
    const eng::Vec3 spot = Spot(3);
    HoldAt(spot);
    EXPECT_FLOAT_EQ(SymbolAlpha(3), 1);
    antenna->EndDrag();
    EXPECT_EQ(signal->Volume(), 0);
    // A second drag cannot start on the way home, and the keypad takes no tap.
    antenna->BeginDragAt(spot);
    antenna->DragTo(spot + eng::Vec3{1, 1, 0});
    VR_EXPECT_OK(Tap(At("Keypad/Buttons")));
    EXPECT_FALSE(keypad->Visible());
    RunSeconds(0.35f);
    EXPECT_NEAR((antenna->GetTransform().Position() - home).Length(), 0, 1e-4f);
    // Back at its place the symbol has faded and taps reach the room again.
    EXPECT_EQ(SymbolAlpha(3), 0);
    VR_EXPECT_OK(Tap(At("Keypad/Buttons")));
    EXPECT_TRUE(keypad->Visible());
}

TEST_F(Room022Test, SignalIsMutedWhileSoundsAreOff) {
    AudioManager::Instance()->SetSoundEnabled(false);
    HoldAt(Spot(0));
    EXPECT_TRUE(signal->Muted());
    antenna->EndDrag();
    RunSeconds(0.4f);
    AudioManager::Instance()->SetSoundEnabled(true);
    HoldAt(Spot(0));
    EXPECT_FALSE(signal->Muted());
}

TEST_F(Room022Test, StrayDragEventsWithoutAHoldDoNothing) {
    antenna->DragTo(Spot(2));
    antenna->EndDrag();
    RunSeconds(0.4f);
    EXPECT_NEAR((antenna->GetTransform().Position() - home).Length(), 0, 1e-4f);
    EXPECT_EQ(SymbolAlpha(2), 0);
    VR_EXPECT_OK(Tap(At("Keypad/Buttons")));
    EXPECT_TRUE(keypad->Visible());
}

TEST_F(Room022Test, TheCodeOpensTheExitOnceAndPutsTheKeypadOutOfUse) {
    VR_EXPECT_OK(Tap(At("Keypad/Buttons")));
    RunSeconds(0.6f);
    TypeCode("1234");
    RunSeconds(1.5f);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(Find(At("Keypad/Buttons"))->ActiveSelf());
    TypeCode("6183");
    RunSeconds(1.5f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(keypad->Visible());
    EXPECT_TRUE(Find(At("Keypad/Lamp"))->ActiveSelf());
    // The wall keypad brings nothing up any more, and the room completes only once.
    VR_EXPECT_OK(Tap("1.95,0.75"));
    EXPECT_FALSE(keypad->Visible());
    room->GetComponent<LevelController>()->OpenRoom();
    RunSeconds(1.5f);
    EXPECT_EQ(completions, 1);
}

} // namespace
} // namespace vr::room022_test
