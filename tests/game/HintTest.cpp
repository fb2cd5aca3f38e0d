/*
 * Tests the in-room help: the rules that decide whether a hint step fits the room, the step that
 * shows and hides by them, and the components that move its pointer. The math tests work on plain
 * values without a scene; the others build a small room from JSON under the main scene's rooms
 * container. Such a test places the room, finds objects by name, changes them through their
 * components, runs frames and reads the answer. The frames matter because hiding, animator changes
 * and pointer moves happen as the engine updates.
 */
#include "game/help/Hint.h"

#include "GameFixture.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Picture.h"
#include "engine/render/SpriteRenderer.h"
#include "game/help/HintCurve.h"
#include "game/help/HintInventory.h"
#include "game/help/HintRule.h"
#include "game/help/HintSpriteRendererRule.h"
#include "game/help/HintTransformRule.h"
#include "game/help/HintTweener.h"
#include "game/interaction/Entity.h"
#include "game/shell/Events.h"

#include <cmath>
#include <functional>

namespace vr {
namespace {

/// The things the rules look at, in a bare room of the real main scene (so the inventory bar is there).
const char* kThings = R"(
    { "name": "Lamp", "layer": "Level" },
    { "name": "Box", "layer": "Level", "components": [{ "type": "BoxCollider2D", "size": [1, 1] }] },
    { "name": "Sign", "layer": "Level",
      "components": [{ "type": "SpriteRenderer", "picture": "pictures/kit/items/key.svg",
                       "color": [0.5, 0.5, 0.5, 1] }] },
    { "name": "Door", "layer": "Level",
      "components": [{ "type": "Animator", "controller": {
          "parameters": { "Open": "trigger" }, "entry": "Closed",
          "states": { "Closed": {}, "Open": {} },
          "transitions": [{ "from": "Closed", "to": "Open", "when": "Open" }] } }] },
    { "name": "Crate", "layer": "Level", "position": [1, 1] },
    { "name": "Gem", "layer": "Level", "position": [0, -2],
      "components": [{ "type": "SpriteRenderer", "picture": "pictures/kit/items/gem.svg" },
                     { "type": "BoxCollider2D", "size": [1, 1] }, { "type": "Entity" }] })";

class HintTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        RunSeconds(0.6f); // the loading screen's opening fade is over
    }

    /// Places a room of the things above and `more` objects under the rooms container.
    eng::GameObject* Place(const std::string& more) {
        eng::LoadErrors errors;
        std::string json = R"({ "name": "HintRoom", "layer": "Level", "children": [)";
        json += kThings;
        // kThings ends without a comma, so the separator is added only when something follows it;
        // an empty `more` would otherwise leave a trailing comma in the array.
        if (!more.empty()) json += "," + more;
        json += "] }";
        eng::GameObject* room = engine->Templates().InstantiateJson(
            json, "hint_room.json", &Find("/Main/SceneContainer/Rooms")->GetTransform(), errors);
        // The method returns a value, so a fatal ASSERT cannot be used here; a failed load is
        // reported and null goes back to the caller.
        EXPECT_NE(room, nullptr) << errors.Joined();
        RunFrames(1);
        return room;
    }
    // Resolves a path below the fixed room name, so nested objects work too, as in
    // "UseGem/Pointer". An earlier HintRoom has to be gone before another is placed, or the path
    // is ambiguous.
    eng::GameObject* Thing(const std::string& name) {
        return Find("/Main/SceneContainer/Rooms/HintRoom/" + name);
    }
};

// Turns are taken modulo 360 and folded to at most 180 degrees, without a sign. For 0 and 190 the
// other way round is 360 - 190 = 170; 725 is two full turns and 5, so it lies 5 from 0, and -725
// gives the same.
TEST(HintRuleMathTest, DeltaAngleIsTheShortestTurnWhateverTheTurnsBefore) {
    struct Case {
        float a, b, expected;
    } cases[] = {{350, 10, 20}, {10, 350, 20}, {-90, 270, 0}, {0, 180, 180},    {0, 190, 170},
                 {725, 0, 5},   {-725, 0, 5},  {45, 45, 0},   {-1e6f, -1e6f, 0}};
    for (const Case& c : cases)
        EXPECT_NEAR(HintTransformRule::DeltaAngle(c.a, c.b), c.expected, 1e-3f) << c.a << " " << c.b;
}

