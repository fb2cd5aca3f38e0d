#include "GameFixture.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "game/audio/AudioManager.h"
#include "game/rooms/room027/Level027MiniGame.h"
#include "game/rooms/room027/Level027Picture.h"
#include "game/rooms/room027/Level027PicturePart.h"
#include "game/shell/Events.h"
#include "game/shell/LevelsPack.h"
#include "game/shell/room/LevelController.h"

#include <cmath>

// Its own namespace: the room tests are compiled ten rooms to a unit.
namespace vr::room027_test {
namespace {

/// Room 27 placed as the loader places it, with the board brought down by the frame on the wall.
class Room027Test : public GameFixture {
protected:
    std::shared_ptr<LevelsPack> pack = std::make_shared<LevelsPack>(
        "Room027TestPack", "", std::vector<std::string>{"rooms/room027/room027.json", "rooms/b.json"});
    eng::GameObject* room = nullptr;
    Level027Picture* picture = nullptr;
    Level027MiniGame* board = nullptr;
    LevelController* level = nullptr;
    int completions = 0;

    void SetUp() override {
        GameFixture::SetUp();
        eng::Engine::Get().Bus().Subscribe<OnLevelCompletedEvent>(
            this, [this](const OnLevelCompletedEvent&) { ++completions; });
        RunSeconds(0.6f);
        PlaceRoom();
    }
    void TearDown() override {
        eng::Engine::Get().Bus().UnsubscribeAll(this);
        GameFixture::TearDown();
    }

    void PlaceRoom() {
        if (room) {
            room->Destroy();
            RunFrames(1);
        }
        room = PlaceRoomTemplate("rooms/room027/room027.json");
        ASSERT_NE(room, nullptr);
        OnLevelLoadedEvent::Trigger(pack.get());
        RunFrames(2);
        picture = room->GetTransform().Find("Picture")->GetGameObject().GetComponent<Level027Picture>();
        board = room->GetTransform().Find("Board")->GetGameObject().GetComponent<Level027MiniGame>();
        level = room->GetComponent<LevelController>();
        picture->Toggle();
        RunSeconds(0.6f);
    }

    Level027PicturePart* Part(size_t i) { return board->parts[i].Get(); }
    bool ColliderOn(size_t i) { return Part(i)->GetComponent<eng::Collider2D>()->Enabled(); }
    std::string BoardState() { return board->GetComponent<eng::Animator>()->CurrentStateName(0); }

