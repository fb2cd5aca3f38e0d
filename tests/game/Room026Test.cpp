#include "GameFixture.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider2D.h"
#include "game/help/Hint.h"
#include "game/interaction/Entity.h"
#include "game/interaction/InventoryController.h"
#include "game/rooms/room026/Level026CardView.h"
#include "game/rooms/room026/Level026CoffeeMachine.h"
#include "game/rooms/room026/Level026Hitman.h"
#include "game/shell/Events.h"
#include "game/shell/GameManager.h"
#include "game/shell/LevelsPack.h"
#include "game/shell/room/LevelController.h"

#include <map>

// Its own namespace: the room tests are compiled ten rooms to a unit.
namespace vr::room026_test {
namespace {

const std::string kRoom = "/Main/SceneContainer/Rooms/Room026";
const std::string kCoffee = "CoffeeMachine/CupRail/Coffee";

/// Room 26 placed as the loader places it, counting the completions it publishes.
class Room026Test : public GameFixture {
protected:
    std::shared_ptr<LevelsPack> pack = std::make_shared<LevelsPack>(
        "Room026TestPack", "", std::vector<std::string>{"rooms/room026/room026.json", "rooms/b.json"});
    eng::GameObject* room = nullptr;
    LevelController* level = nullptr;
    int completed = 0;
    std::map<std::string, eng::Ref<Entity>> items;

    void SetUp() override {
        GameFixture::SetUp();
        room = PlaceRoomTemplate("rooms/room026/room026.json");
        ASSERT_NE(room, nullptr);
        OnLevelLoadedEvent::Trigger(pack.get());
        RunSeconds(1); // the menu's fade is over: nothing covers the room
        level = room->GetComponent<LevelController>();
        for (const char* name : {"Coin", "Pills", kCoffee.c_str(), "DruggedCoffee", "Guard/KeyCard"})
            Item(name);
        engine->Bus().Subscribe<OnLevelCompletedEvent>(this,
                                                       [this](const OnLevelCompletedEvent&) { ++completed; });
    }
    void TearDown() override {
        engine->Bus().UnsubscribeAll(this);
        GameFixture::TearDown();
    }

