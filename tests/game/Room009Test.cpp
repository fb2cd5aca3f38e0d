#include "GameFixture.h"
#include "engine/physics/Collider2D.h"
#include "game/rooms/room009/Level009Plank.h"
#include "game/shell/Events.h"
#include "game/shell/LevelsPack.h"
#include "game/shell/room/LevelController.h"

// Its own namespace: the room tests are compiled ten rooms to a unit.
namespace vr::room009_test {
namespace {

/// Room 9 placed as the loader places it; the plank is moved by the drag calls the pointer route makes.
class Room009Test : public GameFixture {
protected:
    std::shared_ptr<LevelsPack> pack =
        std::make_shared<LevelsPack>("Room009TestPack", "", std::vector<std::string>{"rooms/a.json"});
    eng::GameObject* room = nullptr;
    Level009Plank* plank = nullptr;
    LevelController* level = nullptr;

    void SetUp() override {
        GameFixture::SetUp();
        RunSeconds(0.6f);
        PlaceRoom();
    }

    void PlaceRoom() {
        room = PlaceRoomTemplate("rooms/room009/room009.json");
        ASSERT_NE(room, nullptr);
        OnLevelLoadedEvent::Trigger(pack.get());
        RunFrames(1);
        plank = room->GetTransform().Find("Plank")->GetGameObject().GetComponent<Level009Plank>();
        level = room->GetComponent<LevelController>();
    }

    void Replace() {
        room->Destroy();
        RunFrames(1);
        PlaceRoom();
    }

    eng::Vec3 Position() { return plank->GetTransform().Position(); }
    bool ColliderOn() { return plank->GetComponent<eng::Collider2D>()->Enabled(); }
};

void ExpectAt(eng::Vec3 actual, eng::Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// The plank follows the finger sideways within its bounds and only upwards; let go more than 0.7 from its
// hooks it falls and the exit opens, otherwise it swings back.
TEST_F(Room009Test, FallsOnlyWhenLetGoFarFromItsHooks) {
    struct Case {
        float dx, dy;       // the finger's move
        float heldX, heldY; // where the plank is held, from its hooks
        bool falls;
    };
    const Case cases[] = {
        {0, 0.69f, 0, 0.69f, false},    {0, 0.71f, 0, 0.71f, true},
        {0.69f, 0, 0.6f, 0, false},     {-2, 0, -0.6f, 0, false},   // sideways stops at the bounds
        {0.6f, 0.4f, 0.6f, 0.4f, true}, {0.3f, -1, 0.3f, 0, false}, // never pushed down
        {0, 5, 0, 1.15f, true},                                     // lifted up to the top bound
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("finger moved by " + std::to_string(c.dx) + ", " + std::to_string(c.dy));
        const eng::Vec3 hooks = Position();
        plank->BeginDragAt(hooks);
        plank->DragTo(hooks + eng::Vec3(c.dx, c.dy, 0));
        ExpectAt(Position(), hooks + eng::Vec3(c.heldX, c.heldY, 0));
        plank->EndDrag();
        RunSeconds(0.6f);
        if (c.falls) {
            ExpectAt(Position(), {hooks.x, Level009Plank::DROP_Y, Level009Plank::DROP_Z});
            EXPECT_FALSE(ColliderOn());
            RunSeconds(1.2f);
            EXPECT_TRUE(level->isRoomOpened());
        } else {
            ExpectAt(Position(), hooks);
            EXPECT_TRUE(ColliderOn());
            RunSeconds(1.2f);
            EXPECT_FALSE(level->IsOpening());
        }
        Replace();
    }
}

// Caught again while it swings back, the plank stays in the hand instead of being pulled out of it.
TEST_F(Room009Test, CaughtWhileSwingingBackStaysInTheHand) {
    const eng::Vec3 hooks = Position();
    plank->BeginDragAt(hooks);
    plank->DragTo(hooks + eng::Vec3(0, 0.5f, 0));
    plank->EndDrag();
    RunSeconds(0.2f);
    const eng::Vec3 caught = Position();
    ASSERT_GT(caught.y, hooks.y + 0.05f);
    plank->BeginDragAt(caught);
    RunSeconds(0.5f);
    ExpectAt(Position(), caught);
    plank->DragTo(caught + eng::Vec3(0, 0.65f, 0));
    plank->EndDrag();
    RunSeconds(0.6f);
    ExpectAt(Position(), {hooks.x, Level009Plank::DROP_Y, Level009Plank::DROP_Z});
}

} // namespace
} // namespace vr::room009_test
