#include "GameFixture.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "game/audio/AudioManager.h"
#include "game/rooms/room025/Level025Controller.h"
#include "game/rooms/room025/Level025Gong.h"
#include "game/shell/Events.h"
#include "game/shell/LevelsPack.h"
#include "game/shell/room/LevelController.h"

// Its own namespace: the room tests are compiled ten rooms to a unit.
namespace vr::room025_test {
namespace {

std::string At(const std::string& rest) {
    return "/Main/SceneContainer/Rooms/Room025/" + rest;
}

/// Room 25 placed as the loader places it, under the fixed 1/60 s clock of headless runs.
class Room025Test : public GameFixture {
protected:
    std::shared_ptr<LevelsPack> pack =
        std::make_shared<LevelsPack>("Room025TestPack", "", std::vector<std::string>{"rooms/a.json"});
    eng::GameObject* room = nullptr;
    Level025Controller* gongs = nullptr;
    LevelController* level = nullptr;
    int completions = 0;

    void SetUp() override {
        GameFixture::SetUp();
        RunSeconds(0.6f);
        room = PlaceRoomTemplate("rooms/room025/room025.json");
        ASSERT_NE(room, nullptr);
        OnLevelLoadedEvent::Trigger(pack.get());
        RunFrames(1);
        gongs = room->GetComponent<Level025Controller>();
        level = room->GetComponent<LevelController>();
        ASSERT_NE(gongs, nullptr);
        engine->Bus().Subscribe<OnLevelCompletedEvent>(
            this, [this](const OnLevelCompletedEvent&) { ++completions; });
    }
    void TearDown() override {
        engine->Bus().UnsubscribeAll(this);
        GameFixture::TearDown();
    }

