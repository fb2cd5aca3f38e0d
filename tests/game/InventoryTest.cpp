/*
 * Tests picking up, carrying, combining and using items in a bare room of the main scene. A test
 * writes its room as JSON; placing it collects the items by name and announces the loaded room,
 * which shows the bar. From there an item goes into the first free cell, can be selected by a tap
 * on that cell, and leaves by being combined, used or cleaned out. Sounds are checked by counting
 * the sources that still play a clip, so tests that count them first wait for older ones to end.
 */
#include "GameFixture.h"
#include "app/GameVerbs.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/interaction/Cell.h"
#include "game/interaction/Entity.h"
#include "game/interaction/EntityHandler.h"
#include "game/interaction/ExtendedEntity.h"
#include "game/interaction/InventoryController.h"
#include "game/interaction/PushEffect.h"
#include "game/shell/Events.h"
#include "game/shell/GameManager.h"
#include "game/shell/LevelsPack.h"

#include <cmath>
#include <map>

namespace vr {
namespace {

const char* kScreen = "/Main/Canvas/InventoryScreen";

/// Items in a bare room of the real main scene, the bar shown as after a room load, taps through the input
/// path.
class InventoryTest : public GameFixture {
protected:
    std::shared_ptr<LevelsPack> pack = std::make_shared<LevelsPack>(
        "InventoryTestPack", "", std::vector<std::string>{"rooms/a.json", "rooms/b.json", "rooms/c.json"});
    // Filled by Place and kept across rooms, so a test that places several rooms clears it in
    // between. A reference reads null once its item is destroyed, which is how the tests see that
    // an item is gone.
    std::map<std::string, eng::Ref<Entity>> items;
    // A plain pointer that stays set after Destroy: a loop destroys the old room once and then
    // lets Place overwrite it.
    eng::GameObject* room = nullptr;

    void SetUp() override {
        GameFixture::SetUp();
        RunSeconds(0.6f); // the opening fade of the loading screen is over
    }

    /// Places a room written in JSON under the rooms container and announces it as the loader does.
    void Place(const std::string& json) {
        eng::LoadErrors errors;
        room = engine->Templates().InstantiateJson(
            json, "items.json", &Find("/Main/SceneContainer/Rooms")->GetTransform(), errors);
        ASSERT_NE(room, nullptr) << errors.Joined();
        std::vector<Entity*> all;
        // The flag includes inactive objects: combine and usage results wait in the room switched
        // off, and tests look them up by name before they are shown.
        room->GetComponentsInChildren(all, true);
        for (Entity* e : all)
            items[e->GetGameObject().Name()] = e;
        // Sent once the items are collected. This event is what shows the in-room screen, and with
        // it the bar whose cells the tests tap.
        OnLevelLoadedEvent::Trigger(pack.get());
        RunFrames(1);
    }

    // An unknown name adds an empty reference and gives null, the same answer as for a destroyed
    // item, so a misspelt name looks like a removed one.
    Entity* Item(const std::string& name) { return items[name].Get(); }
    Cell* CellAt(int index) { return Bar().cells[size_t(index)].Get(); }
    // Indexes count from 0 and the scene's cell names from 1, so index 0 is Cell1.
    std::string CellPath(int index) {
        return std::string(kScreen) + "/BottomBar/Cells/Cell" + std::to_string(index + 1);
    }
    ScriptRunner::Result TapCell(int index) { return Tap(CellPath(index)); }
    /// What each cell holds, by item name ("-" for a free cell).
    std::vector<std::string> Contents() {
        std::vector<std::string> out;
        for (auto& c : Bar().cells)
            out.push_back(c->GetEntity() ? c->GetEntity()->GetGameObject().Name() : "-");
        return out;
    }
    std::vector<bool> Selection() {
        std::vector<bool> out;
        for (auto& c : Bar().cells)
            out.push_back(c->IsSelected());
        return out;
    }
    /// How many sources of the sound player are sounding this clip now.
    int Sounding(const std::shared_ptr<eng::AudioClip>& clip) {
        // Counts sources and not plays, so two clean-ups at the same moment give 2 while both
        // still sound.
        int n = 0;
        for (auto& s : AudioManager::Instance()->Sources())
            if (s && s->IsPlaying() && s->Clip() == clip) ++n;
        return n;
    }
    /// Picks items up at once, in this order.
    void PushAll(std::initializer_list<const char*> names) {
        // Push(0) skips the flight, so the items take the free cells in the order of the names.
        for (const char* n : names)
            Item(n)->Push(0);
        RunFrames(1);
    }
};

// `at` and `extra` are pasted in as raw JSON: `at` is a whole array such as "[0, 1]", and `extra`
// is one or more members of the item component, without a leading comma. The collider is what lets
// a tap find the item.
std::string ItemJson(const std::string& name, const std::string& at, const std::string& extra = "",
                     const std::string& type = "Entity") {
    return R"({ "name": ")" + name + R"(", "layer": "Level", "position": )" + at +
           R"(, "components": [
        { "type": "SpriteRenderer", "picture": "pictures/kit/items/gem.svg", "sortingLayer": "Items" },
        { "type": "BoxCollider2D", "size": [1, 1] },
        { "type": ")" +
           type + R"(")" + (extra.empty() ? "" : ", " + extra) + " } ] }";
}

