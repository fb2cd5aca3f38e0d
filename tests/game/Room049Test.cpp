#include "RoomFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "game/audio/AudioManager.h"
#include "game/rooms/room049/Level049Box.h"
#include "game/rooms/room049/Level049Cog.h"
#include "game/rooms/room049/Level049CogOnFloor.h"
#include "game/rooms/room049/Level049Field.h"
#include "game/rooms/room049/Level049Shaft.h"

#include <cmath>
#include <string>

// Its own namespace: the room tests are compiled ten rooms to a unit.
namespace vr::room049_test {
namespace {

/// The board's cogs: 0 and 3 small, 1 and 4 medium, 2 large. Its shafts want medium, large, small, medium.
constexpr int kSmall = 0, kMedium = 1, kLarge = 2, kSpareSmall = 3, kMedium2 = 4;

/// Room 49 as it starts: the box shut, three cogs on the floor, the board hidden.
class Room049Test : public RoomFixture {
protected:
    Room049Test() : RoomFixture("049") {}

    Level049Box* box = nullptr;
    Level049Field* field = nullptr;

    void SetUp() override {
        RoomFixture::SetUp();
        box = Part("Box")->GetComponent<Level049Box>();
        field = Part("Field")->GetComponent<Level049Field>();
        ASSERT_TRUE(box && field);
        ASSERT_EQ(field->shafts.size(), 4u);
        ASSERT_EQ(field->cogs.size(), 5u);
    }

