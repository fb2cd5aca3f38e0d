#include "RoomFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/audio/AudioManager.h"
#include "game/rooms/room069/Level069Controller.h"

#include <string>

// Its own namespace: the room tests are compiled ten rooms to a unit.
namespace vr::room069_test {
namespace {

/// Room 69 placed as the loader places it, with the hammer, the torch and the gas bottle in the bar.
class Room069Test : public RoomFixture {
protected:
    Room069Test() : RoomFixture("069") {}

    Level069Controller* lock = nullptr;

    void SetUp() override {
        RoomFixture::SetUp();
        lock = room->GetComponent<Level069Controller>();
        ASSERT_NE(lock, nullptr);
        EXPECT_EQ(NextHint(), "PickTorch");
        for (const char* name : {"Hammer", "Torch", "GasBottle", "WeldingTool"})
            Item(name);
        for (const char* name : {"Hammer", "Torch", "GasBottle"})
            VR_EXPECT_OK(Play("pick " + rootPath + "/" + name));
        ASSERT_TRUE(InBar("Hammer") && InBar("Torch") && InBar("GasBottle"));
    }

    void Use(const std::string& item) {
        VR_EXPECT_OK(Play("use " + item + " on " + rootPath + "/Chain/Lock"));
    }
    void MakeWeldingTool() {
        VR_EXPECT_OK(Play("use Torch on GasBottle"));
        RunSeconds(0.5f);
        ASSERT_TRUE(InBar("WeldingTool"));
    }
    bool LockTakesTaps() { return Part("Chain/Lock")->GetComponent<eng::Collider2D>()->Enabled(); }
    void ExpectUntouched() {
        EXPECT_FALSE(lock->lockFired);
        EXPECT_FALSE(lock->Solved());
        EXPECT_TRUE(LockTakesTaps());
        EXPECT_FLOAT_EQ(lock->lockRenderer->GetColor().a, 1);
        EXPECT_FLOAT_EQ(lock->hotLockRenderer->GetColor().a, 0);
        EXPECT_FLOAT_EQ(lock->chainRenderer->GetColor().a, 1);
        EXPECT_EQ(completed, 0);
        EXPECT_FALSE(level->IsOpening());
    }
};

// The cold lock takes nothing: the hammer bounces off without a sound and stays in the bar, and neither half
// of the welding tool heats it on its own.
TEST_F(Room069Test, TheColdLockIgnoresTheHammerAndTheLooseParts) {
    for (const char* item : {"Torch", "Hammer", "GasBottle"}) {
        SCOPED_TRACE(item);
        Use(item);
        RunSeconds(1.2f);
        EXPECT_TRUE(InBar(item));
        EXPECT_EQ(SoundingCount(lock->hitSound), 0);
        ExpectUntouched();
    }
    EXPECT_EQ(NextHint(), "Combine");
}

// The welding tool is used up at once, but the lock counts as hot only once it glows fully: a blow during the
// heating does nothing, a blow afterwards breaks it.
TEST_F(Room069Test, TheLockIsHotOnlyOnceItGlowsFully) {
    MakeWeldingTool();
    EXPECT_EQ(NextHint(), "HeatLock");
    Use("WeldingTool");
    EXPECT_FALSE(InBar("WeldingTool"));
    EXPECT_GT(SoundingCount(lock->weldingSound), 0);
    EXPECT_TRUE(lock->Heating());
    RunSeconds(0.4f);
    EXPECT_FALSE(lock->lockFired);
    Use("Hammer");
    EXPECT_FALSE(lock->Solved());
    EXPECT_TRUE(LockTakesTaps());
    EXPECT_EQ(SoundingCount(lock->hitSound), 0);

    ASSERT_TRUE(RunUntil([&] { return lock->lockFired; }, 1));
    EXPECT_FLOAT_EQ(lock->hotLockRenderer->GetColor().a, 1);
    EXPECT_FLOAT_EQ(lock->lockRenderer->GetColor().a, 0);
    EXPECT_EQ(completed, 0);
    RunFrames(2);
    EXPECT_EQ(NextHint(), "StrikeLock");
}

// The blow on the hot lock switches its tap area off and fades the lock and the chain; the exit opens only
// once the chain is gone, once, and the hammer stays in the bar. Later taps on the broken lock do nothing.
TEST_F(Room069Test, TheHotLockBreaksOnceAndTheExitOpensWhenTheChainIsGone) {
    MakeWeldingTool();
    Use("WeldingTool");
    ASSERT_TRUE(RunUntil([&] { return lock->lockFired; }, 1.5f));
    Use("Hammer");
    EXPECT_TRUE(lock->Solved());
    EXPECT_FALSE(LockTakesTaps());
    EXPECT_EQ(SoundingCount(lock->hitSound), 1);
    EXPECT_TRUE(InBar("Hammer"));
    RunSeconds(0.5f);
    EXPECT_FALSE(level->IsOpening());
    EXPECT_GT(lock->chainRenderer->GetColor().a, 0);
    ASSERT_TRUE(RunUntil([&] { return level->IsOpening(); }, 1));
    EXPECT_FLOAT_EQ(lock->chainRenderer->GetColor().a, 0);
    EXPECT_FLOAT_EQ(lock->hotLockRenderer->GetColor().a, 0);
    RunSeconds(1.3f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(NextHint(), "TapExit");

    // Even with its tap area forced back on, the broken lock takes no second blow.
    RunSeconds(1.2f);
    Part("Chain/Lock")->GetComponent<eng::Collider2D>()->SetEnabled(true);
    Use("Hammer");
    lock->OnLockTap();
    RunFrames(2);
    EXPECT_EQ(SoundingCount(lock->hitSound), 0);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(InBar("Hammer"));
}

} // namespace
} // namespace vr::room069_test