std::string RoomJson(const std::vector<std::string>& children) {
    std::string json = R"({ "name": "Room", "layer": "Level", "children": [)";
    for (size_t i = 0; i < children.size(); ++i)
        json += (i ? ",\n" : "\n") + children[i];
    return json + "] }";
}

// A cell takes 1 unit in width and 1.09 in height. The larger side is picked first, and that side
// is compared with its own limit: 2 x 0.5 gives 1 / 2 = 0.5, and 0.9 x 1.2 gives 1.09 / 1.2. Sizes
// that fit keep the factor 1 and are not enlarged.
TEST(ItemRules, ShrinkFactorBringsTheLargerRawSizeDownToTheCell) {
    struct Case {
        float w, h, factor;
    } cases[] = {
        {2.0f, 0.5f, 0.5f},          // wider than a cell: the width decides
        {0.9f, 1.2f, 109.0f / 120},  // taller than a cell
        {1.0f, 1.0f, 1.0f},          // fits
        {0.5f, 1.09f, 1.0f},         // exactly the cell's height still fits
        {1.2f, 1.2f, 109.0f / 120},  // equal sizes: the height's rule
        {1.1f, 1.05f, 100.0f / 110}, // the larger raw size decides, not the larger ratio
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(Entity::ShrinkFactor(c.w, c.h), c.factor) << c.w << " x " << c.h;
    // Distance over speed, times a factor: 1.5 / 10 * 1 = 0.15 s, and a factor of 0 leaves no
    // flight.
    EXPECT_FLOAT_EQ(Entity::FlightTime(1.5f, 10, 1), 0.15f);
    EXPECT_FLOAT_EQ(Entity::FlightTime(1.5f, 10, 0), 0.0f);
}

// The factor replaces the room's scale and is not multiplied into it: Wide comes in at (2, 0.5)
// and ends with 0.5 on both axes, so the stretch is gone. It is worked out from the size as
// rendered in the room, 2 x 0.5 here, not from the picture's own 1 x 1.
TEST_F(InventoryTest, AnItemInTheCellIsScaledFromItsRenderedSize) {
    // The gem picture is 1 x 1 unit; the room's scale stretches it to the sizes of the table above.
    Place(RoomJson(
        {R"({ "name": "Wide", "layer": "Level", "position": [-1.5, 1], "scale": [2, 0.5], "components": [
                          { "type": "SpriteRenderer", "picture": "pictures/kit/items/gem.svg" }, { "type": "Entity" } ] })",
         R"({ "name": "Tall", "layer": "Level", "position": [0, 1], "scale": [0.9, 1.2], "components": [
                          { "type": "SpriteRenderer", "picture": "pictures/kit/items/gem.svg" }, { "type": "Entity" } ] })",
         R"({ "name": "Even", "layer": "Level", "position": [1.5, 1], "components": [
                          { "type": "SpriteRenderer", "picture": "pictures/kit/items/gem.svg" }, { "type": "Entity" } ] })"}));
    PushAll({"Wide", "Tall", "Even"});
    const std::pair<const char*, float> expected[] = {{"Wide", 0.5f}, {"Tall", 109.0f / 120}, {"Even", 1.0f}};
    for (auto [name, factor] : expected) {
        eng::Transform& t = Item(name)->GetTransform();
        EXPECT_NEAR(t.LocalScale().x, factor, 1e-5f) << name;
        EXPECT_NEAR(t.LocalScale().y, factor, 1e-5f) << name;
        EXPECT_EQ(t.LocalPosition(), (eng::Vec3{0, 0, -16})) << name;
        auto* sprite = Item(name)->GetComponent<eng::SpriteRenderer>();
        EXPECT_EQ(sprite->SortingLayerName(), "UI") << name;
        EXPECT_EQ(sprite->SortingOrder(), 1) << name;
        EXPECT_TRUE(sprite->Enabled()) << name;
    }
    EXPECT_EQ(Contents(), (std::vector<std::string>{"Wide", "Tall", "Even", "-", "-", "-"}));
}

