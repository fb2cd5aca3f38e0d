/*
 * Runs point queries and raycasts against a live engine and checks which colliders come back, in
 * what order and at what distance. Helpers in the fixture place objects in the engine's scene, and
 * adding a collider component is enough for the physics world to find it. Most tests then change a
 * transform, a shape field or the active state and query again with no frame in between, so the
 * world must see such changes at once. Expected lists depend on order: point hits come in the
 * order colliders joined, ray hits nearest first.
 */
#include "engine/app/Engine.h"
#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

using namespace eng;

namespace {

struct Physics : ::testing::Test {
    // Declared first because members are initialised in order and both references below are taken
    // from it. GoogleTest builds a new fixture for each test, so no collider carries over.
    Engine engine;
    Scene& scene = engine.GetScene();
    PhysicsWorld& world = engine.Physics();

    GameObject* Object(const char* name, Vec2 at, int layer = Layers::Default, Transform* parent = nullptr) {
        GameObject* go = scene.CreateObject(name, parent);
        go->SetLayer(layer);
        go->GetTransform().SetPosition({at.x, at.y, 0});
        return go;
    }
    BoxCollider2D* Box(const char* name, Vec2 at, Vec2 size, int layer = Layers::Default) {
        GameObject* go = Object(name, at, layer);
        auto* box = go->AddComponent<BoxCollider2D>();
        box->size = size;
        return box;
    }
    CircleCollider2D* Circle(const char* name, Vec2 at, float radius, int layer = Layers::Default) {
        GameObject* go = Object(name, at, layer);
        auto* circle = go->AddComponent<CircleCollider2D>();
        circle->radius = radius;
        return circle;
    }
    // Keeps the order the world reports, so comparing the result checks order as well as content.
    // The max argument must not exceed 8, the number of slots in out.
    std::vector<std::string> NamesAt(Vec2 p, uint32_t mask = Layers::Everything, int max = 8) {
        Collider2D* out[8] = {};
        int n = world.OverlapPoint(p, mask, out, max);
        std::vector<std::string> names;
        for (int i = 0; i < n; ++i)
            names.push_back(out[i]->GetGameObject().Name());
        return names;
    }
};

using Names = std::vector<std::string>;

TEST_F(Physics, PointQueryFiltersByLayerMask) {
    Box("Floor", {0, 0}, {4, 4}, Layers::Default);
    Circle("Lever", {0.5f, 0}, 1, Layers::Level);
    Box("Mirror", {0, 0}, {1, 1}, Layers::Mirrors)->isTrigger = true;
    Box("Far", {10, 0}, {1, 1}, Layers::Level);

    struct Case {
        uint32_t mask;
        Names want;
    };
    // Floor, Lever and Mirror all cover the origin: Lever is centred at 0.5 with radius 1 and so
    // starts at x = -0.5. Far starts at x = 9.5 and must never appear, even when its layer is
    // asked for. Mirror shows that triggers are reported too.
    const Case cases[] = {
        {Layers::Everything, {"Floor", "Lever", "Mirror"}},
        {Layers::Mask(Layers::Level), {"Lever"}},
        {Layers::Mask(Layers::Default) | Layers::Mask(Layers::UI), {"Floor"}},
        {Layers::Mask(Layers::Mirrors) | Layers::Mask(Layers::Level), {"Lever", "Mirror"}},
        {Layers::Mask(Layers::Hints), {}},
        {0, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NamesAt({0, 0}, c.mask), c.want) << "mask " << c.mask;

    EXPECT_EQ(NamesAt({0, 0}, Layers::Everything, 2), (Names{"Floor", "Lever"}))
        << "the buffer's size caps it";
    // Lever's centre is about 2.2 away from this point, well beyond its radius of 1, while Floor
    // reaches 2 on both axes.
    EXPECT_EQ(NamesAt({1.8f, 1.8f}), (Names{"Floor"})) << "inside the box's corner, outside the circle";
    EXPECT_EQ(NamesAt({2.0f, 0}), (Names{"Floor"})) << "the edge counts as inside";
}

TEST_F(Physics, RayFromInsideAColliderHitsItAtTheOrigin) {
    BoxCollider2D* start = Box("Start", {0, 0}, {2, 2});
    Box("Wall", {5, 0}, {2, 2});
    EXPECT_TRUE(start->OverlapPoint({0, 0})) << "a shape contains its own origin";

    RaycastHit2D hits[4];
    // The ray starts inside Start, which must report the origin itself and not the exit face at x
    // = 1. Wall's near face is at 5 - 1 = 4.
    int n = world.Raycast({0, 0}, {1, 0}, 10, Layers::Everything, hits, 4);
    ASSERT_EQ(n, 2);
    EXPECT_EQ(hits[0].collider.Get(), start);
    EXPECT_FLOAT_EQ(hits[0].distance, 0);
    EXPECT_FLOAT_EQ(hits[0].fraction, 0);
    EXPECT_EQ(hits[0].point, (Vec2{0, 0}));
    EXPECT_EQ(hits[1].gameObject->Name(), "Wall");
    EXPECT_NEAR(hits[1].distance, 4, 1e-4);
}

TEST_F(Physics, RaycastReportsEveryHitNearestFirstWithNormals) {
    // Ball is created before the nearer Crate, so joining order would give the wrong answer here
    // and only sorting by distance passes.
    Circle("Ball", {6, 0}, 0.5f, Layers::Level);
    Box("Crate", {3, 0}, {1, 1}, Layers::Default);
    Box("Above", {3, 3}, {1, 1}, Layers::Default);

    RaycastHit2D hits[4];
    // The direction has length 2 on purpose. Crate's near face is at 3 - 0.5 = 2.5, which would
    // come out as 1.25 if the direction were not normalised; the fraction is 2.5 / 10 = 0.25.
    // Above starts at y = 2.5, so the ray misses it.
    int n = world.Raycast({0, 0}, {2, 0}, 10, Layers::Everything, hits, 4);
    ASSERT_EQ(n, 2);
    EXPECT_EQ(hits[0].gameObject->Name(), "Crate");
    EXPECT_NEAR(hits[0].distance, 2.5f, 1e-4)
        << "distances are in world units whatever the direction's length";
    EXPECT_NEAR(hits[0].fraction, 0.25f, 1e-4);
    EXPECT_NEAR(hits[0].point.x, 2.5f, 1e-4);
    EXPECT_NEAR(hits[0].normal.x, -1, 1e-4);
    EXPECT_NEAR(hits[0].normal.y, 0, 1e-4);
    EXPECT_EQ(hits[1].gameObject->Name(), "Ball");
    EXPECT_NEAR(hits[1].distance, 5.5f, 1e-4);
    EXPECT_NEAR(hits[1].normal.x, -1, 1e-4);

    // Down from above: the box's top face, normal up.
    RaycastHit2D down = world.RaycastFirst({3, 10}, {0, -1});
    ASSERT_TRUE(down);
    EXPECT_EQ(down.gameObject->Name(), "Above");
    // Above's top face is at y = 3.5, and 10 - 3.5 = 6.5. Crate lies further down the same ray and
    // must not be the one returned.
    EXPECT_NEAR(down.distance, 6.5f, 1e-4);
    EXPECT_NEAR(down.normal.y, 1, 1e-4);

    struct Case {
        float distance;
        uint32_t mask;
        const char* first; // null: nothing hit
    };
    // The short distances stop just before a surface: 2.4 against Crate's face at 2.5, and 5.4
    // against Ball's edge at 5.5. With the Level mask, Crate is passed over and does not block
    // Ball behind it.
    const Case cases[] = {
        {10, Layers::Everything, "Crate"},
        {10, Layers::Mask(Layers::Level), "Ball"},
        {2.4f, Layers::Everything, nullptr},
        {std::numeric_limits<float>::infinity(), Layers::Mask(Layers::Level), "Ball"},
        {5.4f, Layers::Mask(Layers::Level), nullptr},
    };
    for (const Case& c : cases) {
        RaycastHit2D first = world.RaycastFirst({0, 0}, {1, 0}, c.distance, c.mask);
        if (!c.first) {
            EXPECT_FALSE(first) << "distance " << c.distance;
        } else {
            ASSERT_TRUE(first) << "distance " << c.distance;
            EXPECT_EQ(first.gameObject->Name(), c.first) << "distance " << c.distance;
        }
    }
}

TEST_F(Physics, ZeroDirectionIsAPointQueryAtDistanceZero) {
    Box("Back", {0, 0}, {2, 2});
    Circle("Front", {0, 0}, 1);
    Box("Other", {5, 0}, {1, 1});
    RaycastHit2D hits[4];
    // A zero vector cannot be normalised, so this input needs its own path in the world. The point
    // lies inside Back and Front, while Other starts at x = 4.5.
    int n = world.Raycast({0.2f, 0}, {0, 0}, 10, Layers::Everything, hits, 4);
    ASSERT_EQ(n, 2);
    EXPECT_EQ(hits[0].gameObject->Name(), "Back") << "in the order the colliders joined the world";
    EXPECT_EQ(hits[1].gameObject->Name(), "Front");
    for (int i = 0; i < n; ++i) {
        EXPECT_EQ(hits[i].distance, 0);
        EXPECT_EQ(hits[i].point, (Vec2{0.2f, 0}));
    }
}

TEST_F(Physics, ColliderFollowsItsObject) {
    BoxCollider2D* box = Box("Box", {0, 0}, {1, 1});
    Transform& t = box->GetTransform();

    t.SetPosition({3, 0, 0});
    EXPECT_EQ(NamesAt({3, 0}), Names{"Box"});
    EXPECT_TRUE(NamesAt({0, 0}).empty());

    GameObject* parent = Object("Parent", {0, 0});
    // The parent is still at the origin with no scale of its own, so the box stays at (3, 0) until
    // the parent moves.
    t.SetParent(&parent->GetTransform());
    parent->GetTransform().SetPosition({0, 5, 0});
    EXPECT_EQ(NamesAt({3, 5}), Names{"Box"}) << "moving the parent moves the child's collider";

    t.SetLocalScale({2, 2, 1});
    EXPECT_EQ(NamesAt({3.9f, 5}), Names{"Box"}) << "world scale grows the shape";
    // The parent's scale acts on the child's local position too: the centre moves from x = 3 to
    // 1.5, and the net scale is 2 * 0.5 = 1. The box now spans x from 1 to 2.
    parent->GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    EXPECT_TRUE(NamesAt({3.9f, 5}).empty()) << "and the parent's scale shrinks it again";

    // Detached before the resets below, so the parent's offset and half scale no longer affect
    // them.
    t.SetParent(nullptr);
    t.SetPosition({0, 0, 0});
    t.SetLocalScale({1, 1, 1});
    box->size = {4, 0.5f};
    t.SetRotation(90);
    EXPECT_EQ(NamesAt({0, 1.8f}), Names{"Box"}) << "a turned box lies along y";
    EXPECT_TRUE(NamesAt({1.8f, 0}).empty());
}

TEST_F(Physics, ShapeFieldsChangedAtRunTimeTakeEffect) {
    BoxCollider2D* box = Box("Box", {0, 0}, {1, 1});
    CircleCollider2D* circle = Circle("Circle", {10, 0}, 0.5f);
    EXPECT_TRUE(NamesAt({1.5f, 0}).empty());
    // The half width grows from 0.5 to 2, which brings x = 1.5 inside.
    box->size = {4, 1};
    EXPECT_EQ(NamesAt({1.5f, 0}), Names{"Box"});
    box->offset = {0, 3};
    EXPECT_TRUE(NamesAt({1.5f, 0}).empty());
    EXPECT_EQ(NamesAt({1.5f, 3}), Names{"Box"});

    circle->radius = 2;
    EXPECT_EQ(NamesAt({11.5f, 0}), Names{"Circle"});
    circle->radius = 0;
    EXPECT_TRUE(NamesAt({10, 0}).empty()) << "a shape without area is found nowhere";
}

TEST_F(Physics, ColliderFollowsATweenedObject) {
    BoxCollider2D* box = Box("Box", {0, 0}, {1, 1});
    Transform& t = box->GetTransform();
    // Both lambdas hold the transform by reference, so the box must outlive the tween.
    Tween::To([&t] { return t.Position(); }, [&t](Vec3 p) { t.SetPosition(p); }, Vec3{4, 0, 0}, 1.0f)
        .SetEase(Ease::Linear);
    // Thirty frames of 1/60 s are half the tween's second, so linear easing puts x near 2. The
    // tolerance of 0.2 allows for about three frames of movement.
    engine.Run(30);
    EXPECT_NEAR(t.Position().x, 2, 0.2f);
    EXPECT_EQ(NamesAt({t.Position().x, 0}), Names{"Box"});
    EXPECT_TRUE(NamesAt({0, 0}).empty());
    // Seventy frames in total run past the tween's end, and the box must rest at its target.
    engine.Run(40);
    EXPECT_EQ(NamesAt({4, 0}), Names{"Box"});
}

TEST_F(Physics, SwitchingOffTakesTheColliderOutOfTheWorld) {
    BoxCollider2D* box = Box("Box", {0, 0}, {1, 1});
    GameObject& go = box->GetGameObject();
    GameObject* child = Object("Child", {0, 0}, Layers::Default, &go.GetTransform());
    child->AddComponent<CircleCollider2D>();

    go.SetActive(false);
    EXPECT_TRUE(NamesAt({0, 0}).empty()) << "deactivating the parent removes both colliders";
    EXPECT_FALSE(box->OverlapPoint({0, 0}));
    go.SetActive(true);
    EXPECT_EQ(NamesAt({0, 0}), (Names{"Box", "Child"}));

    box->SetEnabled(false);
    EXPECT_EQ(NamesAt({0, 0}), Names{"Child"});
    box->SetEnabled(true);
    EXPECT_EQ(NamesAt({0, 0}), (Names{"Child", "Box"})) << "back in the world, joining last";

    child->Destroy();
    // One frame passes before the check, so the test does not rely on Destroy taking effect at
    // once.
    engine.Step();
    EXPECT_EQ(NamesAt({0, 0}), Names{"Box"});
    EXPECT_EQ(world.Colliders().size(), 1u);
}

TEST_F(Physics, StepsAtAFixedFiftyHertz) {
    uint64_t before = world.StepCount();
    engine.Run(60);
    // A step lasts 1.2 frames, so leftover frame time has to be carried over to reach fifty.
    EXPECT_EQ(world.StepCount() - before, 50u) << "one second of 1/60 s frames is fifty fixed steps";
}

} // namespace
