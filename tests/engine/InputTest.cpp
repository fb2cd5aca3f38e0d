/*
 * Feeds injected pointer, key and tilt input through a running engine and checks the events and
 * states that come out. The fixture builds a camera, a world raycaster and an event system; the
 * tests add box targets with logging components and compare one shared log with the expected order
 * of events. Positions are given in world units and turned into pixels by the camera, because the
 * pointer is injected in pixels. Injected input shows its effect in the next engine step, so the
 * helpers inject and then step once. The last three tests set up an engine of their own.
 */
#include "engine/input/Input.h"

#include "engine/app/Engine.h"
#include "engine/core/Layers.h"
#include "engine/data/Template.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Physics2DRaycaster.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

using namespace eng;

namespace {

using Log = std::vector<std::string>;

/// Logs taps: down, up and click.
struct TapLog : Component, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler {
    // Say writes through this pointer without a check, so it has to be set before the first event
    // arrives; Logged does that.
    Log* log = nullptr;
    void Say(const char* what) { log->push_back(GetGameObject().Name() + ":" + what); }
    void OnPointerDown(PointerEventData&) override { Say("Down"); }
    void OnPointerUp(PointerEventData&) override { Say("Up"); }
    void OnPointerClick(PointerEventData&) override { Say("Click"); }
};

/// Logs drags: begin, each move, end.
struct DragLog : Component, IBeginDragHandler, IDragHandler, IEndDragHandler {
    Log* log = nullptr;
    void Say(const char* what) { log->push_back(GetGameObject().Name() + ":" + what); }
    void OnBeginDrag(PointerEventData&) override { Say("BeginDrag"); }
    void OnDrag(PointerEventData&) override { Say("Drag"); }
    void OnEndDrag(PointerEventData&) override { Say("EndDrag"); }
};

/// Logs the pointer entering and leaving.
struct HoverLog : Component, IPointerEnterHandler, IPointerExitHandler {
    Log* log = nullptr;
    void Say(const char* what) { log->push_back(GetGameObject().Name() + ":" + what); }
    void OnPointerEnter(PointerEventData&) override { Say("Enter"); }
    void OnPointerExit(PointerEventData&) override { Say("Exit"); }
};

/// A stand-in user-interface caster: reports its panel wherever the pointer is inside `rect` (screen pixels).
struct FakeUiCaster : Raycaster {
    Rect rect;
    Ref<GameObject> panel;
    void Raycast(const PointerEventData& e, std::vector<RaycastResult>& out) override {
        // Outside the rectangle it adds no result, which leaves the pointer to the world
        // raycaster.
        if (!rect.Contains(e.position)) return;
        RaycastResult& r = out.emplace_back();
        r.gameObject = panel;
        r.screenPosition = e.position;
    }
    int Priority() const override { return 1000; }
    // IsPointerOverGameObject counts only hits on the user interface, so a panel found by this
    // caster makes it true while a world object does not.
    bool IsUI() const override { return true; }
};

struct InputEvents : ::testing::Test {
    // Declared first because the references below are bound to parts of it.
    Engine engine;
    Scene& scene = engine.GetScene();
    Input& input = engine.GetInput();
    Log log;
    Camera* camera = nullptr;
    Physics2DRaycaster* caster = nullptr;
    EventSystem* events = nullptr;

    InputEvents() {
        GameObject* cam = scene.CreateObject("Main Camera");
        // From z -10 a smaller z is nearer to the camera. The tests that put one object in front
        // of another at z -1 or -0.1 build on this.
        cam->GetTransform().SetPosition({0, 0, -10});
        camera = cam->AddComponent<Camera>();
        caster = cam->AddComponent<Physics2DRaycaster>();
        events = scene.CreateObject("EventSystem")->AddComponent<EventSystem>();
    }