TEST_F(InventoryTest, ATapFliesTheItemToTheFirstCellInDistanceOverSpeed) {
    // 1.5 units straight above the first cell's centre, as the main camera sees the cell.
    eng::Vec3 cell = eng::Camera::Main()->ScreenToWorldPoint(CellAt(0)->GetTransform().Position().XY());
    // The cell lives on the canvas in screen units, so its centre was turned into room units
    // first. A gem 1.5 above it flies for 1.5 / 10 = 0.15 s, which the two waits of 0.1 s below
    // enclose.
    Place(RoomJson({ItemJson("Gem", "[" + std::to_string(cell.x) + ", " + std::to_string(cell.y + 1.5f) + "]",
                             R"("drawableOnPickup": "pictures/kit/items/coin.svg")")}));
    std::vector<std::string> log;
    Entity* gem = Item("Gem");
    // Both hooks note whether the gem is active when they run. The log then shows their order, the
    // listener before the action, and that both come while the item is hidden for its flight.
    gem->_onEntityPicked.AddListener(
        [&] { log.push_back(gem->GetGameObject().ActiveSelf() ? "picked:shown" : "picked:flying"); });
    gem->SetOnPushAction(
        [&] { log.push_back(gem->GetGameObject().ActiveSelf() ? "action:shown" : "action:flying"); });

    VR_EXPECT_OK(Tap("/Main/SceneContainer/Rooms/Room/Gem"));
    EXPECT_EQ(log, (std::vector<std::string>{"picked:flying", "action:flying"}));
    // The cell is taken as soon as the item is tapped, before it arrives, so another pick-up
    // during the flight cannot claim the same cell.
    ASSERT_EQ(CellAt(0)->GetEntity(), gem);
    EXPECT_TRUE(gem->IsPicked());
    EXPECT_FALSE(gem->GetComponent<eng::Collider2D>()->Enabled());
    EXPECT_EQ(gem->GetComponent<eng::SpriteRenderer>()->GetPicture(), gem->drawableOnPickup);
    // The comparison before this would also pass with two null pictures, so the pick-up picture is
    // checked to have loaded.
    EXPECT_NE(gem->drawableOnPickup, nullptr);
    EXPECT_NE(engine->GetScene().FindObjectOfType<PushEffect>(), nullptr);
    EXPECT_GT(Sounding(gem->onPickSound), 0);

    RunSeconds(0.1f);
    EXPECT_FALSE(gem->GetGameObject().ActiveSelf()) << "still flying after 0.1 s of 0.15 s";
    RunSeconds(0.1f);
    EXPECT_TRUE(gem->GetGameObject().ActiveInHierarchy()) << "arrived after 0.2 s";
    EXPECT_EQ(gem->GetTransform().LocalPosition(), (eng::Vec3{0, 0, -16}));
    RunSeconds(1.5f);
    EXPECT_EQ(engine->GetScene().FindObjectOfType<PushEffect>(), nullptr) << "the effect removes itself";
}

