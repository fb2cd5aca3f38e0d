/*
 * Sends injected touches through a small scene and checks which handlers hear them, in what order
 * and with which points. Down, Move and Up turn world points into screen pixels, inject them and
 * run one frame, so the results are ready when they return. A touch reaches the room either
 * through its LevelInputController or, with that disabled, through the engine's own pointer
 * events. Callbacks and recorded calls collect in static lists that outlive a scene, so SetUp
 * empties them before each test.
 */
#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/data/Template.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Physics2DRaycaster.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/GameTypes.h"
#include "game/interaction/ClickHandler.h"
#include "game/interaction/DragHandler.h"
#include "game/interaction/DragTresholdFixer.h"
#include "game/interaction/InputHandler.h"
#include "game/interaction/LevelInputController.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vr {
namespace {

using Log = std::vector<std::string>;

/// Collects the notes that data-bound callbacks send it.
class TouchLog : public eng::Component {
public:
    static inline Log notes;
    // The names given here are the ones the scene data uses, "TouchLog" as a type and "Note" as a
    // callback method.
    static void Register(eng::Registry& r) { r.Add<TouchLog>("TouchLog").Method("Note", &TouchLog::Note); }
    void Note(const std::string& what) { notes.push_back(what); }
};

/// A touch handler that writes down every call with its points.
class RecordingHandler : public InputHandler {
public:
    struct Call {
        std::string what;
        // Only drags fill in start; for down and up it stays zero.
        eng::Vec3 start, position;
    };
    static inline std::vector<Call> calls;
    static void Register(eng::Registry& r) {
        // Naming the base lets the registry treat this type as an InputHandler as well.
        r.Add<RecordingHandler>("RecordingHandler").Base<InputHandler>();
    }
    void OnTouchDown(eng::Vec3 p) override { calls.push_back({Name() + ":down", {}, p}); }
    void OnTouchUp(eng::Vec3 p) override { calls.push_back({Name() + ":up", {}, p}); }
    void OnDrag(eng::Vec3 s, eng::Vec3 p) override { calls.push_back({Name() + ":drag", s, p}); }
    using InputHandler::OnDrag;
    // Drops the points, so that a test can compare the order of calls alone.
    static Log Names() {
        Log out;
        for (auto& c : calls)
            out.push_back(c.what);
        return out;
    }

private:
    std::string Name() const { return GetGameObject().Name(); }
};

// A room on the Level layer with a dispatcher, and a canvas whose bottom strip covers the room's "Behind".
const char* kScene = R"({
  "name": "TouchScene",
  "children": [
    { "name": "Main Camera", "position": [0, 0, -10], "components": [
        { "type": "Camera", "orthographicSize": 5 },
        { "type": "Physics2DRaycaster", "eventMask": ["Default", "UI", "Level"] } ] },
    { "name": "EventSystem", "components": [ { "type": "EventSystem" } ] },
    { "name": "Log", "components": [ { "type": "TouchLog" } ] },
    { "name": "Room", "components": [ { "type": "LevelInputController" } ], "children": [
        { "name": "Slider", "layer": "Level", "components": [
            { "type": "BoxCollider2D", "size": [1, 1] },
            { "type": "DragHandler", "_topLeftBorderPosition": [-1, 2], "_bottomRightBorderPosition": [2, -1],
              "_onDrag": [ { "target": "Log", "method": "Note", "arg": "drag" } ],
              "_onDragComplete": [ { "target": "Log", "method": "Note", "arg": "complete" } ] } ] },
        { "name": "Button", "layer": "Level", "position": [-3, 3], "components": [
            { "type": "BoxCollider2D", "size": [1, 1] },
            { "type": "ClickHandler",
              "_onClick": [ { "target": "Log", "method": "Note", "arg": "click" } ],
              "_onTouchDown": [ { "target": "Log", "method": "Note", "arg": "down" } ],
              "_onTouchUp": [ { "target": "Log", "method": "Note", "arg": "up" } ] } ] },
        { "name": "A", "layer": "Level", "position": [3, 0],
          "components": [ { "type": "BoxCollider2D", "size": [1, 1] }, { "type": "RecordingHandler" } ] },
        { "name": "B", "layer": "Level", "position": [3, 2],
          "components": [ { "type": "BoxCollider2D", "size": [1, 1] }, { "type": "RecordingHandler" } ] },
        { "name": "Behind", "layer": "Level", "position": [0, -4],
          "components": [ { "type": "BoxCollider2D", "size": [2, 1] }, { "type": "RecordingHandler" } ] } ] },
    { "name": "Canvas", "components": [
        { "type": "RectTransform" }, { "type": "Canvas" }, { "type": "GraphicRaycaster" } ], "children": [
        { "name": "Cell", "components": [
            { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0.15] },
            { "type": "Image", "color": "#3b4a6b" } ] } ] }
  ]
})";