    // The box is centred on the given point: a size of 1 by 1 at the origin covers -0.5 to 0.5 on
    // both axes.
    GameObject* Target(const char* name, Vec2 at, Vec2 size, Transform* parent = nullptr) {
        GameObject* go = scene.CreateObject(name, parent);
        go->GetTransform().SetPosition({at.x, at.y, 0});
        go->AddComponent<BoxCollider2D>()->size = size;
        return go;
    }
    template <class T> T* Logged(GameObject* go) {
        T* c = go->AddComponent<T>();
        // The log is attached right away, before an engine step can send the new component an
        // event.
        c->log = &log;
        return c;
    }
    Vec2 Screen(Vec2 world) const { return camera->WorldToScreenPoint({world.x, world.y, 0}); }
    void Down(Vec2 world) {
        input.InjectPointerDown(Screen(world));
        engine.Step();
    }
    // Moves in pixels from where the pointer is now, the same unit as the drag threshold, so drag
    // tests can state exact distances.
    void MoveBy(float pixelsX) {
        input.InjectPointerMove(input.PointerPosition() + Vec2{pixelsX, 0});
        engine.Step();
    }
    void MoveTo(Vec2 world) {
        input.InjectPointerMove(Screen(world));
        engine.Step();
    }
    void Up() {
        // Without a position the release happens wherever the pointer was last.
        input.InjectPointerUp();
        engine.Step();
    }
};

TEST_F(InputEvents, TapIsDownUpClickOnTheSameObject) {
    GameObject* a = Target("A", {0, 0}, {1, 1});
    Logged<TapLog>(a);
    Logged<HoverLog>(a);
    Down({0, 0});
    Up();
    EXPECT_EQ(log, (Log{"A:Enter", "A:Down", "A:Up", "A:Click"}));

    log.clear();
    // Both changes are injected before a single step. The pointer has stayed over A since the
    // first tap, so the log shows no second Enter.
    input.InjectPointerDown(Screen({0.2f, 0}));
    input.InjectPointerUp();
    engine.Step();
    EXPECT_EQ(log, (Log{"A:Down", "A:Up", "A:Click"})) << "a press and release within one frame is a tap too";
}

TEST_F(InputEvents, ReleaseElsewhereSendsUpToThePressedObjectAndNoClick) {
    Logged<TapLog>(Target("A", {0, 0}, {1, 1}));
    Logged<TapLog>(Target("B", {3, 0}, {1, 1}));
    Down({0, 0});
    // The release is over B, yet B hears nothing: Up belongs to the object that was pressed, and a
    // click needs both ends on the same object.
    MoveTo({3, 0});
    Up();
    EXPECT_EQ(log, (Log{"A:Down", "A:Up"}));

    log.clear();
    Down({0, 0});
    MoveTo({-3, 0});
    MoveTo({0, 0});
    Up();
    EXPECT_EQ(log, (Log{"A:Down", "A:Up", "A:Click"})) << "coming back over the pressed object still clicks";
}

TEST_F(InputEvents, DragBeginsOnlyPastTheThreshold) {
    GameObject* a = Target("A", {0, 0}, {4, 4});
    Logged<TapLog>(a);
    Logged<DragLog>(a);
    struct Case {
        int threshold;
        std::vector<float> moves; // pixels along x, one per frame
        Log want;
    };
    // The distance is measured from the press point and has to exceed the threshold: 4 + 4 = 8 and
    // exactly 10 start nothing, while 6 + 6 = 12 does. BeginDrag and the first Drag come in the
    // same frame. Here the pressed object is also the dragged one, so the click survives the drag
    // and comes before EndDrag.
    const Case cases[] = {
        {10, {5}, {"A:Down", "A:Up", "A:Click"}},
        {10, {4, 4}, {"A:Down", "A:Up", "A:Click"}},
        {10, {10}, {"A:Down", "A:Up", "A:Click"}},
        {10, {11, 5}, {"A:Down", "A:BeginDrag", "A:Drag", "A:Drag", "A:Up", "A:Click", "A:EndDrag"}},
        {10, {6, 6}, {"A:Down", "A:BeginDrag", "A:Drag", "A:Up", "A:Click", "A:EndDrag"}},
        {30, {20}, {"A:Down", "A:Up", "A:Click"}},
        {0, {1}, {"A:Down", "A:BeginDrag", "A:Drag", "A:Up", "A:Click", "A:EndDrag"}},
    };
    for (const Case& c : cases) {
        log.clear();
        events->pixelDragThreshold = c.threshold;
        Down({0, 0});
        for (float dx : c.moves)
            MoveBy(dx);
        Up();
        EXPECT_EQ(log, c.want) << "threshold " << c.threshold << ", first move " << c.moves[0];
    }
}

/// Follows the pointer as a draggable does: where the drag began, then every point it went through.
struct DragPath : Component, IBeginDragHandler, IDragHandler {
    std::vector<float> xs;
    // Starting the list over at each drag lets one component serve all the cases.
    void OnBeginDrag(PointerEventData& e) override { xs.assign(1, e.position.x); }
    void OnDrag(PointerEventData& e) override { xs.push_back(e.position.x); }
};

// However fast the pointer moves, a drag starts where it went down: a flick that crosses the threshold in one
// long step loses none of it.
TEST_F(InputEvents, ADragBeginsWhereThePointerWentDownHoweverFarItsFirstStep) {
    auto* path = Target("A", {0, 0}, {8, 8})->AddComponent<DragPath>();
    events->pixelDragThreshold = 15;
    const float x0 = Screen({0, 0}).x;
    // Each first step alone already crosses the threshold of 15, to the right or to the left, by a
    // single pixel or by far.
    for (const std::vector<float>& moves : {std::vector<float>{200}, {120, 10}, {-130}, {16, 300}}) {
        Down({0, 0});
        std::vector<float> want{x0};
        for (float dx : moves) {
            MoveBy(dx);
            // For moves of 120 and 10 the expected points are x0, x0 + 120 and x0 + 130, with the
            // press point itself in front.
            want.push_back(want.back() + dx);
        }
        Up();
        EXPECT_EQ(path->xs, want) << "first step " << moves[0];
    }
}

TEST_F(InputEvents, DragTakenOverByAParentEndsThePressWithoutClick) {
    GameObject* board = Target("Board", {0, 0}, {6, 6});
    Logged<DragLog>(board);
    GameObject* cell = Target("Cell", {0, 0}, {1, 1}, &board->GetTransform());
    // Puts the cell in front of the board, so the press lands on the cell. It has no drag handler,
    // and the drag therefore goes up to the board.
    cell->GetTransform().SetPosition({0, 0, -0.1f});
    Logged<TapLog>(cell);
    Down({0, 0});
    MoveBy(20);
    // Brings the pointer back over the cell before the release. There is still no click, because
    // the cell got its Up when the board took over the drag.
    MoveBy(-20);
    Up();
    EXPECT_EQ(log,
              (Log{"Cell:Down", "Board:BeginDrag", "Cell:Up", "Board:Drag", "Board:Drag", "Board:EndDrag"}));
}

TEST_F(InputEvents, PressedObjectGetsUpAfterItsColliderIsSwitchedOff) {
    GameObject* a = Target("A", {0, 0}, {1, 1});
    Logged<TapLog>(a);
    Down({0, 0});
    // Only the collider is switched off. The object and its TapLog stay active, so there is still
    // someone to receive the Up.
    a->GetComponent<BoxCollider2D>()->SetEnabled(false);
    engine.Step();
    Up();
    EXPECT_EQ(log, (Log{"A:Down", "A:Up"})) << "up still arrives; no click, the pointer is over nothing now";
}

TEST_F(InputEvents, HandlersBubbleToTheNearestParent) {
    GameObject* door = scene.CreateObject("Door");
    Logged<TapLog>(door);
    GameObject* frame = scene.CreateObject("Frame", &door->GetTransform());
    Logged<HoverLog>(frame);
    // Only the knob has a collider. Each event looks upwards for its own handler: Enter stops at
    // Frame, while the tap events pass it and reach Door.
    Target("Knob", {0, 0}, {1, 1}, &frame->GetTransform());
    Down({0, 0});
    Up();
    EXPECT_EQ(log, (Log{"Frame:Enter", "Door:Down", "Door:Up", "Door:Click"}));

    log.clear();
    // The pointer has not left the knob since the first tap, so Frame gets no new Enter either and
    // the log can stay empty.
    door->GetComponent<TapLog>()->SetEnabled(false);
    Down({0, 0});
    Up();
    EXPECT_TRUE(log.empty()) << "a disabled handler hears nothing";
}

TEST_F(InputEvents, UserInterfaceResultBlocksTheWorld) {
    Logged<TapLog>(Target("Chest", {0, 0}, {4, 4}));
    GameObject* panel = scene.CreateObject("Panel");
    Logged<TapLog>(panel);
    auto* ui = scene.CreateObject("Canvas")->AddComponent<FakeUiCaster>();
    ui->panel = panel;
    Vec2 centre = Screen({0, 0});
    // A square of 20 pixels around the centre. World point {1, 1} lies outside it but still on the
    // chest, which reaches 2 units from its centre.
    ui->rect = {centre.x - 10, centre.y - 10, 20, 20};

    Down({0, 0});
    EXPECT_TRUE(events->IsPointerOverGameObject());
    // Both -1 and 0 answer for the injected pointer; 1 stands for a pointer that is not there.
    EXPECT_TRUE(events->IsPointerOverGameObject(-1));
    EXPECT_TRUE(events->IsPointerOverGameObject(0));
    EXPECT_FALSE(events->IsPointerOverGameObject(1));
    Up();
    EXPECT_EQ(log, (Log{"Panel:Down", "Panel:Up", "Panel:Click"}));

    log.clear();
    Down({1, 1});
    EXPECT_FALSE(events->IsPointerOverGameObject()) << "a world object is not a user-interface element";
    Up();
    EXPECT_EQ(log, (Log{"Chest:Down", "Chest:Up", "Chest:Click"}));
}

TEST_F(InputEvents, WorldCasterReportsOnlyItsMaskFrontMostFirst) {
    GameObject* back = Target("Back", {0, 0}, {2, 2});
    back->SetLayer(Layers::Level);
    Logged<TapLog>(back);
    GameObject* front = Target("Front", {0, 0}, {1, 1});
    front->GetTransform().SetPosition({0, 0, -1});
    front->SetLayer(Layers::Mirrors);
    Logged<TapLog>(front);

    struct Case {
        uint32_t mask;
        Log want;
    };
    // Contains neither Level nor Mirrors, the layers of the two objects, so the press finds
    // nothing and the log stays empty.
    const uint32_t locked = Layers::Mask(Layers::Default) | Layers::Mask(Layers::UI);
    const Case cases[] = {
        {Layers::Everything, {"Front:Down", "Front:Up", "Front:Click"}},
        {Layers::Mask(Layers::Level), {"Back:Down", "Back:Up", "Back:Click"}},
        {locked, {}},
    };
    for (const Case& c : cases) {
        log.clear();
        // The mask filters before the front-most hit is taken: with Level alone, Back gets the tap
        // although Front lies over it.
        caster->eventMask = c.mask;
        Down({0, 0});
        Up();
        EXPECT_EQ(log, c.want) << "mask " << c.mask;
    }

    log.clear();
    caster->eventMask = Layers::Everything;
    // Front is still nearer and has no sprite. The order of 5 alone moves Back ahead, the reverse
    // of the first case in the table.
    back->AddComponent<SpriteRenderer>()->SetSortingOrder(5);
    Down({0, 0});
    Up();
    EXPECT_EQ(log, (Log{"Back:Down", "Back:Up", "Back:Click"})) << "sprite sorting outranks z";
}

TEST(Input, CastersCollidersAndEventSystemComeFromData) {
    Engine engine;
    LoadErrors errors;
    // The template builds by name and type what the fixture above builds in code, so its fields
    // can be checked one by one afterwards.
    GameObject* room = engine.Templates().InstantiateJson(R"({"name":"Room","children":[
        {"name":"Main Camera","position":[0,0,-10],"components":[
            {"type":"Camera"},{"type":"Physics2DRaycaster","eventMask":["Default","UI"]}]},
        {"name":"EventSystem","components":[{"type":"EventSystem","pixelDragThreshold":15}]},
        {"name":"Lid","layer":"Level","components":[
            {"type":"BoxCollider2D","size":[2,1],"offset":[1,0],"isTrigger":true}]},
        {"name":"Ball","position":[5,0],"components":[{"type":"CircleCollider2D","radius":2}]}]})",
                                                          "room.json", nullptr, errors);
    ASSERT_NE(room, nullptr) << errors.Joined();
    EXPECT_EQ(engine.GetScene().FindObjectOfType<Physics2DRaycaster>()->eventMask,
              Layers::Mask(Layers::Default) | Layers::Mask(Layers::UI));
    EXPECT_EQ(EventSystem::Current()->pixelDragThreshold, 15);
    auto* lid = engine.GetScene().Find("Lid")->GetComponent<BoxCollider2D>();
    EXPECT_TRUE(lid->isTrigger);
    // A width of 2 with the centre moved by 1 covers x from 0 to 2: 1.9 is inside and -0.1 is
    // outside. Ignoring either field would fail one of the two checks.
    EXPECT_TRUE(lid->OverlapPoint({1.9f, 0})) << "size and offset from data";
    EXPECT_FALSE(lid->OverlapPoint({-0.1f, 0}));
    Collider2D* hits[2];
    // The circle at x 5 with radius 2 reaches to 7, so 6.9 still hits it. There is room for two
    // hits, which would expose an unexpected second one.
    EXPECT_EQ(engine.Physics().OverlapPoint({6.9f, 0}, Layers::Everything, hits, 2), 1);

    // A separate list, so that the message checked below can only come from this template. An
    // unknown layer name makes the whole load fail with a null result.
    LoadErrors bad;
    EXPECT_EQ(engine.Templates().InstantiateJson(
                  R"({"name":"C","components":[{"type":"Physics2DRaycaster","eventMask":["Levels"]}]})",
                  "bad.json", nullptr, bad),
              nullptr);
    EXPECT_NE(bad.Joined().find("unknown layer \"Levels\""), std::string::npos) << bad.Joined();
}

