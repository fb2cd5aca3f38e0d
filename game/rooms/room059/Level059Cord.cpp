/*
 * Turns a vertical drag into a pull that can count once. The three drag handlers only convert the
 * finger's position to world height and pass it to BeginPullAt, PullTo and EndPull, which must
 * come in that order: PullTo and EndPull do nothing unless _holding is set. Heights are measured
 * from _restY, taken in Start.
 */
#include "game/rooms/room059/Level059Cord.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Shortcuts.h"
#include "game/audio/AudioManager.h"
#include "game/interaction/ScreenToWorld.h"

#include <algorithm>

namespace vr {

void Level059Cord::Register(eng::Registry& r) {
    r.Add<Level059Cord>("Level059Cord")
        .Field("pullLength", &Level059Cord::pullLength)
        .Field("pullDistance", &Level059Cord::pullDistance)
        .Field("returnTime", &Level059Cord::returnTime)
        .Field("onPulled", &Level059Cord::onPulled)
        .Field("pullSound", &Level059Cord::pullSound);
}

void Level059Cord::Start() {
    _restY = GetTransform().Position().y;
}

void Level059Cord::OnBeginDrag(eng::PointerEventData& e) {
    BeginPullAt(ScreenToWorld(e.position).y);
}

void Level059Cord::OnDrag(eng::PointerEventData& e) {
    PullTo(ScreenToWorld(e.position).y);
}

void Level059Cord::OnEndDrag(eng::PointerEventData&) {
    EndPull();
}

void Level059Cord::BeginPullAt(float y) {
    if (_pulled) return;
    // Caught while springing back, the handle stays in the hand instead of being pulled on by the spring.
    eng::tw::Kill(&GetTransform());
    _holding = true;
    _grabY = y;
    // Keeping both the finger's and the handle's starting heights lets the handle move by the
    // finger's travel instead of jumping to the finger.
    _startY = GetTransform().Position().y;
}

void Level059Cord::PullTo(float y) {
    if (!_holding) return;
    eng::Vec3 p = GetTransform().Position();
    // With rest at 2.0, a grab at 2.1 and the finger now at 1.5, the handle goes to 2.0 - 0.6 =
    // 1.4, within the limits 1.2 and 2.0. The clamp needs pullLength not to be negative.
    p.y = std::clamp(_startY + (y - _grabY), _restY - pullLength, _restY);
    GetTransform().SetPosition(p);
}

void Level059Cord::EndPull() {
    if (!_holding) return;
    _holding = false;
    eng::Vec3 rest = GetTransform().Position();
    // Judged before rest.y is overwritten with the resting height. A drop of 0.6 passes the
    // default 0.55, one of 0.5 does not.
    const bool counts = _restY - rest.y >= pullDistance;
    rest.y = _restY;
    eng::tw::Move(GetTransform(), rest, returnTime).SetEase(eng::Ease::OutBack);
    if (!counts) return;
    _pulled = true;
    if (auto* collider = GetComponent<eng::Collider2D>()) collider->SetEnabled(false);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(pullSound);
    onPulled.Invoke();
}

} // namespace vr