struct TouchTest : ::testing::Test {
    eng::Engine engine;
    eng::GameObject* root = nullptr;

    // Types are registered before the data that names them is instantiated, and one frame runs
    // before the test body begins.
    void SetUp() override {
        RegisterGameTypes(eng::Registry::Instance());
        TouchLog::Register(eng::Registry::Instance());
        RecordingHandler::Register(eng::Registry::Instance());
        TouchLog::notes.clear();
        RecordingHandler::calls.clear();
        eng::LoadErrors errors;
        root = engine.Templates().InstantiateJson(kScene, "touch-test.json", nullptr, errors);
        ASSERT_NE(root, nullptr) << errors.Joined();
        engine.Step();
    }

    eng::GameObject& Get(const char* name) { return root->GetTransform().Find(name)->GetGameObject(); }
    eng::Transform& Place(const char* name) { return Get(name).GetTransform(); }
    // Goes through the main camera, so the scene must be built before a touch is injected.
    eng::Vec2 ScreenOf(eng::Vec3 world) { return eng::Camera::Main()->WorldToScreenPoint(world); }
    void Down(eng::Vec3 world) {
        engine.GetInput().InjectPointerDown(ScreenOf(world));
        engine.Step();
    }
    void Move(eng::Vec3 world) {
        engine.GetInput().InjectPointerMove(ScreenOf(world));
        engine.Step();
    }
    void Up() {
        // Takes no point: the release happens wherever the pointer was last.
        engine.GetInput().InjectPointerUp();
        engine.Step();
    }
    LevelInputController& Dispatcher() { return *Get("Room").GetComponent<LevelInputController>(); }
    DragHandler& Slider() { return *Get("Room/Slider").GetComponent<DragHandler>(); }
    eng::Physics2DRaycaster& Caster() { return *Get("Main Camera").GetComponent<eng::Physics2DRaycaster>(); }
};

} // namespace

/// Two points equal within the round trip through screen pixels.
::testing::AssertionResult Near(eng::Vec3 a, eng::Vec3 b) {
    if (std::abs(a.x - b.x) < 1e-4f && std::abs(a.y - b.y) < 1e-4f && std::abs(a.z - b.z) < 1e-4f)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") is not (" << b.x
                                         << ", " << b.y << ", " << b.z << ")";
}