TEST(Input, KeysAndPointerLastTheirFrame) {
    Engine engine;
    Input& in = engine.GetInput();
    in.InjectKey("Space", true);
    in.InjectPointerDown({10, 20});
    engine.Step();
    EXPECT_TRUE(in.KeyPressed("space")) << "key names ignore case";
    EXPECT_TRUE(in.KeyHeld("SPACE"));
    EXPECT_TRUE(in.PointerDown());
    EXPECT_TRUE(in.PointerHeld());
    EXPECT_EQ(in.PointerPosition(), (Vec2{10, 20}));
    // A second step without new input separates the two kinds of state: pressed and down last for
    // one frame, held lasts until the release.
    engine.Step();
    EXPECT_FALSE(in.KeyPressed("Space"));
    EXPECT_TRUE(in.KeyHeld("Space"));
    EXPECT_FALSE(in.PointerDown());
    EXPECT_TRUE(in.PointerHeld());
    in.InjectKey("Space", false);
    in.InjectPointerUp({30, 40});
    engine.Step();
    EXPECT_FALSE(in.KeyHeld("Space"));
    EXPECT_TRUE(in.PointerUp());
    EXPECT_FALSE(in.PointerHeld());
    EXPECT_EQ(in.PointerPosition(), (Vec2{30, 40}));
    engine.Step();
    EXPECT_FALSE(in.PointerUp());
    EXPECT_FALSE(in.KeyPressed("A")) << "a key never seen is simply up";

    // Both keys must count as back. Each round ends with the release and a step, so the next one
    // starts with nothing pressed.
    for (const char* back : {"Escape", Input::BACK_KEY}) {
        EXPECT_FALSE(in.BackPressed());
        in.InjectKey(back, true);
        engine.Step();
        EXPECT_TRUE(in.BackPressed()) << back;
        engine.Step();
        EXPECT_FALSE(in.BackPressed()) << back << " counts in the frame it went down";
        in.InjectKey(back, false);
        engine.Step();
    }
}