// The limit applies to each channel on its own, not to a summed distance: 0.58 and 0.42 are both
// 0.08 away from 0.5 and pass together, while a single channel at 0.62, 0.12 away, fails the whole
// comparison.
TEST(HintRuleMathTest, ColoursMatchWithinOneTenthAChannel) {
    const eng::Color grey{0.5f, 0.5f, 0.5f, 1};
    EXPECT_TRUE(HintSpriteRendererRule::IsColorsEquals(grey, {0.58f, 0.42f, 0.5f, 0.95f}, 0.1f));
    EXPECT_FALSE(HintSpriteRendererRule::IsColorsEquals(grey, {0.62f, 0.5f, 0.5f, 1}, 0.1f));
    EXPECT_FALSE(HintSpriteRendererRule::IsColorsEquals(grey, {0.5f, 0.5f, 0.5f, 0.85f}, 0.1f))
        << "alpha counts";
}

// The samples tell the curves apart by value: LinearReverse gives 1 - 0.25 = 0.75 and
// AlmostIdentity at 0.5 gives 0.375, as t * t * (2 - t) does. OutQuad is sampled at 2, past its
// range, and has to stay at its end value 1; the plain formula t * (2 - t) would fall back to 0
// there.
TEST(HintRuleMathTest, CurvesByName) {
    struct Case {
        const char* name;
        float at, expected;
    } cases[] = {{"Linear", 0.25f, 0.25f}, {"LinearReverse", 0.25f, 0.75f}, {"AlmostIdentity", 0.5f, 0.375f},
                 {"AlmostIdentity", 1, 1}, {"InQuad", 0.5f, 0.25f},         {"OutQuad", 2, 1}};
    for (const Case& c : cases) {
        auto curve = HintCurve::FromName(c.name);
        ASSERT_TRUE(curve) << c.name;
        EXPECT_NEAR(curve->Evaluate(c.at), c.expected, 1e-4f) << c.name << " at " << c.at;
    }
    // An unknown name and "Unset" both give an empty result and not a fallback curve, so a caller
    // has to test what FromName returns before evaluating it.
    EXPECT_FALSE(HintCurve::FromName("Wobbly"));
    EXPECT_FALSE(HintCurve::FromName("Unset"));
}

