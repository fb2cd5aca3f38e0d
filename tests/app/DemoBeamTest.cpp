/*
 * Checks how a beam is traced through a physics scene and how a single vector is reflected. Each
 * table row places its boxes in a fresh engine, traces from the origin with separate masks for
 * mirrors and walls, and compares the corner points and the stopped flag with values worked out by
 * hand. The rows end in different ways: on a wall, by running out of length, or at a mirror once
 * the bounces are spent. Reflection is also tested directly, without an engine.
 */
#include "app/DemoBeam.h"

#include "engine/app/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"

#include <gtest/gtest.h>

using eng::Vec2;
using eng::Layers::Mask;

namespace {

/// A thin box: mirrors are 2 units long and 0.1 thick, so their faces lie 0.05 off their centre line.
struct Box {
    Vec2 at;
    float rotation;
    int layer;
    Vec2 size{2, 0.1f};
};

struct TraceCase {
    const char* name;
    std::vector<Box> boxes;
    Vec2 direction;
    float maxLength;
    int maxBounces;
    std::vector<Vec2> points;
    bool stopped;
};

constexpr int kMirror = eng::Layers::Mirrors;
constexpr int kWall = eng::Layers::Level;
// Where a ray along an axis meets the face of a 45-degree mirror 0.05 thick: 0.05 * sqrt(2) short of its
// centre.
constexpr float kDiagonalFace = 0.0707107f;

// GoogleTest prints the parameter of a failing case through this operator, so the report shows the
// row's name instead of the raw bytes of the struct.
std::ostream& operator<<(std::ostream& os, const TraceCase& c) {
    return os << c.name;
}

struct DemoBeamTrace : ::testing::TestWithParam<TraceCase> {
    eng::Engine engine;

    // Rotation is in degrees: at 90 the 2 by 0.1 box stands upright, so one placed at x = 3 shows
    // the beam a face at x = 2.95.
    void Place(const Box& b) {
        eng::GameObject* go = engine.GetScene().CreateObject("Box");
        go->SetLayer(b.layer);
        go->GetTransform().SetPosition({b.at.x, b.at.y, 0});
        go->GetTransform().SetRotation(b.rotation);
        go->AddComponent<eng::BoxCollider2D>()->size = b.size;
    }
};

TEST_P(DemoBeamTrace, FollowsMirrorsAndStopsOnWalls) {
    const TraceCase& c = GetParam();
    for (const Box& b : c.boxes)
        Place(b);
    vr::DemoBeam::Path path;
    vr::DemoBeam::Trace(engine.Physics(), {0, 0}, c.direction, c.maxLength, c.maxBounces, Mask(kMirror),
                        Mask(kWall), path);
    // Fatal on purpose: the loop below indexes both lists by the expected count and would read
    // past the end of a shorter path.
    ASSERT_EQ(path.points.size(), c.points.size());
    for (size_t i = 0; i < c.points.size(); ++i) {
        EXPECT_NEAR(path.points[i].x, c.points[i].x, 1e-3f) << "point " << i;
        EXPECT_NEAR(path.points[i].y, c.points[i].y, 1e-3f) << "point " << i;
    }
    EXPECT_EQ(path.stopped, c.stopped);
}

const float kUp = 2.929289f; // x of the upward leg after the 45-degree mirror at x = 3

// The upward leg at x = 2.929289 meets the mirror centred at (3, 3) where its centre line is
// 0.0707 below 3, and the face lies another 0.0707 lower, hence 3 - 2 * kDiagonalFace. 5 - kUp is
// the length left after the first leg. The last row passes direction (2, 0) with length 4 and ends
// at (4, 0), so length is in world units, not multiples of the direction.
INSTANTIATE_TEST_SUITE_P(
    DemoBeam, DemoBeamTrace,
    ::testing::Values(TraceCase{"StraightHitComesBackToTheWall",
                                {{{3, 0}, 90, kMirror}, {{-2, 0}, 90, kWall}},
                                {1, 0},
                                20,
                                4,
                                {{0, 0}, {2.95f, 0}, {-1.95f, 0}},
                                true},
                      TraceCase{"MirrorAt45TurnsUpUntilTheLengthRunsOut",
                                {{{3, 0}, 45, kMirror}},
                                {1, 0},
                                5,
                                4,
                                {{0, 0}, {kUp, 0}, {kUp, 5 - kUp}},
                                false},
                      TraceCase{
                          "TwoBouncesEndOnTheWall",
                          {{{3, 0}, 45, kMirror}, {{3, 3}, 45, kMirror}, {{6, 3}, 90, kWall, {4, 0.1f}}},
                          {1, 0},
                          20,
                          4,
                          {{0, 0}, {kUp, 0}, {kUp, 3 - 2 * kDiagonalFace}, {5.95f, 3 - 2 * kDiagonalFace}},
                          true},
                      TraceCase{"BounceLimitEndsOnTheNextMirror",
                                {{{3, 0}, 45, kMirror}, {{3, 3}, 45, kMirror}},
                                {1, 0},
                                20,
                                1,
                                {{0, 0}, {kUp, 0}, {kUp, 3 - 2 * kDiagonalFace}},
                                true},
                      TraceCase{"MissGoesStraightThroughWhatItDoesNotSee",
                                {{{3, 3}, 45, kMirror}, {{2, 0}, 90, eng::Layers::Default}},
                                {2, 0},
                                4,
                                4,
                                {{0, 0}, {4, 0}},
                                false}),
    [](const ::testing::TestParamInfo<TraceCase>& info) { return std::string(info.param.name); });

// Third row by hand: d.n = -0.7071, so d - 2(d.n)n = (0, 1) + (1, -1) = (1, 0). In the last row d
// runs along the surface, d.n is 0 and the vector stays as it was.
TEST(DemoBeam, ReflectsAboutTheNormal) {
    struct Case {
        Vec2 d, n, expected;
    } cases[] = {
        {{1, 0}, {-1, 0}, {-1, 0}},
        {{1, -1}, {0, 1}, {1, 1}},
        {{0, 1}, {0.7071068f, -0.7071068f}, {1, 0}},
        {{1, 0}, {0, 1}, {1, 0}},
    };
    for (const Case& c : cases) {
        Vec2 r = vr::DemoBeam::Reflect(c.d, c.n);
        EXPECT_NEAR(r.x, c.expected.x, 1e-5f);
        EXPECT_NEAR(r.y, c.expected.y, 1e-5f);
    }
}

} // namespace
