#include "app/HintVerbs.h"

#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/help/Hint.h"
#include "game/help/HintInventory.h"
#include "game/help/HintMask.h"
#include "game/help/HintTweener.h"
#include "game/help/HintsController.h"
#include "game/help/HintsManager.h"
#include "game/interaction/Entity.h"
#include "game/interaction/KeyboardButton.h"
#include "game/interaction/KeyboardController.h"
#include "game/services/AdsController.h"
#include "game/services/AdsOverlay.h"
#include "game/services/GDPRPopup.h"
#include "game/ui/InventoryScreen.h"

#include <algorithm>
#include <fmt/format.h>

namespace vr {

namespace {

using Result = ScriptRunner::Result;

/// How long the verb waits for a rewarded video to load, for the room to offer a hint, and for a shown
/// hint to hide itself once its gesture is done.
constexpr float AD_WAIT = 30;
constexpr float HINT_WAIT = 20;
constexpr float DONE_WAIT = 15;
constexpr float SETTLE_WAIT = 5;
/// Long enough for a popup to open or close.
constexpr float POPUP_OPEN_TIME = 1;
/// The shortest drag the verb makes, and how far it tilts the phone for a tilt step.
constexpr float MIN_DRAG_TIME = 0.3f;
constexpr float TILT_X = 1, TILT_Y = -0.3f;
/// Long enough for the code keypad to slide in.
constexpr float KEYPAD_OPEN_TIME = 0.6f;

bool Ok(const Result& r) {
    return r.status == ScriptRunner::Status::Ok;
}

/// Plays script lines through the runner, so the verb acts exactly as the written verbs do.
Result Play(ScriptRunner& r, const std::string& text) {
    std::vector<ScriptLine> lines;
    std::string error;
    if (!Script::Parse(text, lines, error)) return ScriptRunner::Error(error);
    return r.Run(lines);
}

std::string Point(eng::Vec3 p) {
    return fmt::format("{:.3f},{:.3f}", p.x, p.y);
}

/// Runs frames until `done` holds or `seconds` have passed; whether it holds.
bool WaitUntil(ScriptRunner& r, float seconds, const std::function<bool()>& done) {
    const int frames = int(seconds * 60);
    for (int i = 0; i < frames && !done(); ++i)
        r.Frames(1);
    return done();
}

/// Starts the ads as a run with a player does (answering the consent question when it is asked) and waits
/// for a rewarded video.
Result ReadyVideo(ScriptRunner& r) {
    AdsController* ads = AdsController::Instance();
    if (!ads) return ScriptRunner::Fail("the scene has no ads front end");
    ads->RequestConsent();
    r.Frames(1);
    if (auto* consent = r.GetEngine().GetScene().FindObjectOfType<GDPRPopup>();
        consent && consent->IsShown()) {
        // The player reads the question once the popup has opened, and agrees.
        eng::Ref<GDPRPopup> popup(consent);
        r.Seconds(POPUP_OPEN_TIME);
        Result agreed = Play(r, "tap " + consent->GetGameObject().Path() + "/Panel/TabConsent/Agree");
        if (!Ok(agreed)) return agreed;
        if (!WaitUntil(r, POPUP_OPEN_TIME, [&] { return !popup || !popup->IsShown(); }))
            return ScriptRunner::Fail("the consent popup did not take the answer");
    }
    eng::Ref<AdsController> held(ads);
    if (!WaitUntil(r, AD_WAIT, [&] { return !held || held->IsRewardedAdReady(); }) || !held)
        return ScriptRunner::Fail("no rewarded video became ready");
    return ScriptRunner::Ok();
}

/// Watches the rewarded video on screen to its end and waits until its reward has reached the game (not
/// for the closing moment after it).
Result WatchVideo(ScriptRunner& r) {
    r.Frames(1); // a video asked for on the last frame is drawn on this one
    auto* overlay = r.GetEngine().GetScene().FindObjectOfType<AdsOverlay>();
    AdsController* ads = AdsController::Instance();
    if (!overlay || !ads || !overlay->Showing()) return ScriptRunner::Fail("no full-screen ad is shown");
    eng::Ref<AdsOverlay> held(overlay);
    eng::Ref<AdsController> heldAds(ads);
    const int closedBefore = ads->FullscreenAdsClosed();
    overlay->RunOut();
    if (!WaitUntil(r, AD_WAIT,
                   [&] {
                       return !held || !heldAds ||
                              (!held->Showing() && heldAds->FullscreenAdsClosed() != closedBefore);
                   }) ||
        !held || !heldAds)
        return ScriptRunner::Fail("the full-screen ad did not close");
    return ScriptRunner::Ok();
}

/// The room's hint steps that show now.
std::vector<eng::Ref<Hint>> VisibleHints() {
    std::vector<eng::Ref<Hint>> out;
    HintsManager* manager = HintsManager::Find();
    HintsController* controller = manager ? manager->GetHintsController() : nullptr;
    if (!controller) return out;
    for (const eng::Ref<Hint>& h : controller->_hints)
        if (h && h->Visible()) out.push_back(h);
    return out;
}

template <class T> std::vector<T*> InHint(const Hint& hint) {
    std::vector<T*> found;
    hint.GetGameObject().GetComponentsInChildren<T>(found, true);
    return found;
}

/// World point of an object's place in its parent's space.
eng::Vec3 InParent(const eng::Transform& t, eng::Vec3 local) {
    eng::Vec2 p = t.Parent() ? t.Parent()->TransformPoint(local.XY()) : local.XY();
    return {p.x, p.y, 0};
}

/// Types the code the keypad waits for on its keys, as a player types the code the hint points out in the
/// room once its tap has brought the keypad up.
Result TypeCode(ScriptRunner& r, const eng::Ref<KeyboardController>& keypad) {
    r.Seconds(KEYPAD_OPEN_TIME);
    if (!keypad) return ScriptRunner::Fail("the code keypad is gone");
    std::vector<KeyboardButton*> keys;
    keypad->GetGameObject().GetComponentsInChildren<KeyboardButton>(keys, true);
    std::vector<std::string> paths;
    for (char c : keypad->validPassword) {
        auto key = std::find_if(keys.begin(), keys.end(),
                                [c](const KeyboardButton* k) { return k->character == std::string(1, c); });
        if (key == keys.end()) return ScriptRunner::Fail(fmt::format("the code keypad has no key '{}'", c));
        paths.push_back((*key)->GetGameObject().Path());
    }
    for (const std::string& path : paths) {
        Result tapped = Play(r, "tap " + path);
        if (!Ok(tapped)) return tapped;
    }
    return ScriptRunner::Ok();
}

/// Taps every mask of the hint, in tree order; a hint without masks is tapped at its pointer. A tap that
/// brings up the code keypad goes on to type the code.
Result Tap(ScriptRunner& r, const Hint& hint, const HintTweener* pointer) {
    eng::Ref<KeyboardController> keypad(r.GetEngine().GetScene().FindObjectOfType<KeyboardController>());
    const bool keypadShown = keypad && keypad->Visible();
    std::vector<HintMask*> masks = InHint<HintMask>(hint);
    if (masks.empty()) {
        if (!pointer) return ScriptRunner::Fail("the hint has neither masks nor a pointer to tap");
        Result tapped = Play(r, "tap " + Point(pointer->GetTransform().Position()));
        if (!Ok(tapped)) return tapped;
    }
    for (HintMask* mask : masks) {
        Result tapped = Play(r, "tap " + mask->GetGameObject().Path());
        if (!Ok(tapped)) return tapped;
    }
    if (keypad && !keypadShown && keypad->Visible()) return TypeCode(r, keypad);
    return ScriptRunner::Ok();
}

/// Holds the first mask (else the pointer) for as long as the pointer's press lasts.
Result Hold(ScriptRunner& r, const Hint& hint, const HintTweener& pointer) {
    std::vector<HintMask*> masks = InHint<HintMask>(hint);
    std::string at =
        masks.empty() ? Point(pointer.GetTransform().Position()) : masks.front()->GetGameObject().Path();
    return Play(r, fmt::format("hold {} {}", at, pointer._holdDuration));
}

/// Drags from the pointer's slide start to its end, at the pointer's pace.
Result Drag(ScriptRunner& r, const HintTweener& pointer) {
    const eng::Transform& t = pointer.GetTransform();
    const float over = std::max(MIN_DRAG_TIME, pointer._moveDuration);
    return Play(r, fmt::format("drag {} to {} over {}", Point(InParent(t, pointer.StartPosition())),
                               Point(InParent(t, pointer.EndPosition())), over));
}

/// Tilts the phone the pointer's way until the hint hides itself, then lets go.
Result Tilt(ScriptRunner& r, const eng::Ref<Hint>& hint, const HintTweener& pointer) {
    const float x = pointer._enableTiltLeft ? -TILT_X : TILT_X;
    if (r.hooks.tilt) r.hooks.tilt(eng::Vec3{x, TILT_Y, 0});
    WaitUntil(r, DONE_WAIT, [&] { return !hint || !hint->Visible(); });
    if (r.hooks.tilt) r.hooks.tilt(std::nullopt);
    r.Frames(1);
    return ScriptRunner::Ok();
}

/// Selects the item the pointer shows in its cell and taps the place it points at for its use.
Result UseItem(ScriptRunner& r, const HintInventory& pointer) {
    const Entity* item = pointer._entityTransform.Get();
    if (!item) return ScriptRunner::Fail("the hint's item is gone");
    return Play(r, fmt::format("use {} on {}", item->GetGameObject().Path(), Point(pointer.UsePosition())));
}

/// The gesture the shown hint points at.
Result Perform(ScriptRunner& r, const eng::Ref<Hint>& hint) {
    if (std::vector<HintInventory*> items = InHint<HintInventory>(*hint); !items.empty())
        return UseItem(r, *items.front());
    std::vector<HintTweener*> pointers = InHint<HintTweener>(*hint);
    const HintTweener* pointer = pointers.empty() ? nullptr : pointers.front();
    if (pointer && pointer->_enableMoveTween) return Drag(r, *pointer);
    if (pointer && pointer->_enableHold) return Hold(r, *hint, *pointer);
    if (pointer && (pointer->_enableTiltLeft || pointer->_enableTiltRight)) return Tilt(r, hint, *pointer);
    return Tap(r, *hint, pointer);
}

Result AskForHint(ScriptRunner& r) {
    Result video = ReadyVideo(r);
    if (!Ok(video)) return video;
    auto* screen = r.GetEngine().GetScene().FindObjectOfType<InventoryScreen>();
    if (!screen) return ScriptRunner::Fail("the scene has no in-room screen");
    // A player waits for the room to settle before asking; the room offers a step once one fits.
    WaitUntil(r, HINT_WAIT, [] {
        HintsManager* m = HintsManager::Find();
        return m && m->HasHint();
    });
    const std::vector<eng::Ref<Hint>> before = VisibleHints();
    Result pressed = Play(r, "tap " + screen->GetGameObject().Path() + "/TopBar/Hint");
    if (!Ok(pressed)) return pressed;
    HintsManager* manager = HintsManager::Find();
    if (!manager || !manager->GetHintsController())
        return ScriptRunner::Fail("the room has no hint layer: the hint button opened the no-help popup");
    Result watched = WatchVideo(r);
    if (!Ok(watched)) return ScriptRunner::Fail("no hint to show now (" + watched.message + ")");
    r.Frames(1);
    eng::Ref<Hint> shown;
    for (const eng::Ref<Hint>& h : VisibleHints())
        if (std::find(before.begin(), before.end(), h) == before.end()) shown = h;
    if (!shown) return ScriptRunner::Fail("the watched video showed no hint");
    const std::string name = shown->GetGameObject().Name();
    // The closed video takes taps for a moment; a step that is done meanwhile (the room moved on by itself)
    // needs no gesture.
    eng::Ref<AdsOverlay> overlay(r.GetEngine().GetScene().FindObjectOfType<AdsOverlay>());
    WaitUntil(r, POPUP_OPEN_TIME, [&] { return !overlay || !overlay->Closing(); });
    if (shown && shown->Visible()) {
        Result done = Perform(r, shown);
        if (!Ok(done)) return ScriptRunner::Fail("hint '" + name + "': " + done.message);
    }
    if (!WaitUntil(r, DONE_WAIT, [&] { return !shown || !shown->Visible(); }))
        return ScriptRunner::Fail("hint '" + name + "' still shows after its gesture: its step was not done");
    // What the step set off (a door sliding, a view travelling) plays until the room offers its next step.
    WaitUntil(r, SETTLE_WAIT, [] {
        HintsManager* m = HintsManager::Find();
        return m && m->HasHint();
    });
    return ScriptRunner::Ok();
}

} // namespace

void RegisterHintVerbs(ScriptRunner& runner) {
    runner.AddVerb("hint", 0, 0, "hint",
                   [](ScriptRunner& r, const std::vector<std::string>&) { return AskForHint(r); });
}

} // namespace vr