TEST(Input, ArrowKeysTiltTheDesktopAccelerometer) {
    Engine engine;
    Input& in = engine.GetInput();
    struct Case {
        std::vector<const char*> keys;
        Vec3 want;
    };
    // At rest the reading is {0, -1, 0}, and each arrow held shifts it by 0.5 along its axis. Down
    // and Right together give x 0 + 0.5 and y -1 - 0.5, that is {0.5, -1.5, 0}.
    const Case cases[] = {
        {{}, {0, -1, 0}},
        {{"Left"}, {-0.5f, -1, 0}},
        {{"Right"}, {0.5f, -1, 0}},
        {{"Up"}, {0, -0.5f, 0}},
        {{"Down", "Right"}, {0.5f, -1.5f, 0}},
    };
    for (const Case& c : cases) {
        for (const char* k : c.keys)
            in.InjectKey(k, true);
        engine.Step();
        EXPECT_EQ(in.Acceleration(), c.want) << c.keys.size() << " keys";
        // Keys stay held until they are released, so without this the next case would add its tilt
        // to this one.
        for (const char* k : c.keys)
            in.InjectKey(k, false);
        engine.Step();
    }
    in.SetAccelerationOverride(Vec3{0.9f, 0, -0.4f});
    in.InjectKey("Left", true);
    engine.Step();
    EXPECT_EQ(in.Acceleration(), (Vec3{0.9f, 0, -0.4f})) << "an injected reading replaces the keys";
    // Lifting the override takes effect without a step. Left is still held from before, so the
    // reading falls back to its tilt of -0.5.
    in.SetAccelerationOverride(std::nullopt);
    EXPECT_EQ(in.Acceleration(), (Vec3{-0.5f, -1, 0}));
}

} // namespace