    void TakeMallet() { VR_EXPECT_OK(Play("pick " + At("Mallet"))); }
    /// Strikes gong n with the mallet and lets its swing end.
    void Strike(int n) {
        VR_EXPECT_OK(Play("use Mallet on " + At("Gong" + std::to_string(n))));
        RunSeconds(0.9f);
    }
    eng::ParticleSystem* Fire() { return gongs->extraFireParticle.Get(); }
};

// The linter holds the room to its order: every symbol of it has its gong, carrying that very symbol; an
// order naming a missing gong, or a gong marked with another's symbol, is a problem naming the object.
TEST_F(Room025Test, LintHoldsTheOrderToItsGongs) {
    struct Case {
        const char* path;
        const char* problem; // empty: none
    };
    const Case cases[] = {
        {"rooms/room025/room025.json", ""},
        {"rooms/test/room025_missing_gong.json", "Level025Controller: validPassword: '9' has no gong"},
        {"rooms/test/room025_wrong_mark.json",
         "Level025Controller: _gongs[3]: its passwordChar is '1', not '3'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        eng::LoadErrors errors = engine->Templates().Validate(c.path);
        if (!*c.problem) {
            EXPECT_TRUE(errors.Empty()) << errors.Joined();
            continue;
        }
        ASSERT_EQ(errors.messages.size(), 1u) << errors.Joined();
        EXPECT_NE(errors.messages[0].find(c.problem), std::string::npos) << errors.messages[0];
        EXPECT_NE(errors.messages[0].find("object '/Room025'"), std::string::npos) << errors.messages[0];
    }
}

// A bare hand rings nothing; the right order opens the exit once; a wrong second gong starts over at once
// with the flare, and the first gong of the order then begins a new attempt.
TEST_F(Room025Test, OrderWrongGongAndNewAttempt) {
    const std::string order = gongs->validPassword;
    VR_EXPECT_OK(Tap(At("Gong" + std::string(1, order[0]))));
    RunSeconds(0.9f);
    EXPECT_EQ(gongs->currentPassword, "");

    TakeMallet();
    Strike(order[0] - '0');
    EXPECT_EQ(gongs->currentPassword, order.substr(0, 1));
    EXPECT_TRUE(Find(At("Clue/Lamp0/On"))->ActiveSelf());
    EXPECT_FALSE(Fire()->IsPlaying());

    const int wrong = order[1] == '0' ? 1 : 0;
    ASSERT_NE(char('0' + wrong), order[1]);
    VR_EXPECT_OK(Play("use Mallet on " + At("Gong" + std::to_string(wrong))));
    RunSeconds(0.4f);
    EXPECT_EQ(gongs->currentPassword, "");
    EXPECT_TRUE(Fire()->ParticleCount() > 0);
    EXPECT_EQ(SoundingCount(gongs->errorSound), 1);
    EXPECT_FALSE(Find(At("Clue/Lamp0/On"))->ActiveSelf());
    RunSeconds(0.5f);

    for (size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(completions, 0);
        Strike(order[i] - '0');
        EXPECT_EQ(gongs->currentPassword, order.substr(0, i + 1));
    }
    EXPECT_TRUE(gongs->IsSolved());
    RunSeconds(1.5f);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(level->isRoomOpened());
}

// In the second the leaves slide, the room controller does not count the room as opened yet: a gong struck
// then, a symbol entered by the room's data or a demonstration neither adds to the finished order (no flare,
// no error sound, no shake) nor opens the exit again.
TEST_F(Room025Test, InputWhileTheExitSlidesOpenIsIgnored) {
    const std::string order = gongs->validPassword;
    TakeMallet();
    for (size_t i = 0; i < order.size(); ++i)
        VR_EXPECT_OK(Play("use Mallet on " + At(std::string("Gong") + order[i]) +
                          (i + 1 < order.size() ? "\nwait 1" : "")));
    ASSERT_TRUE(RunUntil([&] { return gongs->IsSolved(); }, 2));
    RunSeconds(0.5f);
    ASSERT_TRUE(level->IsOpening());
    ASSERT_FALSE(level->isRoomOpened());

    int shakes = 0;
    engine->Bus().Subscribe<ShakeSceneEvent>(this, [&](const ShakeSceneEvent&) { ++shakes; });
    auto* other = Find(At(std::string("Gong") + (order.back() == '0' ? '1' : '0')));
    VR_EXPECT_OK(Play("use Mallet on " + other->Path()));
    gongs->EnterPassword(std::string(1, order[0]));
    gongs->Solve();
    RunSeconds(0.1f);
    ASSERT_FALSE(level->isRoomOpened()) << "the slide should still be running";
    EXPECT_NE(other->GetComponent<eng::Animator>()->CurrentStateName(), "Hit");
    EXPECT_EQ(gongs->currentPassword, order);
    EXPECT_EQ(Fire()->ParticleCount(), 0);
    EXPECT_EQ(SoundingCount(gongs->errorSound), 0);
    EXPECT_EQ(shakes, 0);

    RunSeconds(2);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(gongs->currentPassword, order);
}

// The demonstration strikes the order one gong a second and so opens the room; a symbol without a gong in the
// order (a digit past the last gong, or no digit at all) is passed over instead of read past the row; a
// gong struck out of the order still starts it over.
TEST_F(Room025Test, DemonstrationOpensTheRoomAndPassesOverSymbolsWithoutAGong) {
    struct Case {
        const char* order;
        const char* entered;
    };
    const Case cases[] = {{"29", "2"}, {"2:", "2"}, {"23x", "23"}, {"/2", ""}, {"", ""}};
    const std::string real = gongs->validPassword;
    for (const Case& c : cases) {
        gongs->validPassword = c.order;
        gongs->Solve();
        RunSeconds(3);
        EXPECT_EQ(gongs->currentPassword, c.entered) << c.order;
        EXPECT_FALSE(gongs->IsSolved()) << c.order;
    }
    gongs->validPassword = real;
    gongs->Solve();
    RunSeconds(float(real.size()) + 1.5f);
    EXPECT_TRUE(gongs->IsSolved());
    EXPECT_EQ(completions, 1);
}

} // namespace
} // namespace vr::room025_test