    eng::GameObject* Part(const std::string& rest) { return Find(kRoom + "/" + rest); }
    /// A room item by path from the root, also once it has left the room for the bar (null once used).
    Entity* Item(const std::string& name) {
        if (!items.count(name)) items[name] = Part(name)->GetComponent<Entity>();
        return items[name].Get();
    }
    bool InBar(const std::string& name) {
        Entity* item = Item(name);
        return item && GameManager::Instance()->GetInventoryController()->Contains(item);
    }
    /// Puts these room items into the bar at once, wherever they lie; the cup is served first (until then
    /// it is no item anyone can hold).
    void Take(std::initializer_list<std::string> names) {
        for (const std::string& name : names) {
            if (name == kCoffee)
                Part("CoffeeMachine")->GetComponent<Level026CoffeeMachine>()->OnCoffeePlaced();
            Part(name)->SetActive(true);
            Item(name)->Push(0);
        }
        RunSeconds(0.6f);
    }
    std::string State(const std::string& animated) {
        return Part(animated)->GetComponent<eng::Animator>()->CurrentStateName();
    }
};

// The cup cannot be taken, nor is it hinted at, until the coin has paid for it and it has come to rest in the
// niche; other items leave the machine idle and stay in the bar.
TEST_F(Room026Test, TheCupIsServedOnlyForTheCoin) {
    Take({"Pills"});
    VR_EXPECT_OK(Tap(kRoom + "/" + kCoffee));
    VR_EXPECT_OK(Play("use Pills on " + kRoom + "/CoffeeMachine"));
    RunSeconds(3.5f);
    EXPECT_FALSE(InBar(kCoffee));
    EXPECT_TRUE(InBar("Pills"));
    EXPECT_FALSE(Item(kCoffee)->Enabled());
    EXPECT_EQ(State("CoffeeMachine/CoinSlot"), "Idle");

    VR_EXPECT_OK(Play("pick " + kRoom + "/Coin"));
    VR_EXPECT_OK(Play("use Coin on " + kRoom + "/CoffeeMachine"));
    EXPECT_FALSE(InBar("Coin"));
    // Still on its way down, nearly in the niche: it cannot be touched yet, and the hint for it waits.
    const Hint* pickCoffee = Part("Hints/PickCoffee")->GetComponent<Hint>();
    RunSeconds(2.8f);
    EXPECT_FALSE(Item(kCoffee)->Enabled());
    EXPECT_FALSE(Part(kCoffee)->GetComponent<eng::Collider2D>()->Enabled());
    EXPECT_FALSE(pickCoffee->Available());
    RunSeconds(0.7f);
    EXPECT_TRUE(Item(kCoffee)->Enabled());
    EXPECT_TRUE(Part(kCoffee)->GetComponent<eng::Collider2D>()->Enabled());
    EXPECT_TRUE(pickCoffee->Available());
    EXPECT_NEAR(Part(kCoffee)->GetTransform().LocalPosition().y, 0.212f, 1e-4f);
    VR_EXPECT_OK(Play("pick " + kRoom + "/" + kCoffee));
    EXPECT_TRUE(InBar(kCoffee));
    EXPECT_FALSE(pickCoffee->Available());
}

// Neither the coin, the pills nor the plain coffee put the guard to sleep; the pills stirred into the coffee
// do, once, and only then do the sleep sign and his card show.
TEST_F(Room026Test, TheGuardSleepsOnlyOnTheDruggedCoffee) {
    Take({"Coin", "Pills", kCoffee});
    // The pills go first: were they still selected, the tap on the coffee's cell would stir them in.
    for (const std::string wrong : {"Pills", "Coin", "Coffee"}) {
        SCOPED_TRACE(wrong);
        VR_EXPECT_OK(Play("use " + wrong + " on " + kRoom + "/Guard"));
        RunSeconds(0.5f);
        EXPECT_TRUE(InBar(wrong == "Coffee" ? kCoffee : wrong));
        EXPECT_EQ(State("Guard"), "Awake");
    }
    VR_EXPECT_OK(Play("use Coffee on Pills"));
    RunSeconds(0.6f);
    ASSERT_TRUE(InBar("DruggedCoffee"));
    VR_EXPECT_OK(Play("use DruggedCoffee on " + kRoom + "/Guard"));
    EXPECT_FALSE(InBar("DruggedCoffee"));
    RunSeconds(1);
    EXPECT_FALSE(Part("Guard/KeyCard")->ActiveSelf());
    RunSeconds(2);
    EXPECT_TRUE(Part("Guard/Z")->ActiveSelf());
    EXPECT_TRUE(Part("Guard/KeyCard")->ActiveSelf());
    EXPECT_EQ(State("Guard"), "Asleep");
    EXPECT_TRUE(InBar("Coin"));
}

// The reader takes the guard's card alone; the card opens the exit once and rolls the guard's chair aside,
// and the card animation's event coming again neither moves him again nor completes the room twice.
TEST_F(Room026Test, TheCardOpensTheExitOnce) {
    Take({"Coin", "Guard/KeyCard"});
    VR_EXPECT_OK(Play("use Coin on " + kRoom + "/CardReader"));
    RunSeconds(2);
    EXPECT_TRUE(InBar("Coin"));
    EXPECT_EQ(State("CardReader/CardView"), "Idle");
    EXPECT_FALSE(level->IsOpening());

    VR_EXPECT_OK(Play("use KeyCard on " + kRoom + "/CardReader"));
    EXPECT_FALSE(InBar("Guard/KeyCard"));
    RunSeconds(3.5f);
    EXPECT_EQ(completed, 1);
    EXPECT_NEAR(Part("Guard")->GetTransform().LocalPosition().x, 2.2f, 1e-4f);

    Part("Guard")->GetTransform().SetLocalPosition({0, -0.8f, 0});
    Part("CardReader/CardView")->GetComponent<Level026CardView>()->OnLockOpened();
    RunSeconds(2);
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(Part("Guard")->GetTransform().LocalPosition().x, 0);
}

} // namespace
} // namespace vr::room026_test