TEST_F(InventoryTest, ATapPicksTheItemOnceUnderEitherTouchRoute) {
    for (bool dispatcher : {false, true}) {
        SCOPED_TRACE(dispatcher ? "room dispatcher" : "engine pointer events");
        // The gem of the previous pass sits in the bar and no longer under the room, so emptying
        // the bar and destroying the room are both needed before the next one.
        Bar().Cleanup();
        RunFrames(1);
        if (room) room->Destroy();
        items.clear();
        std::string json = RoomJson({ItemJson("Gem", "[0, 1]")});
        // The first "children" in the text belongs to the room itself, because RoomJson writes it
        // before the items, so the dispatcher lands on the room object.
        if (dispatcher)
            json.insert(json.find("\"children\""), R"("components": [{ "type": "LevelInputController" }], )");
        Place(json);
        VR_EXPECT_OK(Tap("/Main/SceneContainer/Rooms/Room/Gem"));
        Item("Gem")->Push(1); // a second pick-up of a picked item does nothing
        RunSeconds(0.5f);
        EXPECT_EQ(Contents(), (std::vector<std::string>{"Gem", "-", "-", "-", "-", "-"}));
    }
}

// No frame is run between these calls and their checks, so the results have to be in place when
// Push and Use return. Part and Spare begin inactive, so they are picked up without having been
// started.
TEST_F(InventoryTest, AResultPickedWithoutFlightOrLeftByUseIsInItsCellAtOnce) {
    Place(RoomJson({ItemJson("Tool", "[0, 1]", R"("usageResult": "Part")", "ExtendedEntity"),
                    R"({ "name": "Part", "layer": "Level", "active": false, "components": [
                          { "type": "SpriteRenderer", "picture": "pictures/kit/items/fuse.svg" }, { "type": "Entity" } ] })",
                    R"({ "name": "Spare", "layer": "Level", "active": false, "components": [
                          { "type": "SpriteRenderer", "picture": "pictures/kit/items/fuse.svg" }, { "type": "Entity" } ] })"}));
    // Starts as true so that a hook that never runs fails the test as well.
    bool shownAtAction = true;
    Item("Spare")->SetOnPushAction([&] { shownAtAction = Item("Spare")->GetGameObject().ActiveSelf(); });
    Item("Spare")->Push(0);
    EXPECT_FALSE(shownAtAction) << "the pick-up hooks run before the item shows, also without a flight";
    EXPECT_TRUE(Item("Spare")->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(Item("Spare")->GetTransform().LocalPosition(), (eng::Vec3{0, 0, -16}));
    EXPECT_NE(Item("Spare")->onPickSound, nullptr) << "an item that never started still sounds";

    // Using the tool puts its usageResult into the next free cell and leaves the tool where it is.
    Item("Tool")->Push(0);
    Item("Tool")->Use();
    EXPECT_TRUE(Item("Part")->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(Contents(), (std::vector<std::string>{"Spare", "Tool", "Part", "-", "-", "-"}));
}

TEST_F(InventoryTest, WithEveryCellFullAnItemOnlySoundsAndStaysTouchable) {
    std::vector<std::string> children;
    // Seven items for six cells. Four go in a row at y = 2 and three at y = 0.5, 1.3 apart, so the
    // 1 x 1 colliders do not overlap and a tap on Item6, at (0.6, 0.5), hits only that item.
    for (int i = 0; i < 7; ++i)
        children.push_back(ItemJson("Item" + std::to_string(i), "[" + std::to_string(-2 + (i % 4) * 1.3f) +
                                                                    ", " + std::to_string(i < 4 ? 2 : 0.5f) +
                                                                    "]"));
    Place(RoomJson(children));
    PushAll({"Item0", "Item1", "Item2", "Item3", "Item4", "Item5"});
    RunSeconds(1); // the pick sounds are over

    Entity* last = Item("Item6");
    VR_EXPECT_OK(Tap("/Main/SceneContainer/Rooms/Room/Item6"));
    // The refusal must leave the item as it was: parent, collider, scale and visibility may change
    // only once a cell is found, or the item would be lost between room and bar.
    EXPECT_EQ(Sounding(last->onPickSound), 1);
    EXPECT_FALSE(last->IsPicked());
    EXPECT_EQ(last->GetTransform().Parent(), &room->GetTransform());
    EXPECT_TRUE(last->GetGameObject().ActiveInHierarchy());
    EXPECT_TRUE(last->GetComponent<eng::Collider2D>()->Enabled());
    EXPECT_EQ(last->GetTransform().LocalScale(), (eng::Vec3{1, 1, 1}));

    // With a gap in the middle of the bar, the same item is taken by an ordinary tap and fills
    // that gap.
    CellAt(2)->Clean();
    VR_EXPECT_OK(Tap("/Main/SceneContainer/Rooms/Room/Item6"));
    EXPECT_EQ(CellAt(2)->GetEntity(), last);
}

// GetCombineWith gives the first entry that is not null, B for [null, "B", "C"], while
// EqualsCombineWith accepts either B or C. A list of nulls counts as no partners, and asking about
// null is false even then, so an empty slot does not match a missing item.
TEST_F(InventoryTest, AnExtendedItemsPartnersAreItsNonEmptyEntries) {
    Place(RoomJson(
        {ItemJson("None", "[-2, 2]", R"("combineWithEntities": [])", "ExtendedEntity"),
         ItemJson("Empty", "[-1, 2]", R"("combineWithEntities": [null, null])", "ExtendedEntity"),
         ItemJson("Second", "[0, 2]", R"("combineWithEntities": [null, "B", "C"])", "ExtendedEntity"),
         ItemJson("Plain", "[1, 2]", R"("combineWith": "B")"), ItemJson("B", "[2, 2]"),
         ItemJson("C", "[2, 0]"), ItemJson("D", "[1, 0]")}));
    struct Case {
        const char* item;
        const char* partner; // null: none
        std::vector<const char*> partners, others;
    } cases[] = {
        {"None", nullptr, {}, {"B"}},
        {"Empty", nullptr, {}, {"B"}},
        {"Second", "B", {"B", "C"}, {"D"}},
        {"Plain", "B", {"B"}, {"C"}},
    };
    for (const Case& c : cases) {
        Entity* e = Item(c.item);
        EXPECT_EQ(e->GetCombineWith(), c.partner ? Item(c.partner) : nullptr) << c.item;
        EXPECT_FALSE(e->EqualsCombineWith(nullptr)) << c.item;
        for (const char* p : c.partners)
            EXPECT_TRUE(e->EqualsCombineWith(Item(p))) << c.item << " with " << p;
        for (const char* p : c.others)
            EXPECT_FALSE(e->EqualsCombineWith(Item(p))) << c.item << " with " << p;
    }
}

// The direction counts: B naming A is not enough while A is the selected one. Cells do not close
// up after a combination: A's cell is freed and is the first free one, so R lands at index 0,
// index 1 stays free and C keeps index 2.
TEST_F(InventoryTest, TwoItemsCombineOnlyWhenTheSelectedOneNamesTheOther) {
    struct Case {
        const char* aExtra; // the selected item A
        const char* bExtra; // the tapped item B
        std::vector<std::string> contents;
        std::vector<bool> selection;
    } cases[] = {
        // A names B: both go, the result takes the first free cell, C stays, nothing is selected.
        {R"("combineWith": "B", "combineResult": "R")",
         "",
         {"R", "-", "C", "-", "-", "-"},
         {false, false, false, false, false, false}},
        // Only B names A: the tap selects B instead.
        {R"("combineResult": "R")",
         R"("combineWith": "A", "combineResult": "R")",
         {"A", "B", "C", "-", "-", "-"},
         {false, true, false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.aExtra);
        // The previous case left items in the room and in the bar, R among them, so both are
        // cleared; the wait lets the clean-up sounds end before any are counted.
        if (room) room->Destroy();
        Bar().Cleanup();
        RunSeconds(1);
        items.clear();
        Place(RoomJson({ItemJson("A", "[-1, 2]", c.aExtra), ItemJson("B", "[0, 2]", c.bExtra),
                        ItemJson("C", "[1, 2]"),
                        R"({ "name": "R", "layer": "Level", "active": false, "components": [
                              { "type": "SpriteRenderer", "picture": "pictures/kit/items/key.svg" }, { "type": "Entity" } ] })"}));
        PushAll({"A", "B", "C"});
        RunSeconds(1); // every sound is over
        VR_EXPECT_OK(TapCell(0));
        EXPECT_EQ(Bar().SelectedEntity(), Item("A"));
        VR_EXPECT_OK(TapCell(1));
        EXPECT_EQ(Contents(), c.contents);
        EXPECT_EQ(Selection(), c.selection);
        bool combined = c.contents[0] == "R";
        // When the two combine, A and B are cleaned out with one sound each and A's reference
        // reads null; otherwise the bar stays silent and A lives on.
        EXPECT_EQ(Sounding(CellAt(0)->cleanupSound), combined ? 2 : 0);
        EXPECT_EQ(Item("A") == nullptr, combined);
    }
}

// Three taps on A's cell give select, deselect, select. When B takes over, A is unselected without
// its deselect hook, so code that relies on onDeselect does not hear of a replaced selection.
TEST_F(InventoryTest, TappingTheSelectedCellUnselectsItAndOnceMoreSelectsIt) {
    Place(RoomJson({ItemJson("A", "[-1, 2]"), ItemJson("B", "[1, 2]")}));
    PushAll({"A", "B"});
    std::vector<std::string> hooks;
    Item("A")->onSelect = [&] { hooks.push_back("select"); };
    Item("A")->onDeselect = [&] { hooks.push_back("deselect"); };
    VR_EXPECT_OK(TapCell(0));
    EXPECT_EQ(Bar().FindSelectedCell(), CellAt(0));
    EXPECT_TRUE(Find(CellPath(0) + "/Selection")->ActiveSelf());
    VR_EXPECT_OK(TapCell(0));
    EXPECT_EQ(Bar().FindSelectedCell(), nullptr);
    EXPECT_FALSE(Find(CellPath(0) + "/Selection")->ActiveSelf());
    VR_EXPECT_OK(TapCell(0));
    EXPECT_EQ(Bar().FindSelectedCell(), CellAt(0));
    VR_EXPECT_OK(TapCell(1)); // another item replaces the selection, with no deselect hook
    EXPECT_EQ(Selection(), (std::vector<bool>{false, true, false, false, false, false}));
    VR_EXPECT_OK(TapCell(4)); // a free cell does nothing
    EXPECT_EQ(Selection(), (std::vector<bool>{false, true, false, false, false, false}));
    EXPECT_EQ(hooks, (std::vector<std::string>{"select", "deselect", "select"}));
}

TEST_F(InventoryTest, EveryWayOutOfTheRoomEmptiesTheBar) {
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"restart", [] { OnLevelRestartRequestedEvent::Trigger(); }},
        {"left", [] { OnLevelLeftEvent::Trigger(); }},
        {"skip", [] { OnLevelSkipRequestedEvent::Trigger(); }},
        {"another room", [this] { OnLevelRequestedEvent::Trigger(pack.get(), 1, "rooms/b.json"); }},
    };
    for (auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        if (room) room->Destroy();
        items.clear();
        RunSeconds(1); // every sound is over
        Place(RoomJson({ItemJson("A", "[-1, 2]"), ItemJson("B", "[1, 2]")}));
        PushAll({"A", "B"});
        VR_EXPECT_OK(TapCell(1));
        end();
        // Counted before a frame runs, so the clean-up has to happen inside the event itself. The
        // cells, the selection and the item references are then read one frame later.
        EXPECT_EQ(Sounding(CellAt(0)->cleanupSound), 2) << "one clean-up sound for each filled cell";
        RunFrames(1);
        EXPECT_EQ(Contents(), (std::vector<std::string>(6, "-")));
        EXPECT_EQ(Selection(), (std::vector<bool>(6, false)));
        EXPECT_EQ(Item("A"), nullptr);
        EXPECT_EQ(Item("B"), nullptr);
    }
}

