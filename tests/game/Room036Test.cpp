#include "RoomFixture.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/rooms/room036/Level036Wheel.h"
#include "game/shell/room/LevelController.h"

#include <cmath>
#include <fmt/format.h>

// Its own namespace: the room tests are compiled ten rooms to a unit.
namespace vr::room036_test {
namespace {

const std::string kRoom = "/Main/SceneContainer/Rooms/Room036";
const std::string kWheel = kRoom + "/WheelWrapper/Wheel";
// Where a finger takes hold of the wheel: 0.64 units above its centre.
const std::string kGrip = "0,0.15";

/// Room 36 with its scroll unrolled, so the wheel takes a finger.
class Room036Test : public RoomFixture {
protected:
    Room036Test() : RoomFixture("036") {}

    Level036Wheel* wheel = nullptr;

    void SetUp() override {
        RoomFixture::SetUp();
        wheel = Part("WheelWrapper/Wheel")->GetComponent<Level036Wheel>();
        ASSERT_NE(wheel, nullptr);
        VR_EXPECT_OK(Tap(kRoom + "/ScrollHolder/Scroll"));
        RunSeconds(0.8f);
        ASSERT_TRUE(wheel->GetComponent<eng::Collider2D>()->Enabled());
    }

    /// One press, a turn through `degrees` (negative clockwise) about the wheel's centre, and the release.
    void Turn(float degrees, const std::string& grip = kGrip) {
        VR_EXPECT_OK(Play(fmt::format("drag {} around {} by {} over 0.3", grip, kWheel, degrees)));
    }
    /// Moves a finger already down to the point of the grip circle `degrees` clockwise from the top.
    void MoveFingerTo(float degrees) {
        const eng::Vec3 c = wheel->GetTransform().Position();
        const float a = (90 - degrees) * 3.14159265f / 180;
        const eng::Vec2 s = eng::Camera::Main()->WorldToScreenPoint(
            {c.x + 0.64f * std::cos(a), c.y + 0.64f * std::sin(a), 0});
        VR_EXPECT_OK(Play(fmt::format("pointer move {} {}\nframes 1", s.x, s.y)));
    }
    /// The lamps lit, as a string of 0s and 1s.
    std::string Lamps() {
        std::string lit;
        for (auto& line : wheel->targetRedLines)
            lit += line && line->GetColor().a > 0.5f ? '1' : '0';
        return lit;
    }
};

// Each release is measured against the next turn of the combination within 30 degrees either way: just inside
// counts and lights its lamp, just outside, anticlockwise, a tap without a turn or a wrong later turn puts
// out every lamp and starts again at the first turn.
TEST_F(Room036Test, ReleasesMatchTheNextTurnWithinThirtyDegrees) {
    struct Case {
        std::vector<float> turns; // negative is clockwise
        int index;                // the turn the wheel waits for afterwards
    };
    const Case cases[] = {
        {{-389}, 1},
        {{-391}, 0},
        {{-331}, 1},
        {{-329}, 0},
        {{360}, 0},
        {{-360, 720}, 0},
        {{0}, 0},
        {{-360, -720, -180}, 3},
        {{-360, -720, -180, -180}, 0},
        {{-360, -720, -180, -360}, 0},
        {{-360, -360}, 0},
        {{-360, -749, -151}, 3},
    };
    for (const Case& c : cases) {
        std::string name;
        for (float t : c.turns)
            name += fmt::format("{} ", t);
        SCOPED_TRACE(name);
        Turn(1); // a turn of nothing: back to the first turn, every lamp out
        RunSeconds(0.4f);
        ASSERT_EQ(wheel->currentTargetIndex, 0);
        for (float t : c.turns)
            Turn(t);
        RunSeconds(0.4f);
        EXPECT_EQ(wheel->currentTargetIndex, c.index);
        EXPECT_EQ(Lamps(), std::string(size_t(c.index), '1') + std::string(size_t(4 - c.index), '0'));
        EXPECT_EQ(completed, 0);
        EXPECT_FALSE(level->IsOpening());
    }
}

// The four turns open the exit once, with one success sound, and slide the wheel and the scroll aside; the
// wheel then takes no finger, and the self-turning solve does nothing.
TEST_F(Room036Test, CombinationOpensTheExitOnce) {
    for (float t : {-360.f, -720.f, -180.f, -540.f})
        Turn(t);
    EXPECT_TRUE(wheel->IsSolved());
    EXPECT_TRUE(Sounding(wheel->successSound));
    EXPECT_FALSE(wheel->GetComponent<eng::Collider2D>()->Enabled());
    RunSeconds(1.5f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Lamps(), "1111");
    EXPECT_NEAR(Part("WheelWrapper")->GetTransform().LocalPosition().x, 2, 0.01f);
    EXPECT_NEAR(Part("ScrollHolder/Scroll")->GetTransform().LocalPosition().x, -3, 0.01f);
    wheel->Solve100();
    wheel->Check();
    Turn(-360, "2,0.15"); // where the wheel now stands
    RunSeconds(8);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(Sounding(wheel->successSound));
    EXPECT_EQ(wheel->currentTargetIndex, 4);
    EXPECT_EQ(Lamps(), "1111");
}

// A finger on the wheel when the wheel starts turning the combination by itself is ignored: its moves do not
// turn the wheel and its release, during the solve or after the last turn, neither counts nor starts over.
class Room036FingerTest : public Room036Test {
protected:
    void HoldTheWheelThroughTheSolve(bool releaseDuringSolve) {
        Turn(-360);
        VR_EXPECT_OK(Play("press " + kGrip));
        MoveFingerTo(30);
        MoveFingerTo(60);
        wheel->Solve100();
        EXPECT_TRUE(wheel->IsSolving());
        const float before = Angle();
        RunFrames(2); // the lamps go out before the first turn starts
        MoveFingerTo(200);
        EXPECT_NEAR(Angle(), before, 0.5f) << "the finger took the wheel along";
        if (releaseDuringSolve) {
            VR_EXPECT_OK(Play("release\nframes 1"));
            EXPECT_EQ(wheel->currentTargetIndex, 0);
        }
        RunSeconds(7);
        EXPECT_TRUE(wheel->IsSolved());
        EXPECT_EQ(wheel->currentTargetIndex, 4);
        if (!releaseDuringSolve) VR_EXPECT_OK(Play("release\nframes 1"));
        RunSeconds(1.5f);
        EXPECT_EQ(wheel->currentTargetIndex, 4);
        EXPECT_EQ(Lamps(), "1111");
        EXPECT_EQ(completed, 1);
        // Five turns in all, whole ones: the wheel stands as it stood when the solve began.
        EXPECT_NEAR(std::remainder(Angle() - before, 360.0f), 0, 0.5f);
    }
    float Angle() { return wheel->GetTransform().Rotation(); }
};

TEST_F(Room036FingerTest, ReleasedDuringTheSolve) {
    HoldTheWheelThroughTheSolve(true);
}

TEST_F(Room036FingerTest, ReleasedAfterTheLastTurn) {
    HoldTheWheelThroughTheSolve(false);
}

} // namespace
} // namespace vr::room036_test