TEST_F(TouchTest, DragFollowsTheFingerPerAxisInsideItsBorders) {
    // Borders were offsets from the object's start (0, 0): x in [-1, 2], y in [-1, 2].
    EXPECT_TRUE(Near(Slider().TopLeftBorderPosition(), eng::Vec3(-1, 2, 0)));
    // The top left border holds the smallest x and the largest y, the bottom right border the
    // largest x and the smallest y.
    EXPECT_TRUE(Near(Slider().BottomRightBorderPosition(), eng::Vec3(2, -1, 0)));
    struct Case {
        eng::Vec3 direction;
        eng::Vec2 finger; // displacement since touch-down
        eng::Vec3 expected;
    };
    // Each axis is start plus finger movement times direction, then held inside the borders.
    // Direction (0.5, 2) with a movement of (2, 0.25) gives (1, 0.5), and a movement of (6, -6)
    // stops at (2, -1). A direction of 0 locks its axis.
    const Case cases[] = {
        {{1, 1, 1}, {0.5f, 0.75f}, {0.5f, 0.75f, 0}},
        {{1, 1, 1}, {6, -6}, {2, -1, 0}},
        {{1, 1, 1}, {-6, 6}, {-1, 2, 0}},
        {{0, 1, 0}, {3, 0.7f}, {0, 0.7f, 0}},
        {{0, 1, 0}, {-3, 9}, {0, 2, 0}},
        {{0, 1, 0}, {4, -9}, {0, -1, 0}},
        {{1, 0, 0}, {0.4f, 3}, {0.4f, 0, 0}},
        {{0.5f, 2, 1}, {2, 0.25f}, {1, 0.5f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "direction " << c.direction.x << "," << c.direction.y);
        // The previous case moved the slider, so it goes back to the origin. Its borders stay
        // where they were.
        Place("Room/Slider").SetPosition({0, 0, 0});
        Slider()._direction = c.direction;
        TouchLog::notes.clear();
        // Touches beside the centre on purpose: the slider follows the finger's movement and must
        // not jump to the finger itself.
        Down({0.2f, -0.2f, 0});
        Move({0.2f + c.finger.x, -0.2f + c.finger.y, 0});
        Up();
        EXPECT_TRUE(Near(Slider().Position(), c.expected));
        EXPECT_EQ(TouchLog::notes, (Log{"drag", "complete"}));
    }
}

TEST_F(TouchTest, DragIsRecomputedFromTouchDownAndATapStaysPut) {
    Place("Room/Slider").SetPosition({0.5f, 0.5f, 0});
    Down({0.5f, 0.5f, 0});
    Up();
    EXPECT_EQ(TouchLog::notes, (Log{"complete"})) << "a tap without moving completes once";
    EXPECT_TRUE(Near(Slider().Position(), eng::Vec3(0.5f, 0.5f, 0)));

    TouchLog::notes.clear();
    Down({0.5f, 0.5f, 0});
    Move({9, 0.5f, 0});
    EXPECT_TRUE(Near(Slider().Position(), eng::Vec3(2, 0.5f, 0)));
    // The position is start plus the whole movement, 0.5 + 1 = 1.5. Adding the step since the last
    // move to the clamped 2 would give 2 - 7.5 and throw the slider to the opposite border.
    Move({1.5f, 0.5f, 0});
    EXPECT_TRUE(Near(Slider().Position(), eng::Vec3(1.5f, 0.5f, 0))) << "off the border at once";
    Up();
    // The start position is the one at touch-down and stays so after the release.
    EXPECT_TRUE(Near(Slider().StartPosition(), eng::Vec3(0.5f, 0.5f, 0)));
    EXPECT_EQ(TouchLog::notes, (Log{"drag", "drag", "complete"}));
}

TEST_F(TouchTest, TinyMovesAreDroppedAndDragsCarryTheTouchDownPoint) {
    // A move is dispatched only when it is far enough from the last dispatched point, or from the
    // touch-down point if there was none. Dropped moves do not shift that point, so slow movement
    // still adds up.
    const eng::Vec3 a{3.1f, 0.1f, 0};
    Down(a);
    Move({a.x + 0.006f, a.y, 0});
    Move({a.x + 0.006f, a.y + 0.006f, 0}); // 0.0085 from the touch-down point: still under the step
    EXPECT_EQ(RecordingHandler::Names(), (Log{"A:down"}));
    Move({a.x + 0.3f, a.y, 0});
    Move({a.x + 0.305f, a.y, 0}); // under the step from the last dispatched move
    // About 0.22 from the last dispatched point, so it goes through. Its start is still the
    // touch-down point, not the previous drag.
    Move({a.x + 0.2f, a.y + 0.2f, 0});
    Up();
    ASSERT_EQ(RecordingHandler::Names(), (Log{"A:down", "A:drag", "A:drag", "A:up"}));
    auto& calls = RecordingHandler::calls;
    // The z is taken from the call itself, so only x and y are really compared.
    EXPECT_TRUE(Near(calls[0].position, eng::Vec3(a.x, a.y, calls[0].position.z)));
    EXPECT_TRUE(Near(calls[1].start, calls[0].position));
    EXPECT_NEAR(calls[1].position.x, a.x + 0.3f, 1e-4);
    EXPECT_TRUE(Near(calls[2].start, calls[0].position));
    EXPECT_NEAR(calls[2].position.y, a.y + 0.2f, 1e-4);
}

// The dispatcher still holds A when the next touch arrives and simply puts B in its place. A
// handler must therefore cope with a touch-down that is never followed by a touch-up.
TEST_F(TouchTest, AReplacedHandlerHearsNoTouchUp) {
    Down({3, 0, 0});
    // The release is missed while the room blocks its dispatcher.
    Dispatcher().SetEnabled(false);
    Up();
    Dispatcher().SetEnabled(true);
    Down({3, 2, 0});
    Move({3.5f, 2, 0});
    Up();
    EXPECT_EQ(RecordingHandler::Names(), (Log{"A:down", "B:down", "B:drag", "B:up"}));
}

TEST_F(TouchTest, ADestroyedHandlersMovesAndReleaseAreDropped) {
    Down({3, 0, 0});
    Get("Room/A").Destroy();
    Move({3.5f, 0, 0}); // in the frame of the destruction
    // This one comes a frame later and is over no handler. Neither move may reach the destroyed
    // handler or another one.
    Move({4.5f, 0, 0});
    Up();
    EXPECT_EQ(RecordingHandler::Names(), (Log{"A:down"}));
    // The dispatcher must let go of the destroyed handler instead of keeping a pointer to it.
    EXPECT_EQ(Dispatcher().CurrentInputHandler(), nullptr);
    Down({3, 2, 0});
    Up();
    EXPECT_EQ(RecordingHandler::Names(), (Log{"A:down", "B:down", "B:up"})) << "the next touch works";
}

TEST_F(TouchTest, ATouchOnTheInterfaceDoesNotReachTheRoomBehind) {
    // The camera shows y from -5 to 5, and the cell covers the lowest 15 percent, up to -3.5.
    // "Behind" spans -4.5 to -3.5, so it lies fully under the cell.
    Down({0, -4, 0});
    Up();
    EXPECT_TRUE(RecordingHandler::calls.empty());
    Get("Canvas/Cell").SetActive(false);
    Down({0, -4, 0});
    Up();
    EXPECT_EQ(RecordingHandler::Names(), (Log{"Behind:down", "Behind:up"})) << "reachable without the cell";
}

TEST_F(TouchTest, TheDispatcherTakesTheWorldCasterWhileEnabled) {
    // The dispatcher switches the world raycaster off while it is enabled, so that a touch in the
    // room does not arrive by both routes.
    EXPECT_FALSE(Caster().Enabled());
    Dispatcher().SetEnabled(false);
    EXPECT_TRUE(Caster().Enabled());
    Dispatcher().SetEnabled(true);
    EXPECT_FALSE(Caster().Enabled());
    Get("Room").Destroy();
    // The frame lets the destruction take effect before the raycaster is checked.
    engine.Step();
    EXPECT_TRUE(Caster().Enabled()) << "unloading the room gives the caster back";
}

TEST_F(TouchTest, ClickHandlerTapsAtTouchDownOnBothRoutes) {
    // First the room's dispatcher, then the engine's pointer events with the dispatcher off.
    for (bool dispatcher : {true, false}) {
        SCOPED_TRACE(dispatcher ? "dispatcher" : "pointer events");
        // Disabling the dispatcher gives the raycaster back, which is what lets the second round
        // reach the button.
        Dispatcher().SetEnabled(dispatcher);
        TouchLog::notes.clear();
        Down({-3, 3, 0});
        // The click is sent at touch-down and before the "down" note, so the release adds only
        // "up".
        EXPECT_EQ(TouchLog::notes, (Log{"click", "down"}));
        Up();
        EXPECT_EQ(TouchLog::notes, (Log{"click", "down", "up"}));
    }
}

TEST_F(TouchTest, PointerEventsDragAHandlerWithoutTheDispatcher) {
    Dispatcher().SetEnabled(false);
    Down({0, 0, 0});
    Move({0.5f, 0.25f, 0});
    Move({1, 0.5f, 0});
    Up();
    EXPECT_TRUE(Near(Slider().Position(), eng::Vec3(1, 0.5f, 0)));
    ASSERT_FALSE(TouchLog::notes.empty());
    // Only the last note is checked, because this route leaves open how many moves pass the event
    // system's drag threshold. The final position is exact all the same, as it is measured from
    // touch-down.
    EXPECT_EQ(TouchLog::notes.back(), "complete");
}

TEST_F(TouchTest, DragThresholdScalesWithTheScreenDensity) {
    struct Case {
        float dpi;
        int expected;
    };
    // The design value is 15 pixels at 300 dpi, so the result is dpi / 20. Halves go to the even
    // neighbour: 22.5 gives 22, 16.5 gives 16 and 7.5 gives 8. Each case starts from 15 and not
    // from the previous result, otherwise the 0 would carry over into the cases after it.
    const Case cases[] = {{300, 15}, {450, 22}, {480, 24}, {0, 0}, {330, 16}, {150, 8}};
    const float savedDpi = eng::Screen::Dpi();
    for (const Case& c : cases) {
        // The density has to be set first, because the component works out the threshold as it is
        // added.
        eng::Screen::Set(eng::Screen::Width(), eng::Screen::Height(), c.dpi);
        Get("EventSystem").AddComponent<DragTresholdFixer>();
        EXPECT_EQ(eng::EventSystem::Current()->pixelDragThreshold, c.expected) << c.dpi << " dpi";
        // Removed, with a frame to complete it, so that the next round's GetComponent finds the
        // new component.
        Get("EventSystem").GetComponent<DragTresholdFixer>()->Destroy();
        engine.Step();
    }
    // The screen values are static and would otherwise leak into later tests.
    eng::Screen::Set(eng::Screen::Width(), eng::Screen::Height(), savedDpi);
    EXPECT_EQ(DragTresholdFixer::ThresholdFor(450, 0, 15), 15) << "no design density keeps the design value";
}

TEST_F(TouchTest, AnimationEventsRelayToTheirCallbacks) {
    eng::LoadErrors errors;
    eng::GameObject* go = engine.Templates().InstantiateJson(
        R"({"name":"Animated","children":[{"name":"Notes","components":[{"type":"TouchLog"}]}],"components":[{"type":"AnimationEventsHandler",
            "_onAlphaEvent":[{"target":"Notes","method":"Note","arg":"alpha"}],
            "_onBetaEvent":[{"target":"Notes","method":"Note","arg":"beta"}]}]})",
        "animated.json", nullptr, errors);
    ASSERT_NE(go, nullptr) << errors.Joined();
    // The messages are sent in the opposite order to the data, which shows that each goes to its
    // own callback. The notes arrive during the call, with no frame in between.
    go->SendMessage("OnBeta");
    go->SendMessage("OnAlpha");
    EXPECT_EQ(TouchLog::notes, (Log{"beta", "alpha"}));
}

} // namespace vr