// The gem starts high in the room, so it is still on its way when the restart comes: inactive, but
// already holding its cell. The clean-up destroys it, and the arrival that was due must not fill
// the cell again; two seconds leave time for it to show if it did.
TEST_F(InventoryTest, ARestartDuringTheFlightDropsTheItemAndItsArrival) {
    Place(RoomJson({ItemJson("Gem", "[0, 3]")}));
    VR_EXPECT_OK(Tap("/Main/SceneContainer/Rooms/Room/Gem"));
    ASSERT_FALSE(Item("Gem")->GetGameObject().ActiveSelf());
    OnLevelRestartRequestedEvent::Trigger();
    RunSeconds(2);
    EXPECT_EQ(Item("Gem"), nullptr);
    EXPECT_EQ(Contents(), (std::vector<std::string>(6, "-")));
    EXPECT_EQ(engine->GetScene().FindObjectOfType<PushEffect>(), nullptr)
        << "the sparkle dies out all the same";
}

// With a kept key both taps are uses. With removal the first tap takes the key out of its cell and
// the selection goes with it, so the second tap finds nothing selected and the count stays at 1. A
// wrong item is ignored and stays selected.
TEST_F(InventoryTest, AnItemUseTargetTakesOnlyItsItems) {
    struct Case {
        bool removeOnUse;
        const char* selected;
        int uses; // after two taps on the target
        std::vector<std::string> contents;
        bool stillSelected;
    } cases[] = {
        {false, "Key", 2, {"Key", "Gem", "-", "-", "-", "-"}, true},
        {true, "Key", 1, {"-", "Gem", "-", "-", "-", "-"}, false},
        {true, "Gem", 0, {"Key", "Gem", "-", "-", "-", "-"}, true},
        {true, nullptr, 0, {"Key", "Gem", "-", "-", "-", "-"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.removeOnUse ? "removed on use, " : "kept on use, ") +
                     (c.selected ? c.selected : "nothing") + " selected");
        if (room) room->Destroy();
        Bar().Cleanup();
        RunFrames(1);
        items.clear();
        Place(RoomJson({ItemJson("Key", "[-1, 2]"), ItemJson("Gem", "[1, 2]"),
                        std::string(R"({ "name": "Lock", "layer": "Level", "position": [0, 0], "components": [
                              { "type": "BoxCollider2D", "size": [1, 1] },
                              { "type": "EntityHandler", "_requiredEntities": ["Key"], "_removeOnUse": )") +
                            (c.removeOnUse ? "true" : "false") + " } ] }"}));
        PushAll({"Key", "Gem"});
        auto* handler = Find("/Main/SceneContainer/Rooms/Room/Lock")->GetComponent<EntityHandler>();
        int uses = 0;
        std::vector<std::string> used;
        handler->_onEntityUsed.AddListener([&] { ++uses; });
        handler->_onConcreteEntityUsed.AddListener(
            [&](const eng::MethodArg& a) { used.push_back(a.obj ? a.obj->Name() : "?"); });
        // The cell numbers follow from the PushAll order, Key first and Gem second.
        if (c.selected) VR_EXPECT_OK(TapCell(c.selected == std::string("Key") ? 0 : 1));
        VR_EXPECT_OK(Tap("/Main/SceneContainer/Rooms/Room/Lock"));
        VR_EXPECT_OK(Tap("/Main/SceneContainer/Rooms/Room/Lock"));
        RunFrames(1);
        EXPECT_EQ(uses, c.uses);
        EXPECT_EQ(used, std::vector<std::string>(size_t(c.uses), "Key"));
        EXPECT_EQ(Contents(), c.contents);
        EXPECT_EQ(Bar().FindSelectedCell() != nullptr, c.stillSelected);
    }
}

TEST_F(InventoryTest, TheScreenShowsWithARoomNamedByThePackAndHidesWithTheMenu) {
    auto* canvas = Find(kScreen)->GetComponent<eng::Canvas>();
    EXPECT_FALSE(canvas->Enabled()) << "hidden until a room loads";
    auto* label = Find(std::string(kScreen) + "/TopBar/RoomName")->GetComponent<eng::Text>();
    // Going from 0 to 2 and back to 1 shows that the label comes from the pack's current index,
    // plus one, and is not counted up with the events.
    for (int index : {0, 2, 1}) {
        pack->SetCurrentLevelIndex(index);
        OnLevelLoadedEvent::Trigger(pack.get());
        EXPECT_TRUE(canvas->Enabled());
        EXPECT_EQ(label->GetText(), "Room " + std::to_string(index + 1));
    }
    OnLevelsUnloadedEvent::Trigger();
    EXPECT_FALSE(canvas->Enabled());
}

TEST_F(InventoryTest, ThePauseAndHintButtonsAsk) {
    // A room without children has no hint layer, so its hint button leads to the no-help event.
    Place(RoomJson({}));
    VR_EXPECT_OK(Tap(std::string(kScreen) + "/TopBar/Pause"));
    VR_EXPECT_OK(Play("expect event OnPauseRequestedEvent"));
    EXPECT_GT(Sounding(AudioManager::Instance()->tapSound), 0);
    VR_EXPECT_OK(Tap("/Main/Canvas/PausePopup/Panel/Close")); // the pause popup covers the room
    RunSeconds(0.6f);
    VR_EXPECT_OK(Tap(std::string(kScreen) + "/TopBar/Hint"));
    VR_EXPECT_OK(Play("expect event OnNoHelpFoundEvent"));
}

TEST_F(InventoryTest, ASmallItemRoomPlaysThroughWithTheScriptVerbs) {
    std::string error;
    // The room is started directly and not through Place, so `items` and `room` stay empty here
    // and the script finds things by path or item name.
    ASSERT_TRUE(StartInRoom(*engine, "test_items:1", error)) << error;
    RunSeconds(1.5f); // the loading screen is gone
    VR_EXPECT_OK(Play(R"(
        tap /Main/SceneContainer/Rooms/ItemRoom/Exit
        wait 0.5
        expect room test_items:1
        pick Gem
        expect item Gem
        pick Coin
    )"));
    // A tap on an item in the bar is a tap on its cell: it selects the item, and a second tap lets it go.
    auto selected = [&](const char* name) {
        // Also false when no cell holds the name, so the check for true comes first and proves
        // that the item is in the bar.
        for (auto& c : Bar().cells)
            if (c->GetEntity() && c->GetEntity()->GetGameObject().Name() == name) return c->IsSelected();
        return false;
    };
    VR_EXPECT_OK(Play("tap Gem"));
    EXPECT_TRUE(selected("Gem"));
    VR_EXPECT_OK(Play("tap Gem"));
    EXPECT_FALSE(selected("Gem"));
    // The order carries the script: the lock refuses the coin and the coin names no partner, so
    // both items survive until the gem is used on the coin. That gives the key, the lock uses the
    // key up, and the room completes.
    VR_EXPECT_OK(Play(R"(
        # The coin opens nothing, and names no partner: tapping the gem then selects the gem.
        use Coin on Lock
        expect item Coin
        use Coin on Gem
        expect item Gem
        expect item Coin
        use Gem on Coin
        expect item Key
        expect no item Gem
        expect no item Coin
        use Key on Lock
        expect no item Key
        wait 1.5
        expect completed
    )"));
    // A verb that finds nothing fails with a clear message.
    auto r = Play("use Gem on Lock");
    // The gem went into the key, so no cell holds it any more and the verb has to fail instead of
    // passing over the step.
    EXPECT_EQ(r.status, ScriptRunner::Status::Failed);
    EXPECT_NE(r.message.find("no inventory cell holds 'Gem'"), std::string::npos) << r.message;
    r = Play("pick Lock");
    EXPECT_EQ(r.status, ScriptRunner::Status::Failed);
    EXPECT_NE(r.message.find("put no item into the inventory"), std::string::npos) << r.message;
}

} // namespace
} // namespace vr
