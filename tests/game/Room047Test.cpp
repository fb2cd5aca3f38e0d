#include "RoomFixture.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider2D.h"
#include "game/rooms/room047/Level047Cover.h"
#include "game/rooms/room047/Level047Lever.h"
#include "game/rooms/room047/Level047PumpStand.h"
#include "game/rooms/room047/Level047Valve.h"

// Its own namespace: the room tests are compiled ten rooms to a unit.
namespace vr::room047_test {
namespace {

/// Room 47 as the loader places it, flooded.
class Room047Test : public RoomFixture {
protected:
    Room047Test() : RoomFixture("047") {}

    std::string At(const std::string& rest) { return rootPath + "/" + rest; }
    float WaterY() { return Part("Pool/Water")->GetTransform().LocalPosition().y; }
    float CoverX() { return Part("Cover")->GetTransform().Position().x; }
    Level047Valve* Valve() { return Part("Valve")->GetComponent<Level047Valve>(); }
    Level047Lever* Lever() { return Part("PumpStand/LeverView")->GetComponent<Level047Lever>(); }
    Level047PumpStand* Stand() { return Part("PumpStand")->GetComponent<Level047PumpStand>(); }
    bool TakesTaps(const std::string& rest) { return Part(rest)->GetComponent<eng::Collider2D>()->Enabled(); }
    /// A finger along the valve's rim, `degrees` anticlockwise (negative: clockwise).
    std::string Turn(int degrees) {
        return "drag 1.7,3.0 around " + At("Valve") + " by " + std::to_string(degrees) + " over 0.8\n";
    }

