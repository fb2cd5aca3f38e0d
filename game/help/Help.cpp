/*
 * Moves and animates the hand that shows the player where to tap or drag. Tap and Drag first end
 * the pointer's running tweens, then place the pointer and fire the animator trigger. Hide
 * switches off just the pointer object, and a delayed call kept in `_reveal` switches it on again.
 * The first Help to awake is the one other code reaches through Instance.
 */
#include "game/help/Help.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"
#include "engine/render/Camera.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Canvas.h"

namespace vr {

namespace {
eng::Ref<Help>& HelpSlot() {
    static eng::Ref<Help> instance;
    return instance;
}
} // namespace

void Help::Register(eng::Registry& r) {
    r.Add<Help>("Help")
        .Field("pointer", &Help::pointer)
        .Field("pointerAnimator", &Help::pointerAnimator)
        .Method("Hide", &Help::Hide);
}

Help* Help::Instance() {
    return HelpSlot().Get();
}

void Help::Awake() {
    if (!HelpSlot()) HelpSlot() = this;
}

void Help::OnDestroy() {
    if (HelpSlot().Get() == this) HelpSlot().Reset();
    // Ends a waiting reveal together with its owner.
    _reveal.Kill();
}

void Help::SetPosition(eng::Vec2 position) {
    if (auto* p = pointer.Get()) p->GetTransform().SetLocalPosition({position.x, position.y, 0});
}

void Help::SetAction(Action action) {
    auto* animator = pointerAnimator.Get();
    // Without an animator the gesture is skipped, but the hand is still placed and moved.
    if (!animator) return;
    switch (action) {
    case Action::Tap:
        animator->SetTrigger("Tap");
        break;
    case Action::Drag:
        animator->SetTrigger("Drag");
        break;
    }
}

void Help::StopMoves() {
    // Only the pointer's tweens: an item flying to the inventory or a door sliding must finish its move.
    if (auto* p = pointer.Get()) eng::tw::Kill(&p->GetTransform());
}

void Help::Tap(eng::Vec2 position) {
    StopMoves();
    SetPosition(position);
    SetAction(Action::Tap);
}

void Help::Drag(eng::Vec2 fromPosition, eng::Vec2 toPosition) {
    // An earlier endless slide must end first, or it would go on moving the pointer away from the
    // new start.
    StopMoves();
    SetAction(Action::Drag);
    SetPosition(fromPosition);
    auto* p = pointer.Get();
    if (!p) return;
    // One loop lasts 1.5 s: a 0.5 s pause at the start and a 1 s slide, repeated without end. The
    // transform is set as the target so that StopMoves can find the sequence and kill it.
    eng::Transform& t = p->GetTransform();
    // Each loop of the sequence rewinds the slide, so the hand jumps back to the start.
    eng::Sequence::Create()
        .AppendInterval(DRAG_PAUSE)
        .Append(eng::tw::LocalMove(t, eng::Vec3{toPosition.x, toPosition.y, 0}, DRAG_TIME))
        .SetLoops(-1)
        .SetTarget(&t);
}

eng::Vec2 Help::TipWorldPosition() const {
    auto* p = pointer.Get();
    if (!p) return {};
    eng::Vec3 at = p->GetTransform().Position();
    // Under a canvas the pointer's position is in screen pixels, so the main camera turns it into
    // a world point.
    if (p->GetComponentInParent<eng::Canvas>())
        if (eng::Camera* camera = eng::Camera::Main()) at = camera->ScreenToWorldPoint({at.x, at.y});
    return {at.x, at.y};
}

void Help::Hide(float seconds) {
    auto* p = pointer.Get();
    if (!p) return;
    p->SetActive(false);
    // Hide(5) followed one second later by Hide(2) shows the hand two seconds after the second
    // call, since the first reveal is gone.
    _reveal.Kill();
    // The callback holds a handle and checks it, because the pointer may be destroyed during the
    // wait.
    eng::Ref<eng::GameObject> shown(p);
    _reveal = eng::Tween::DelayedCall(seconds, [shown] {
                  if (auto* go = shown.Get()) go->SetActive(true);
              }).SetTarget(this);
}

} // namespace vr