    /// Drags part i with the finger so that it is let go `offset` board units to the right of its place.
    void DropNearTarget(size_t i, float offset) {
        Level027PicturePart* part = Part(i);
        const float scale = board->GetTransform().LossyScale().x;
        const eng::Vec3 local = part->GetTransform().LocalPosition();
        const eng::Vec3 from = part->GetTransform().Position();
        const eng::Vec3 by{(part->targetPosition.x + offset - local.x) * scale,
                           (part->targetPosition.y - local.y) * scale, 0};
        part->BeginDragAt(from);
        part->DragTo(from + by);
        part->EndDrag();
    }
};

// Let go within 0.005 board units of its place a part snaps in, sounds and is fixed; further away it stays
// where it was dropped and can be taken up again.
TEST_F(Room027Test, PartSnapsOnlyNearItsPlace) {
    struct Case {
        float offset;
        bool snaps;
    };
    for (const Case c : {Case{0.004f, true}, Case{0.006f, false}, Case{-0.0045f, true}, Case{0.02f, false}}) {
        SCOPED_TRACE("dropped " + std::to_string(c.offset) + " from its place");
        Level027PicturePart* part = Part(4);
        DropNearTarget(4, c.offset);
        const eng::Vec3 local = part->GetTransform().LocalPosition();
        if (c.snaps) {
            EXPECT_NEAR(local.x, part->targetPosition.x, 1e-6f);
            EXPECT_NEAR(local.z, -Level027PicturePart::SNAP_DISTANCE, 1e-6f);
            EXPECT_FALSE(ColliderOn(4));
            EXPECT_EQ(SoundingCount(part->successSound), 1);
        } else {
            EXPECT_NEAR(local.x, part->targetPosition.x + c.offset, 1e-5f);
            EXPECT_TRUE(ColliderOn(4));
            EXPECT_EQ(SoundingCount(part->successSound), 0);
            const eng::Vec3 at = part->GetTransform().Position();
            part->BeginDragAt(at);
            part->DragTo(at + eng::Vec3(0.5f, 0, 0));
            part->EndDrag();
            EXPECT_NEAR(part->GetTransform().Position().x, at.x + 0.5f, 1e-4f);
        }
        RunSeconds(0.5f);
        EXPECT_NEAR(part->GetTransform().LocalScale().x, Level027PicturePart::REST_SCALE, 1e-6f);
        EXPECT_FALSE(level->IsOpening());
        PlaceRoom();
    }
}

// Solve50 places the first four of nine parts, leaves them movable and does not finish the picture.
TEST_F(Room027Test, Solve50PlacesTheFirstHalf) {
    ASSERT_EQ(board->parts.size(), 9u);
    board->Solve50();
    for (size_t i = 0; i < 9; ++i) {
        EXPECT_EQ(Part(i)->IsPlaced(), i < 4) << "part " << i;
        EXPECT_TRUE(ColliderOn(i)) << "part " << i;
    }
    RunSeconds(2);
    EXPECT_FALSE(board->IsSolved());
    EXPECT_EQ(BoardState(), "Shown");
    EXPECT_FALSE(level->IsOpening());
}

// The last part completes the picture once: every part is fixed (those Solve50 placed too), the frame no
// longer takes the board away, and a part pulled and dropped back again replays neither the success nor the
// opening.
TEST_F(Room027Test, FinishedPictureSucceedsOnceAndTakesNoMoreDrags) {
    board->Solve50();
    for (size_t i = 4; i < 9; ++i)
        DropNearTarget(i, 0);
    EXPECT_TRUE(board->IsSolved());
    EXPECT_EQ(SoundingCount(board->successSound), 1);
    for (size_t i = 0; i < 9; ++i)
        EXPECT_FALSE(ColliderOn(i)) << "part " << i;
    EXPECT_FALSE(picture->Enabled());
    RunSeconds(3);
    EXPECT_EQ(BoardState(), "Placed");
    EXPECT_TRUE(level->isRoomOpened());
    EXPECT_EQ(completions, 1);
    ASSERT_EQ(SoundingCount(board->successSound), 0);

    // A finger that still reaches a part (by code or a drag begun before the end) moves nothing.
    const eng::Vec3 before = Part(0)->GetTransform().LocalPosition();
    DropNearTarget(0, 0.02f);
    DropNearTarget(0, 0);
    board->CheckPuzzle();
    board->Solve100();
    picture->Toggle();
    RunSeconds(2);
    EXPECT_NEAR(Part(0)->GetTransform().LocalPosition().x, before.x, 1e-6f);
    EXPECT_EQ(SoundingCount(board->successSound), 0);
    EXPECT_EQ(SoundingCount(Part(0)->successSound), 0);
    EXPECT_EQ(BoardState(), "Placed");
    EXPECT_EQ(completions, 1);
}

// Completed while the board is on its way up (a part let go as the frame is tapped), the picture still places
// and the exit opens.
TEST_F(Room027Test, PictureCompletedWhileTheBoardLeavesStillOpensTheExit) {
    picture->Toggle();
    RunFrames(2);
    ASSERT_EQ(BoardState(), "Hiding");
    board->Solve100();
    RunSeconds(3);
    EXPECT_EQ(BoardState(), "Placed");
    EXPECT_TRUE(level->isRoomOpened());
}

} // namespace
} // namespace vr::room027_test