    bool Tappable(const std::string& rest) { return Part(rest)->GetComponent<eng::Collider2D>()->Enabled(); }
    /// Opens the box and pushes the three floor cogs in: the board is up.
    void BringUpBoard() {
        VR_EXPECT_OK(Tap(rootPath + "/Box"));
        RunSeconds(0.6f);
        for (int i = 1; i <= 3; ++i) {
            VR_EXPECT_OK(Tap(rootPath + "/FloorCog" + std::to_string(i)));
            RunSeconds(1.5f);
        }
        RunSeconds(1);
        ASSERT_TRUE(field->GetGameObject().ActiveSelf());
    }
    Level049Cog* Cog(int i) { return field->cogs[size_t(i)].Get(); }
    Level049Shaft* Shaft(int i) { return field->shafts[size_t(i)].Get(); }
    /// Drags cog `cog` through the real input path onto shaft `shaft`.
    void DragOnto(int cog, int shaft) {
        VR_EXPECT_OK(Play("drag " + rootPath + "/Field/Cog" + std::to_string(cog) + " to " + rootPath +
                          "/Field/Shaft" + std::to_string(shaft)));
        RunFrames(2);
    }
    bool At(int cog, eng::Vec3 p) {
        eng::Vec3 c = Cog(cog)->GetTransform().Position();
        return std::hypot(c.x - p.x, c.y - p.y) < 1e-3f;
    }
    bool OnShaft(int cog, int shaft) {
        return Shaft(shaft)->GetCog() == Cog(cog) && Cog(cog)->currentShaft.Get() == Shaft(shaft) &&
               At(cog, Shaft(shaft)->GetTransform().Position());
    }
    static float Angle(float degrees) {
        float a = std::fmod(degrees, 360.0f);
        return a < 0 ? a + 360 : a;
    }
};

// A floor cog ignores taps while the box is shut. A cog on its way into the box takes no second tap, so two
// taps on one cog count it once and the board waits for the third cog; the open box takes no more taps.
TEST_F(Room049Test, FloorCogsCountOnceAndTheThirdBringsUpTheBoard) {
    auto* cog1 = Part("FloorCog1")->GetComponent<Level049CogOnFloor>();
    VR_EXPECT_OK(Tap(rootPath + "/FloorCog1"));
    RunSeconds(1.5f);
    EXPECT_FALSE(cog1->IsPushed());
    EXPECT_TRUE(Part("FloorCog1")->ActiveSelf());
    EXPECT_EQ(box->cogsFound, 0);

    VR_EXPECT_OK(Tap(rootPath + "/Box"));
    EXPECT_TRUE(box->IsOpened());
    EXPECT_FALSE(Tappable("Box"));
    box->Open();
    EXPECT_EQ(SoundingCount(box->openSound), 1) << "the box opens once";
    RunSeconds(0.6f);

    VR_EXPECT_OK(Tap(rootPath + "/FloorCog1"));
    RunFrames(3);
    EXPECT_FALSE(Tappable("FloorCog1"));
    VR_EXPECT_OK(Tap(rootPath + "/FloorCog1"));
    cog1->Push();
    EXPECT_EQ(SoundingCount(cog1->pushSound), 1);
    RunSeconds(1.5f);
    EXPECT_FALSE(Part("FloorCog1")->ActiveSelf());
    EXPECT_EQ(box->cogsFound, 1);

    VR_EXPECT_OK(Tap(rootPath + "/FloorCog2"));
    RunSeconds(1.5f);
    EXPECT_EQ(box->cogsFound, 2);
    EXPECT_FALSE(field->GetGameObject().ActiveSelf()) << "two cogs do not bring up the board";
    EXPECT_EQ(NextHint(), "PushCog3");

    VR_EXPECT_OK(Tap(rootPath + "/FloorCog3"));
    RunSeconds(1.5f);
    EXPECT_EQ(box->cogsFound, 3);
    EXPECT_TRUE(field->GetGameObject().ActiveSelf());
    RunSeconds(1);
    EXPECT_FLOAT_EQ(field->GetTransform().LocalScale().x, 1);
    EXPECT_EQ(NextHint(), "SolveBoard");
}

// Drops on the board through real drags: far from every shaft the cog goes back; a wrong size stays on its
// shaft without the meshing angle; a tray cog dropped on a taken shaft stays where it fell; a cog from
// another shaft swaps with the one there (which keeps its angle); a move to a free shaft frees the old one.
TEST_F(Room049Test, DropsOnTheBoard) {
    BringUpBoard();
    const eng::Vec3 start = Cog(kLarge)->GetTransform().Position();
    VR_EXPECT_OK(Play("drag " + rootPath + "/Field/Cog2 by 0 0.9"));
    RunFrames(2);
    EXPECT_TRUE(At(kLarge, start));
    EXPECT_EQ(Cog(kLarge)->currentShaft.Get(), nullptr);

    DragOnto(kSmall, 0);
    EXPECT_TRUE(OnShaft(kSmall, 0));
    EXPECT_FLOAT_EQ(Cog(kSmall)->GetTransform().Rotation(), 0) << "a wrong size gets no meshing angle";
    EXPECT_FALSE(Shaft(0)->IsRequiredCogPlaced());

    DragOnto(kMedium, 2);
    EXPECT_TRUE(OnShaft(kMedium, 2));
    DragOnto(kSmall, 2);
    EXPECT_TRUE(OnShaft(kSmall, 2));
    EXPECT_TRUE(OnShaft(kMedium, 0)) << "swapped";
    EXPECT_FLOAT_EQ(Angle(Cog(kSmall)->GetTransform().Rotation()), Angle(Shaft(2)->validSizeCogRotation));
    EXPECT_FLOAT_EQ(Cog(kMedium)->GetTransform().Rotation(), 0) << "the swapped cog keeps its angle";

    DragOnto(kMedium, 3);
    EXPECT_TRUE(OnShaft(kMedium, 3));
    EXPECT_EQ(Shaft(0)->GetCog(), nullptr);
    EXPECT_FLOAT_EQ(Angle(Cog(kMedium)->GetTransform().Rotation()), Angle(Shaft(3)->validSizeCogRotation));
    EXPECT_FALSE(field->IsSolved());
    EXPECT_EQ(SoundingCount(field->gearsSound), 0);

    DragOnto(kSpareSmall, 2);
    EXPECT_TRUE(OnShaft(kSmall, 2));
    EXPECT_EQ(Cog(kSpareSmall)->currentShaft.Get(), nullptr);
    EXPECT_FALSE(At(kSpareSmall, Cog(kSpareSmall)->StartPosition())) << "it stays where it was dropped";
}

// The last fitting placement turns every cog to its shaft's angle with the gear sound, and 5 s later the
// board is gone and the exit open, once; the board takes no drags and no second solve from then on.
TEST_F(Room049Test, LastFittingCogRunsTheTrainAndOpensTheExitOnce) {
    BringUpBoard();
    DragOnto(kMedium, 0);
    DragOnto(kLarge, 1);
    DragOnto(kSmall, 2);
    EXPECT_FALSE(field->IsSolved());
    DragOnto(kMedium2, 3);
    EXPECT_TRUE(field->IsSolved());
    EXPECT_EQ(SoundingCount(field->gearsSound), 1);
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(Cog(i)->GetComponent<eng::Collider2D>()->Enabled()) << i;
    VR_EXPECT_OK(Play("drag " + rootPath + "/Field/Cog3 to " + rootPath + "/Field/Shaft2"));
    field->CheckPuzzle();
    field->Solve();
    EXPECT_EQ(SoundingCount(field->gearsSound), 1);
    RunSeconds(4.5f);
    EXPECT_TRUE(field->GetGameObject().ActiveSelf());
    EXPECT_EQ(completed, 0);
    RunSeconds(1);
    EXPECT_FALSE(field->GetGameObject().ActiveSelf());
    for (int s = 0; s < 4; ++s)
        EXPECT_NEAR(Angle(Shaft(s)->GetCog()->GetTransform().Rotation()), Angle(Shaft(s)->rotateBy), 0.01f)
            << s;
    EXPECT_EQ(Shaft(2)->GetCog(), Cog(kSmall));
    RunSeconds(1.5f);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(level->isRoomOpened());
}

// The automatic solution from a muddled board: a cog held by the finger is let go, every shaft gets a cog of
// its size, the spare cog left on a shaft goes back to the tray, and the exit opens. Asked for while the
// board is closed it does nothing.
TEST_F(Room049Test, SolveFromAMuddledBoard) {
    field->Solve();
    EXPECT_FALSE(field->IsSolving());
    BringUpBoard();
    DragOnto(kSmall, 0);
    DragOnto(kSpareSmall, 2);
    DragOnto(kMedium, 1);
    // A finger holds the last cog half-way up when the solution starts: its drop is ignored.
    eng::Camera* camera = eng::Camera::Main();
    const eng::Vec3 held = Cog(kMedium2)->GetTransform().Position();
    Cog(kMedium2)->BeginDragAt(camera->WorldToScreenPoint(held));
    Cog(kMedium2)->DragTo(camera->WorldToScreenPoint(held + eng::Vec3{0, 0.5f, 0}));
    EXPECT_TRUE(Cog(kMedium2)->IsDragging());
    field->Solve();
    EXPECT_FALSE(Cog(kMedium2)->IsDragging());
    Cog(kMedium2)->DragTo(camera->WorldToScreenPoint(held + eng::Vec3{0, 1, 0}));
    Cog(kMedium2)->EndDrag();
    EXPECT_EQ(Cog(kMedium2)->currentShaft.Get(), nullptr);
    ASSERT_TRUE(RunUntil([&] { return field->IsSolved(); }, 5));
    EXPECT_EQ(Shaft(0)->GetCog(), Cog(kMedium));
    EXPECT_EQ(Shaft(1)->GetCog(), Cog(kLarge));
    EXPECT_EQ(Shaft(2)->GetCog(), Cog(kSmall));
    EXPECT_EQ(Shaft(3)->GetCog(), Cog(kMedium2));
    RunSeconds(1);
    EXPECT_TRUE(At(kSpareSmall, Cog(kSpareSmall)->StartPosition()));
    ASSERT_TRUE(RunUntil([&] { return completed > 0; }, 7));
    EXPECT_EQ(completed, 1);
}

} // namespace
} // namespace vr::room049_test