    /// Drains the first two stages by hand and takes the three parts of the pump.
    void OpenHatchAndTakeParts() {
        for (const char* item : {"PumpBody", "PumpLever", "Key"})
            Item(item);
        VR_EXPECT_OK(Play(Turn(-760) + "wait 2.2\ndrag " + At("Cover") +
                          " by 1.4 0 over 0.4\nwait 2.2\npick " + At("PumpBody") + "\npick " +
                          At("PumpLever") + "\npick " + At("Key")));
        ASSERT_TRUE(InBar("PumpBody") && InBar("PumpLever") && InBar("Key"));
    }
};

TEST_F(Room047Test, TurnsEitherWayAddUpOverDragsAndOpenTheDrainOnce) {
    const float water = WaterY();
    const float coverX = CoverX();
    // Under water the hatch ignores a finger.
    VR_EXPECT_OK(Play("drag " + At("Cover") + " by 1.4 0 over 0.4\nwait 0.3"));
    EXPECT_FLOAT_EQ(CoverX(), coverX);

    VR_EXPECT_OK(Play(Turn(-380) + "wait 0.3"));
    EXPECT_GT(Valve()->rotation, 300);
    EXPECT_LT(Valve()->rotation, Level047Valve::TURN_NEEDED);
    EXPECT_FALSE(TakesTaps("Cover")) << "one turn is not enough";
    EXPECT_FLOAT_EQ(WaterY(), water);

    // A turn back the other way still counts towards the two.
    VR_EXPECT_OK(Play(Turn(380) + "wait 2.2"));
    EXPECT_TRUE(Valve()->IsOpened());
    EXPECT_TRUE(TakesTaps("Cover"));
    EXPECT_FALSE(TakesTaps("Valve"));
    EXPECT_NEAR(WaterY(), water - Level047Valve::WATER_DROP, 1e-3f);

    // An open drain neither turns nor drains again, even when asked to turn by itself.
    const float angle = Part("Valve")->GetTransform().Rotation();
    Valve()->TurnByItself();
    RunSeconds(2.3f);
    EXPECT_FLOAT_EQ(Part("Valve")->GetTransform().Rotation(), angle);
    EXPECT_NEAR(WaterY(), water - Level047Valve::WATER_DROP, 1e-3f);

    // The hatch slid far enough uncovers the key and the bracket; once open it moves no more.
    VR_EXPECT_OK(Play("drag " + At("Cover") + " by 1.4 0 over 0.4\nwait 2.2"));
    EXPECT_GE(CoverX(), Level047Cover::OPEN_X);
    EXPECT_TRUE(TakesTaps("Key"));
    EXPECT_TRUE(TakesTaps("PumpStand"));
    EXPECT_NEAR(WaterY(), Level047Cover::WATER_Y, 1e-3f);
    const float openX = CoverX();
    Part("Cover")->GetComponent<eng::Collider2D>()->SetEnabled(true);
    VR_EXPECT_OK(Play("drag " + At("Cover") + " by -0.8 0 over 0.3\nwait 0.2"));
    EXPECT_FLOAT_EQ(CoverX(), openX);
}

TEST_F(Room047Test, TheBracketTakesBodyLeverAndKeyOnlyInThatOrder) {
    OpenHatchAndTakeParts();
    struct Case {
        const char* item;
        bool used;
    };
    // Out of order a part stays in the bar; in order it is used up.
    for (const Case& c : {Case{"PumpLever", false}, Case{"Key", false}, Case{"PumpBody", true},
                          Case{"Key", false}, Case{"PumpLever", true}, Case{"Key", true}}) {
        VR_EXPECT_OK(Play(std::string("use ") + c.item + " on " + At("PumpStand") + "\nwait 0.7"));
        EXPECT_EQ(InBar(c.item), !c.used) << c.item;
    }
    EXPECT_TRUE(Stand()->bodyPlaced);
    EXPECT_TRUE(Stand()->leverPlaced);
    EXPECT_TRUE(Lever()->activated);
    EXPECT_EQ(completed, 0);
}

TEST_F(Room047Test, EachPushPumpsOneStageAndTapsDuringAPushAreIgnored) {
    OpenHatchAndTakeParts();
    VR_EXPECT_OK(Play("use PumpBody on " + At("PumpStand") + "\nwait 0.7\nuse PumpLever on " +
                      At("PumpStand") + "\nwait 0.7"));
    // Fitted but not locked on, the lever does not pump.
    VR_EXPECT_OK(Play("tap " + At("PumpStand/LeverView") + "\nwait 1.6"));
    EXPECT_EQ(Lever()->level, 0);
    EXPECT_NEAR(WaterY(), Level047Cover::WATER_Y, 1e-3f);

    VR_EXPECT_OK(Play("use Key on " + At("PumpStand") + "\nwait 0.8"));
    // Taps while the lever is still moving are not queued as further pushes.
    VR_EXPECT_OK(Play("tap " + At("PumpStand/LeverView") + "\nframes 20\ntap " + At("PumpStand/LeverView") +
                      "\nwait 0.5\ntap " + At("PumpStand/LeverView") + "\nwait 1.6"));
    EXPECT_EQ(Lever()->level, 1);
    EXPECT_FALSE(Lever()->IsPushing());
    EXPECT_NEAR(WaterY(), Level047Lever::FIRST_Y, 1e-3f);
    EXPECT_EQ(completed, 0);

    VR_EXPECT_OK(Play("tap " + At("PumpStand/LeverView") + "\nwait 2.6"));
    EXPECT_EQ(Lever()->level, Level047Lever::LAST_LEVEL);
    EXPECT_NEAR(WaterY(), Level047Lever::LAST_Y, 1e-3f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(TakesTaps("PumpStand/LeverView"));

    // Past the last stage a replayed push event, a tap or a late report moves and opens nothing.
    Lever()->MoveWater();
    Lever()->OnPushFinished();
    eng::PointerEventData tap;
    Lever()->OnPointerClick(tap);
    Lever()->OnWaterHidden();
    RunSeconds(1.6f);
    EXPECT_EQ(Lever()->level, Level047Lever::LAST_LEVEL);
    EXPECT_NEAR(WaterY(), Level047Lever::LAST_Y, 1e-3f);
    EXPECT_EQ(completed, 1);
}

} // namespace
} // namespace vr::room047_test