// Each kind of rule, before and after the room changes the way the rule watches for.
TEST_F(HintTest, EachRuleKindAnswersForTheRoomAsItIsNow) {
    using Act = std::function<void()>;
    // For cases with no check switched on or no target set. The answer is false both times: a rule
    // with nothing to compare counts as not holding.
    auto nothing = [] {};
    auto hideLamp = [this]() { Thing("Lamp")->SetActive(false); };
    auto boxOff = [this]() { Thing("Box")->GetComponent<eng::Collider2D>()->SetEnabled(false); };
    auto sign = [this]() { return Thing("Sign")->GetComponent<eng::SpriteRenderer>(); };
    auto signOff = [this, sign]() { sign()->SetEnabled(false); };
    auto signCoin = [this, sign]() {
        sign()->SetPicture(engine->GetResources().Load<eng::Picture>("pictures/kit/items/coin.svg"));
    };
    // The case asks for red 0.58 within 0.1: the sign's 0.5 is 0.08 away and matches, the new 0.7
    // is 0.12 away and does not. The other channels stay as they were, so red alone decides.
    auto signRed = [this, sign]() { sign()->SetColor({0.7f, 0.5f, 0.5f, 1}); };
    auto openDoor = [this]() { Thing("Door")->GetComponent<eng::Animator>()->SetTrigger("Open"); };
    auto pickGem = [this]() { Thing("Gem")->GetComponent<Entity>()->Push(0); };
    // A move of 0.06 on both axes is about 0.085 in a straight line, still within the position
    // check's radius; pushCrate moves 0.15 along x and leaves it. Together they bound the radius
    // from both sides.
    auto moveCrate = [this]() { Thing("Crate")->GetTransform().SetLocalPosition({1.06f, 1.06f, 0}); };
    auto pushCrate = [this]() { Thing("Crate")->GetTransform().SetLocalPosition({1.15f, 1, 0}); };
    // -8 degrees is the same as 352, which is 3 away from the case's target of 355; the unturned
    // crate at 0 is 5 away. Both match only because angles are compared across the full turn.
    auto turnCrate = [this]() { Thing("Crate")->GetTransform().SetLocalRotation(-8); };
    auto spinCrate = [this]() { Thing("Crate")->GetTransform().SetLocalRotation(20); };
    auto growCrate = [this]() { Thing("Crate")->GetTransform().SetLocalScale({1.1f, 1.1f, 1}); };
    // `rule` holds just the members of the component; the loop adds the braces around it. Equal
    // `before` and `after` mean that the change must not matter. In the renderer-on case the
    // required colour is red and the sign is grey, yet the answer is true: the component check
    // decides alone.
    struct Case {
        const char* what;
        const char* rule;
        Act act;
        bool before, after;
    } cases[] = {
        {"object inactive", R"("type": "HintObjectRule", "_targetObject": "Lamp", "_checkActiveState": true,
                               "_requiredActiveState": false)",
         hideLamp, false, true},
        {"object check off",
         R"("type": "HintObjectRule", "_targetObject": "Lamp", "_requiredActiveState": true)", nothing, false,
         false},
        {"object without target", R"("type": "HintObjectRule", "_checkActiveState": true)", nothing, false,
         false},
        {"collider on",
         R"("type": "HintPhysics2DRule", "_targetCollider2D": "Box", "_checkCollider2DEnable": true,
                           "_requiredCollider2DState": true)",
         boxOff, true, false},
        {"collider check off", R"("type": "HintPhysics2DRule", "_targetCollider2D": "Box",
                                  "_requiredCollider2DState": true)",
         nothing, false, false},
        {"bar holds the item", R"("type": "HintInventoryRule", "_checkInventoryContainsEntity": true,
                                  "_targetEntity": "Gem")",
         pickGem, false, true},
        {"bar lacks the item", R"("type": "HintInventoryRule", "_checkInventoryNotContainsEntity": true,
                                  "_targetEntity": "Gem")",
         pickGem, true, false},
        {"inventory check off", R"("type": "HintInventoryRule", "_targetEntity": "Gem")", pickGem, false,
         false},
        {"renderer on (its colour check ignored)",
         R"("type": "HintSpriteRendererRule", "_targetSpriteRenderer": "Sign", "_checkComponentState": true,
            "_requiredComponentState": true, "_checkColor": true, "_requiredColor": [1, 0, 0, 1])",
         signOff, true, false},
        {"renderer shows the picture", R"("type": "HintSpriteRendererRule", "_targetSpriteRenderer": "Sign",
                                          "_checkSprite": true, "_requiredSprite": "pictures/kit/items/key.svg")",
         signCoin, true, false},
        {"renderer's colour", R"("type": "HintSpriteRendererRule", "_targetSpriteRenderer": "Sign",
                                 "_checkColor": true, "_requiredColor": [0.58, 0.42, 0.5, 0.95])",
         signRed, true, false},
        {"renderer without checks", R"("type": "HintSpriteRendererRule", "_targetSpriteRenderer": "Sign")",
         nothing, false, false},
        {"renderer without target", R"("type": "HintSpriteRendererRule", "_checkComponentState": true)",
         nothing, false, false},
        {"animator state",
         R"("type": "HintAnimatorRule", "_targetAnimator": "Door", "_checkCurrentState": true,
                              "_currentStateName": "Closed")",
         openDoor, true, false},
        {"animator check off", R"("type": "HintAnimatorRule", "_targetAnimator": "Door",
                                  "_currentStateName": "Closed")",
         nothing, false, false},
        {"still in place",
         R"("type": "HintTransformRule", "_targetTransform": "Crate", "_enablePositionCheck": true)",
         pushCrate, true, false},
        {"moved away",
         R"("type": "HintTransformRule", "_targetTransform": "Crate", "_enablePositionCheck": true,
                          "_positionCheckMode": "NotEqual")",
         pushCrate, false, true},
        {"within the radius", R"("type": "HintTransformRule", "_targetTransform": "Crate",
                                 "_enablePositionCheck": true)",
         moveCrate, true, true},
        {"at a custom place",
         R"("type": "HintTransformRule", "_targetTransform": "Crate", "_enablePositionCheck": true,
                                 "_useCustomTargetPosition": true, "_targetPosition": [1.15, 1, 0])",
         pushCrate, false, true},
        {"turned within the angle", R"("type": "HintTransformRule", "_targetTransform": "Crate",
                                       "_checkRotation": true, "_targetAngle": 355)",
         turnCrate, true, true},
        {"turned past the angle", R"("type": "HintTransformRule", "_targetTransform": "Crate",
                                     "_checkRotation": true, "_rotationCheckMode": "NotEqual")",
         spinCrate, false, true},
        {"scale", R"("type": "HintTransformRule", "_targetTransform": "Crate", "_checkScale": true)",
         growCrate, true, false},
        {"placement without checks", R"("type": "HintTransformRule", "_targetTransform": "Crate")", nothing,
         false, false},
        {"placement without target", R"("type": "HintTransformRule", "_enablePositionCheck": true)", nothing,
         false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::GameObject* room =
            Place(std::string(R"({ "name": "Rule", "components": [{ )") + c.rule + " }] }");
        ASSERT_NE(room, nullptr);
        // Asking for the base type finds whichever rule the case put on the object, so one loop
        // serves the different kinds.
        const HintRule* rule = Thing("Rule")->GetComponent<HintRule>();
        ASSERT_NE(rule, nullptr);
        EXPECT_EQ(rule->IsSatisfied(), c.before);
        c.act();
        // Some changes take effect only as the engine updates: the door's trigger is set at once,
        // but its state changes when the animator runs.
        RunFrames(2);
        EXPECT_EQ(rule->IsSatisfied(), c.after);
        // A picked gem sits in a cell of the bar, where destroying the room does not reach it; the
        // event after this removes it, so the next case starts with an empty bar.
        room->Destroy();
        OnLevelRequestedEvent::Trigger(nullptr, 0, ""); // empties the bar
        RunFrames(1);
    }
}

