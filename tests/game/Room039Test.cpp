#include "RoomFixture.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/rooms/room039/Level039Bush.h"
#include "game/rooms/room039/Level039Controller.h"
#include "game/rooms/room039/Level039Lock.h"
#include "game/rooms/room039/Level039Screw.h"

// Its own namespace: the room tests are compiled ten rooms to a unit.
namespace vr::room039_test {
namespace {

/// Room 39 as the loader places it; FindScrewdriver pushes the bush aside and takes the screwdriver.
class Room039Test : public RoomFixture {
protected:
    Room039Test() : RoomFixture("039") {}

    std::string At(const std::string& rest) { return rootPath + "/" + rest; }
    Level039Controller* Door() { return room->GetComponent<Level039Controller>(); }
    Level039Lock* Lock(const std::string& lock) {
        return Part("Locks/" + lock)->GetComponent<Level039Lock>();
    }
    bool ScrewTakesTaps(const std::string& screw) {
        return Part("Locks/" + screw)->GetComponent<eng::Collider2D>()->Enabled();
    }
    std::string Unscrew(const std::string& screw) {
        return "use Screwdriver on " + At("Locks/" + screw) + "\n";
    }

    void FindScrewdriver() {
        Item("Screwdriver");
        // From the bush's left part: its middle ends beyond the screen's right edge.
        VR_EXPECT_OK(Play("drag 1.3,-1.1 by 1.6 0 over 0.4\nwait 0.2\npick " + At("Screwdriver")));
        ASSERT_TRUE(InBar("Screwdriver"));
    }
};

TEST_F(Room039Test, TheBushHidesTheScrewdriverAndScrewsWantIt) {
    Item("Screwdriver");
    const float bushX = Part("Bush")->GetTransform().Position().x;
    // The bush covers the screwdriver's tap area; it does not move left of its place.
    VR_EXPECT_OK(Play("tap " + At("Screwdriver") + "\nwait 0.3\ndrag " + At("Bush") +
                      " by -0.8 0 over 0.2\ntap " + At("Screwdriver") + "\nwait 0.3"));
    EXPECT_FALSE(InBar("Screwdriver"));
    const float pushedLeft = Part("Bush")->GetTransform().Position().x;
    EXPECT_LE(pushedLeft, bushX);
    EXPECT_GT(pushedLeft, Part("Bush")->GetComponent<Level039Bush>()->leftBounce);
    // Empty-handed, a screw stays in.
    VR_EXPECT_OK(Play("tap " + At("Locks/LockTop/ScrewLeft") + "\nwait 1.3"));
    EXPECT_TRUE(ScrewTakesTaps("LockTop/ScrewLeft"));
    EXPECT_EQ(Lock("LockTop")->screwsLeft, 2);

    FindScrewdriver();
    // Pushed on to the screen's right edge, the bush stops short of its right limit and stays there.
    VR_EXPECT_OK(Play("drag 2.9,-1.1 by 0.1 0 over 0.3\nwait 0.5"));
    const float x = Part("Bush")->GetTransform().Position().x;
    EXPECT_GT(x, bushX + 1);
    EXPECT_LT(x, Part("Bush")->GetComponent<Level039Bush>()->rightBounce);
}

TEST_F(Room039Test, AScrewCountsOnceHoweverOftenItIsTappedOrReported) {
    FindScrewdriver();
    VR_EXPECT_OK(Play(Unscrew("LockTop/ScrewLeft") + "frames 2\ntap " + At("Locks/LockTop/ScrewLeft") +
                      "\nwait 0.5\ntap " + At("Locks/LockTop/ScrewLeft") + "\nwait 1.2\ntap " +
                      At("Locks/LockTop/ScrewLeft") + "\nwait 1.3"));
    EXPECT_FALSE(ScrewTakesTaps("LockTop/ScrewLeft"));
    // The screw's removal reported again (as a replayed clip would) counts nothing more.
    Part("Locks/LockTop/ScrewLeft")->GetComponent<Level039Screw>()->OnRemoved();
    EXPECT_EQ(Lock("LockTop")->screwsLeft, 1) << "one screw out, however often it was tapped";
    EXPECT_EQ(Door()->locksLeft, 3);
    EXPECT_TRUE(InBar("Screwdriver")) << "the screwdriver is not used up";

    const float plateY = Part("Locks/LockTop")->GetTransform().LocalPosition().y;
    VR_EXPECT_OK(Play(Unscrew("LockTop/ScrewRight") + "wait 2.3"));
    EXPECT_EQ(Lock("LockTop")->screwsLeft, 0);
    EXPECT_NEAR(Part("Locks/LockTop")->GetTransform().LocalPosition().y, plateY - 2, 1e-3f);
    EXPECT_NEAR(Part("Locks/LockTop")->GetComponent<eng::SpriteRenderer>()->GetColor().a, 0, 1e-3f);
    EXPECT_EQ(Door()->locksLeft, 2);
    // A fallen plate neither falls nor counts again.
    Lock("LockTop")->RemoveScrew();
    Lock("LockTop")->OnLockRemoved();
    RunSeconds(1.2f);
    EXPECT_EQ(Door()->locksLeft, 2);
    EXPECT_NEAR(Part("Locks/LockTop")->GetTransform().LocalPosition().y, plateY - 2, 1e-3f);
}

TEST_F(Room039Test, TheSixthScrewOpensTheExitOnceAndShowsWhatThePlateHid) {
    // Something hidden behind the bottom plate comes into view as the plate drops.
    eng::LoadErrors errors;
    eng::GameObject* hidden = engine->Templates().InstantiateJson(
        R"({ "name": "Hidden", "layer": "Level", "active": false, "components": [
              { "type": "SpriteRenderer", "picture": "pictures/kit/items/key.svg", "color": "#ffffff00" } ] })",
        "hidden.json", &room->GetTransform(), errors);
    ASSERT_NE(hidden, nullptr) << errors.Joined();
    Lock("LockBottom")->targetEntity = hidden;

    FindScrewdriver();
    VR_EXPECT_OK(Play(Unscrew("LockTop/ScrewLeft") + Unscrew("LockTop/ScrewRight") +
                      Unscrew("LockMiddle/ScrewLeft") + Unscrew("LockMiddle/ScrewRight") +
                      Unscrew("LockBottom/ScrewLeft") + "wait 3.5"));
    EXPECT_EQ(Door()->locksLeft, 1);
    EXPECT_EQ(completed, 0) << "the bottom plate still hangs by one screw";
    EXPECT_FALSE(hidden->ActiveSelf());

    VR_EXPECT_OK(Play(Unscrew("LockBottom/ScrewRight") + "wait 1.7"));
    EXPECT_TRUE(hidden->ActiveSelf());
    EXPECT_NEAR(hidden->GetComponent<eng::SpriteRenderer>()->GetColor().a, 1, 1e-3f);
    EXPECT_NEAR(hidden->GetTransform().LocalPosition().y, -1.24f, 1e-3f);
    RunSeconds(2);
    EXPECT_EQ(Door()->locksLeft, 0);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(InBar("Screwdriver"));
    for (const char* screw : {"LockTop/ScrewLeft", "LockTop/ScrewRight", "LockMiddle/ScrewLeft",
                              "LockMiddle/ScrewRight", "LockBottom/ScrewLeft", "LockBottom/ScrewRight"})
        EXPECT_FALSE(ScrewTakesTaps(screw)) << screw;

    // An open door counts no more locks and opens nothing again.
    Door()->RemoveLock();
    RunSeconds(1.5f);
    EXPECT_EQ(Door()->locksLeft, 0);
    EXPECT_EQ(completed, 1);
}

} // namespace
} // namespace vr::room039_test
