#include "RoomFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "game/audio/AudioManager.h"
#include "game/rooms/room056/Level056Door.h"
#include "game/rooms/room056/Level056Microscope.h"
#include "game/rooms/room056/Level056Molecule.h"
#include "game/rooms/room056/Level056MoleculeHolder.h"
#include "game/rooms/room056/Level056Table.h"

#include <cmath>
#include <string>

// Its own namespace: the room tests are compiled ten rooms to a unit.
namespace vr::room056_test {
namespace {

/// Room 56 with the flask in the stand and the microscope's view up.
class Room056Test : public RoomFixture {
protected:
    Room056Test() : RoomFixture("056") {}

    Level056Microscope* microscope = nullptr;
    Level056Table* table = nullptr;
    Level056Door* door = nullptr;

    void SetUp() override {
        RoomFixture::SetUp();
        microscope = Part("Microscope")->GetComponent<Level056Microscope>();
        table = Part("Table")->GetComponent<Level056Table>();
        door = Part("Gate")->GetComponent<Level056Door>();
        ASSERT_TRUE(microscope && table && door);
        Item("BottleEmpty");
        Item("Table/FullBottle");
        VR_EXPECT_OK(Play("pick " + rootPath + "/BottleEmpty\nuse BottleEmpty on " + rootPath +
                          "/Table\ntap " + rootPath + "/Table\nwait 0.7"));
        ASSERT_FLOAT_EQ(microscope->GetTransform().LocalScale().x, 1);
    }

