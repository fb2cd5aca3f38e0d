/*
 * Adds a script check on the guide hand: the registered lambda reads the words after `expect hand`
 * and passes them to one of two checks. Both go through ShownHand first, so a missing hand, a
 * missing pointer and an inactive pointer all count as hidden.
 */
#include "app/HelpVerbs.h"

#include "app/ScriptRunner.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/help/Help.h"

#include <cmath>
#include <fmt/format.h>

namespace vr {

namespace {

/// How far from a collider-less target's centre the fingertip may be.
constexpr float NEAR_ENOUGH = 0.5f;

/// The guide hand when it shows on screen, else null.
Help* ShownHand() {
    Help* hand = Help::Instance();
    eng::GameObject* pointer = hand ? hand->pointer.Get() : nullptr;
    return pointer && pointer->ActiveInHierarchy() ? hand : nullptr;
}

ScriptRunner::Result ExpectHidden() {
    if (Help* hand = ShownHand()) {
        eng::Vec2 tip = hand->TipWorldPosition();
        return ScriptRunner::Fail(fmt::format("the guide hand shows at {:.2f},{:.2f}", tip.x, tip.y));
    }
    return ScriptRunner::Ok();
}

ScriptRunner::Result ExpectAt(ScriptRunner& r, const std::string& target) {
    Help* hand = ShownHand();
    if (!hand) return ScriptRunner::Fail("the guide hand does not show");
    eng::Vec2 tip = hand->TipWorldPosition();
    std::string error;
    // The error from this lookup is not reported: with no object found, WorldPoint below tries the
    // same text and its error is the one returned.
    eng::GameObject* go = r.FindLiveTarget(target, error);
    eng::Collider2D* collider = go ? go->GetComponent<eng::Collider2D>() : nullptr;
    bool on = false;
    // A disabled collider counts as none, so the distance rule applies instead.
    if (collider && collider->IsActiveAndEnabled()) {
        on = collider->OverlapPoint(tip);
    } else {
        eng::Vec3 centre;
        if (!r.WorldPoint(target, centre, error)) return ScriptRunner::Fail(error);
        // Depth is ignored. With the centre at 2,1, a tip at 2.3,1.3 is 0.42 away and passes;
        // 2.4,1.4 is 0.57 away and fails.
        on = std::hypot(centre.x - tip.x, centre.y - tip.y) <= NEAR_ENOUGH;
    }
    if (!on)
        return ScriptRunner::Fail(
            fmt::format("the guide hand points at {:.2f},{:.2f}, not at '{}'", tip.x, tip.y, target));
    return ScriptRunner::Ok();
}

} // namespace

void RegisterHelpVerbs(ScriptRunner& runner) {
    runner.AddVerb("expect hand", 1, 2, "expect hand at TARGET | expect hand hidden",
                   [](ScriptRunner& r, const std::vector<std::string>& a) {
                       if (a.size() == 1 && a[0] == "hidden") return ExpectHidden();
                       // Catches what the word count lets through, such as `at` without a target.
                       if (a.size() != 2 || a[0] != "at")
                           return ScriptRunner::Error("expected: expect hand at TARGET | expect hand hidden");
                       return ExpectAt(r, a[1]);
                   });
}

} // namespace vr