// A step hides at start, shows on request, calls its callbacks, and hides in the first frame after one of its
// rules stops holding; one without rules never does.
TEST_F(HintTest, AShownStepHidesItselfOnceItsRuleStopsHolding) {
    Place(R"(
        { "name": "PressLamp", "components": [
            { "type": "Hint", "_onHintShown": [{ "target": "Door", "type": "Animator", "method": "SetTrigger",
                                                 "arg": "Open" }] },
            { "type": "HintObjectRule", "_targetObject": "Lamp", "_checkActiveState": true,
              "_requiredActiveState": true } ] },
        { "name": "Always", "components": [{ "type": "Hint" }] })");
    Hint* step = Thing("PressLamp")->GetComponent<Hint>();
    Hint* always = Thing("Always")->GetComponent<Hint>();
    ASSERT_TRUE(step && always);
    EXPECT_FALSE(step->Visible());
    EXPECT_FALSE(always->Visible());
    EXPECT_TRUE(step->Available());
    // The step collects the rules that sit on its own object.
    EXPECT_EQ(step->_rules.size(), 1u);

    step->Show();
    always->Show();
    EXPECT_TRUE(step->Visible());
    // The shown callback only sets the door's trigger; these frames let the animator go from
    // Closed to Open, and would also reveal a step that hides while its lamp is still on.
    RunFrames(3);
    EXPECT_EQ(Thing("Door")->GetComponent<eng::Animator>()->CurrentStateName(0), "Open")
        << "its callbacks ran";
    EXPECT_TRUE(step->Visible()) << "its rule still holds";

    Thing("Lamp")->SetActive(false);
    RunFrames(1);
    EXPECT_FALSE(step->Visible());
    EXPECT_FALSE(step->Available());
    RunSeconds(1);
    EXPECT_TRUE(always->Visible()) << "a step without rules never hides itself";
}