    Level056Molecule* Atom(int i) {
        return Part("Microscope/Atom" + std::to_string(i))->GetComponent<Level056Molecule>();
    }
    Level056MoleculeHolder* Holder(const std::string& name) {
        return Part("Microscope/" + name)->GetComponent<Level056MoleculeHolder>();
    }
    void DragOnto(int atom, const std::string& holder) {
        VR_EXPECT_OK(Play("drag " + rootPath + "/Microscope/Atom" + std::to_string(atom) + " to " + rootPath +
                          "/Microscope/" + holder));
        RunFrames(2);
    }
    bool In(int atom, const std::string& holder) {
        eng::Vec3 a = Atom(atom)->GetTransform().Position(), h = Holder(holder)->GetTransform().Position();
        return Holder(holder)->currentMolecule.Get() == Atom(atom) &&
               Atom(atom)->currentHolder.Get() == Holder(holder) && std::hypot(a.x - h.x, a.y - h.y) < 1e-3f;
    }
    bool AtStart(int atom) {
        eng::Vec3 p = Atom(atom)->GetTransform().LocalPosition(), d = Atom(atom)->defaultPosition;
        return Atom(atom)->currentHolder.Get() == nullptr && std::hypot(p.x - d.x, p.y - d.y) < 1e-3f;
    }
    bool Solved() { return Part("Table/FullBottle")->ActiveSelf(); }
};

// A ring takes an atom dropped nearer than 0.35 to it (in the screen plane); from 0.35 on the atom stays
// where it was let go, linked to nothing.
TEST_F(Room056Test, AtomsSnapOnlyNearARing) {
    const eng::Vec3 ring = Holder("HolderS")->GetTransform().Position();
    EXPECT_EQ(microscope->GetHolder({ring.x + 0.34f, ring.y, 0}), Holder("HolderS"));
    EXPECT_EQ(microscope->GetHolder({ring.x, ring.y - 0.34f, 5}), Holder("HolderS"))
        << "depth does not count";
    EXPECT_EQ(microscope->GetHolder({ring.x + 0.35f, ring.y, 0}), nullptr);

    const eng::Vec3 start = Atom(6)->GetTransform().Position();
    VR_EXPECT_OK(Play("drag " + rootPath + "/Microscope/Atom6 by 0 0.6"));
    RunFrames(2);
    const eng::Vec3 dropped = Atom(6)->GetTransform().Position();
    EXPECT_GT(dropped.y - start.y, 0.3f) << "the atom stays where it was dropped";
    EXPECT_EQ(Atom(6)->currentHolder.Get(), nullptr);
    EXPECT_EQ(microscope->GetHolder(dropped), nullptr);
}

// An atom dropped on a taken ring sends the one there back to the tray and unlinks it, so moving that one
// again leaves the newcomer in the ring; an atom leaving never frees a ring it no longer sits in.
TEST_F(Room056Test, AnAtomDroppedOnATakenRingSendsTheOccupantHome) {
    DragOnto(6, "HolderO1"); // a spare sulphur in an oxygen ring
    ASSERT_TRUE(In(6, "HolderO1"));
    EXPECT_FALSE(Holder("HolderO1")->ValidMoleculeInserted());
    DragOnto(0, "HolderO1");
    EXPECT_TRUE(In(0, "HolderO1"));
    EXPECT_TRUE(AtStart(6));
    VR_EXPECT_OK(Play("drag " + rootPath + "/Microscope/Atom6 by 0 0.6"));
    RunFrames(2);
    EXPECT_TRUE(In(0, "HolderO1")) << "the sent-home atom's drag keeps the newcomer linked";

    Holder("HolderO1")->Forget(*Atom(6));
    EXPECT_TRUE(In(0, "HolderO1"));
    Atom(6)->ResetPosition();
    EXPECT_TRUE(In(0, "HolderO1"));
    DragOnto(0, "HolderO2"); // moving on frees the old ring
    EXPECT_TRUE(In(0, "HolderO2"));
    EXPECT_EQ(Holder("HolderO1")->currentMolecule.Get(), nullptr);
}

// The hint's PutValidMolecule seats each ring's own atom, sending what sat there home and freeing the ring
// its atom came from, but never checks the slide: only a drop does, once. The solved slide fills the flask
// once and ignores every drag.
TEST_F(Room056Test, HintSeatsAtomsWithoutCheckingAndTheSlideSolvesOnce) {
    DragOnto(2, "HolderO1"); // the sulphur that belongs in the middle, in an oxygen ring
    DragOnto(6, "HolderS");  // the spare sulphur in the middle
    Holder("HolderS")->PutValidMolecule();
    EXPECT_TRUE(In(2, "HolderS"));
    EXPECT_TRUE(AtStart(6));
    EXPECT_EQ(Holder("HolderO1")->currentMolecule.Get(), nullptr) << "the atom's old ring is free";

    for (const char* name :
         {"HolderO1", "HolderO2", "HolderO3", "HolderO4", "HolderH1", "HolderH2", "HolderS"})
        Holder(name)->PutValidMolecule();
    for (const eng::Ref<Level056MoleculeHolder>& holder : microscope->holders)
        EXPECT_TRUE(holder->ValidMoleculeInserted());
    RunFrames(2);
    EXPECT_FALSE(microscope->IsSolved());
    EXPECT_TRUE(Part("Table/EmptyBottle")->ActiveSelf());

    // A nudge of the middle atom that lets it fall back into its ring checks the slide.
    VR_EXPECT_OK(Play("drag " + rootPath + "/Microscope/Atom2 by 0.25 0"));
    RunFrames(2);
    EXPECT_TRUE(microscope->IsSolved());
    EXPECT_TRUE(Solved());
    EXPECT_FALSE(Part("Table/EmptyBottle")->ActiveSelf());
    EXPECT_FALSE(Part("Table")->GetComponent<eng::Collider2D>()->Enabled());
    microscope->CheckPuzzle();
    EXPECT_EQ(SoundingCount(table->chemicalSound), 1) << "the flask fills once";

    eng::PointerEventData e;
    Atom(2)->OnBeginDrag(e);
    EXPECT_FALSE(Atom(2)->IsDragging()) << "the solved slide keeps its atoms";
    EXPECT_TRUE(In(2, "HolderS"));
    Holder("HolderS")->PutValidMolecule();
    EXPECT_TRUE(In(2, "HolderS"));
    microscope->Show();
    RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(microscope->GetTransform().LocalScale().x, 0) << "the solved view stays closed";
}

// The gate takes only the full flask, once: the bars give way, the smoke rises and goes, and the exit opens.
TEST_F(Room056Test, TheAcidBreaksTheGateOnceAndTheExitOpensAfterTheSmoke) {
    for (const eng::Ref<Level056MoleculeHolder>& holder : microscope->holders)
        holder->PutValidMolecule();
    microscope->CheckPuzzle();
    RunSeconds(0.6f);
    ASSERT_TRUE(Solved());
    VR_EXPECT_OK(Play("pick " + rootPath + "/Table/FullBottle"));
    VR_EXPECT_OK(Tap(rootPath + "/Gate"));
    RunSeconds(0.3f);
    EXPECT_FALSE(door->IsBroken()) << "an unselected flask does nothing";

    VR_EXPECT_OK(Play("use FullBottle on " + rootPath + "/Gate"));
    EXPECT_TRUE(door->IsBroken());
    EXPECT_FALSE(InBar("Table/FullBottle"));
    EXPECT_TRUE(Part("Gate/BrokenLeft")->ActiveSelf());
    EXPECT_TRUE(Part("Gate/BrokenRight")->ActiveSelf());
    EXPECT_FALSE(Part("Gate/DoorLeft")->ActiveSelf());
    EXPECT_FALSE(Part("Gate")->GetComponent<eng::Collider2D>()->Enabled());
    RunSeconds(1.5f);
    EXPECT_FALSE(level->IsOpening()) << "the exit waits for the smoke to go";
    RunSeconds(2.5f);
    EXPECT_EQ(completed, 1);
    EXPECT_NEAR(Part("Gate/Smoke")->GetTransform().LocalPosition().y, 1, 1e-3f);
}

} // namespace
} // namespace vr::room056_test
