#include "RoomFixture.h"
#include "engine/anim/Animator.h"
#include "game/rooms/room067/Level067Skeleton.h"

// Its own namespace: the room tests are compiled ten rooms to a unit.
namespace vr::room067_test {
namespace {

using Dir = Level067Skeleton::HitDirection;

/// Room 67 placed as the loader places it; swipes go through the real input path.
class Room067Test : public RoomFixture {
protected:
    Room067Test() : RoomFixture("067") {}

    Level067Skeleton* skeleton = nullptr;
    eng::Animator* animator = nullptr;

    void SetUp() override {
        RoomFixture::SetUp();
        skeleton = Part("Skeleton")->GetComponent<Level067Skeleton>();
        ASSERT_NE(skeleton, nullptr);
        animator = Part("Skeleton")->GetComponent<eng::Animator>();
        ASSERT_NE(animator, nullptr);
    }

    /// Swipes across the skeleton (without waiting for its reaction).
    void SwipeNow(Dir d) {
        const char* by = d == Dir::LEFT    ? "-0.8 0"
                         : d == Dir::RIGHT ? "0.8 0"
                         : d == Dir::UP    ? "0 0.8"
                                           : "0 -0.8";
        VR_EXPECT_OK(Play("drag " + rootPath + "/Skeleton by " + by));
    }
    /// Swipes and lets the reaction play out.
    void Swipe(Dir d) {
        SwipeNow(d);
        RunSeconds(0.8f);
    }
    void Tap() {
        VR_EXPECT_OK(Play("tap " + rootPath + "/Skeleton"));
        RunSeconds(0.8f);
    }
    int LitMarks() {
        int n = 0;
        for (int i = 1; i <= 7; ++i)
            n += Part("Plaque/Mark" + std::to_string(i))->ActiveSelf() ? 1 : 0;
        return n;
    }
};

// The sectors of a swipe's angle, at their edges: each edge belongs to the sector anticlockwise of it, and
// straight left (both signs of 180°) is LEFT.
TEST_F(Room067Test, SwipeAnglesFallIntoTheirSectors) {
    struct Case {
        float degrees;
        Dir expected;
    };
    const Case cases[] = {{0, Dir::RIGHT},      {-45, Dir::RIGHT}, {44.9f, Dir::RIGHT}, {45, Dir::UP},
                          {134.9f, Dir::UP},    {135, Dir::LEFT},  {180, Dir::LEFT},    {-179.9f, Dir::LEFT},
                          {-135.1f, Dir::LEFT}, {-135, Dir::DOWN}, {-90, Dir::DOWN},    {-45.1f, Dir::DOWN}};
    for (const Case& c : cases) {
        float r = c.degrees * 3.14159265f / 180.0f;
        eng::Vec2 from{200, 300};
        eng::Vec2 to{from.x + 100 * std::cos(r), from.y + 100 * std::sin(r)};
        EXPECT_EQ(int(Level067Skeleton::DirectionOf(from, to)), int(c.expected)) << c.degrees << " degrees";
    }
}

// A tap between strikes only makes the skeleton attack; a swipe while it reels from a strike is ignored; a
// wrong swipe at the seventh strike puts every lamp out and the combination starts from the first again.
TEST_F(Room067Test, TapsKeepTheCombinationAndAWrongLastStrikeRestartsIt) {
    Tap();
    EXPECT_EQ(skeleton->hitIndex, 0);
    SwipeNow(Dir::LEFT);
    EXPECT_EQ(skeleton->hitIndex, 1);
    EXPECT_TRUE(skeleton->locked);
    SwipeNow(Dir::DOWN); // still reeling: not counted
    EXPECT_EQ(skeleton->hitIndex, 1);
    RunSeconds(0.8f);
    EXPECT_FALSE(skeleton->locked);
    Tap();
    EXPECT_EQ(skeleton->hitIndex, 1);
    EXPECT_EQ(LitMarks(), 1);
    for (Dir d : {Dir::DOWN, Dir::LEFT, Dir::RIGHT, Dir::UP, Dir::RIGHT})
        Swipe(d);
    EXPECT_EQ(skeleton->hitIndex, 6);
    EXPECT_EQ(LitMarks(), 6);
    Swipe(Dir::UP);
    EXPECT_EQ(skeleton->hitIndex, 0);
    EXPECT_EQ(LitMarks(), 0);
    EXPECT_EQ(completed, 0);
    for (Dir d : skeleton->hits)
        Swipe(d);
    RunSeconds(1.5f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(Part("Skeleton")->ActiveSelf());
}

// Once the seventh strike has landed the skeleton takes nothing more, even when something unlocks it before
// its death is over: the combination never reads past its end, the death plays once and the room is
// completed once. The death's end cannot come early either.
TEST_F(Room067Test, TheDyingSkeletonIgnoresEverything) {
    skeleton->CompleteLevel(); // not dead yet
    RunFrames(2);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(Part("Skeleton")->ActiveSelf());

    for (size_t i = 0; i + 1 < skeleton->hits.size(); ++i)
        Swipe(skeleton->hits[i]);
    SwipeNow(skeleton->hits.back());
    EXPECT_EQ(skeleton->hitIndex, 7);
    RunFrames(3);
    EXPECT_EQ(animator->CurrentStateName(0), "Die");
    skeleton->Unlock();
    for (Dir d : {Dir::LEFT, Dir::RIGHT, Dir::UP, Dir::DOWN})
        SwipeNow(d);
    skeleton->Release(skeleton->tapPosition); // a tap
    EXPECT_EQ(skeleton->hitIndex, 7);
    EXPECT_EQ(LitMarks(), 7);
    RunFrames(3);
    EXPECT_EQ(animator->CurrentStateName(0), "Die");
    RunSeconds(1.5f);
    EXPECT_EQ(completed, 1);
    skeleton->CompleteLevel();
    RunFrames(2);
    EXPECT_EQ(completed, 1);
}

} // namespace
} // namespace vr::room067_test