// Shake: ten wiggles in 2 s, then still for the cool-down; the slide goes from the start to start + delta
// and jumps back.
TEST_F(HintTest, PointerMovesFollowTheirTimers) {
    Place(R"(
        { "name": "Shaker", "position": [0, 1], "components": [
            { "type": "HintTweener", "_enableShake": true, "_shakeCooldownDuration": 1 } ] },
        { "name": "Slider", "position": [1, 0], "components": [
            { "type": "HintTweener", "_enableMoveTween": true, "_deltaPosition": [2, 0, 0], "_moveDuration": 1 } ] })");
    const eng::Transform& shaker = Thing("Shaker")->GetTransform();
    const eng::Transform& slider = Thing("Slider")->GetTransform();
    bool movedEarly = false, movedLate = false, stillInRest = true;
    float halfway = 0, nearLoopEnd = 10;
    for (int frame = 1; frame <= 6 * 60; ++frame) {
        RunFrames(1);
        // Folds the time into the 3 s cycle of 2 s shaking and 1 s rest. Frame 250 is 4.17 s, so
        // its t is 1.17, in the shaking part of the second cycle.
        const float t = std::fmod(float(frame) / 60.0f, 3.0f);
        const bool turned = std::fabs(shaker.LocalRotation()) > 0.01f;
        // The 0.05 s left out at both ends of a phase is three frames, so the exact frame in which
        // the phase changes does not matter.
        if (t > 0.05f && t < 1.95f && turned) movedEarly = true;
        if (t > 2.05f && t < 2.95f && turned) stillInRest = false;
        if (frame == 30) halfway = slider.LocalPosition().x;
        // The smallest x in eleven frames around the one-second mark catches the jump back without
        // fixing its frame. The slider moves 2 / 60 = 0.033 a frame, so a value under 1.05 was
        // seen within about a frame of the start at x = 1.
        if (frame >= 55 && frame <= 65) nearLoopEnd = std::min(nearLoopEnd, slider.LocalPosition().x);
        if (frame == 4 * 60 + 10 && turned) movedLate = true;
    }
    EXPECT_TRUE(movedEarly);
    EXPECT_TRUE(stillInRest) << "still for the cool-down";
    EXPECT_TRUE(movedLate) << "the next cycle shakes again";
    EXPECT_NEAR(halfway, 2.0f, 0.05f) << "linear by default: half the slide at half the time";
    EXPECT_LT(nearLoopEnd, 1.05f) << "back at the start after a whole second";
}

// An item pointer whose gesture lasts 1 s: over the item's cell in seconds 0-1, 2-3, over the place of use in
// 1-2 and 3-4.
TEST_F(HintTest, ItemPointerTakesTurnsBetweenTheCellAndThePlaceOfUse) {
    Place(R"(
        { "name": "UseGem", "components": [{ "type": "Hint" }], "children": [
            { "name": "Pointer", "position": [1.5, 2],
              "components": [
                { "type": "Animator", "controller": "anims/help/hint_pointer.controller.json" },
                { "type": "HintInventory", "_entityTransform": "Gem", "_pointerAnimator": "UseGem/Pointer" } ] } ] })");
    Thing("Gem")->GetComponent<Entity>()->Push(0);
    RunFrames(2);
    Hint* hint = Thing("UseGem")->GetComponent<Hint>();
    hint->Show();
    auto* pointer = Thing("UseGem/Pointer")->GetComponent<HintInventory>();
    std::vector<bool> atCell;
    // Half a second of offset puts the four samples at 0.5, 1.5, 2.5 and 3.5 s, in the middle of
    // the one-second turns and away from the frames in which the pointer changes place.
    RunSeconds(0.5f);
    for (int second = 0; second < 4; ++second, RunSeconds(1)) {
        const eng::Vec3 at = pointer->GetTransform().Position();
        const eng::Vec3 cell = pointer->CellPosition();
        atCell.push_back(std::hypot(at.x - cell.x, at.y - cell.y) < 0.01f);
    }
    EXPECT_EQ(atCell, (std::vector<bool>{true, false, true, false}));
    // The place of use is where the room put the pointer, (1.5, 2). The pointer has been to the
    // cell and back since, so this cannot simply be its current position.
    const eng::Vec3 use = pointer->UsePosition();
    EXPECT_NEAR(use.x, 1.5f, 1e-3f);
    EXPECT_NEAR(use.y, 2.0f, 1e-3f);
    EXPECT_LT(pointer->CellPosition().y, -3.5f) << "the cell is down in the bar, in room units";
}

} // namespace
} // namespace vr
