/*
 * Lets the player drag the jug vertically and decides on release whether it falls. The drag
 * handlers convert the pointer to world space and pass it to BeginDragAt, DragTo and EndDrag,
 * while Update shrinks the shadow with the distance from the shelf. A release beyond DROP_DISTANCE
 * starts a tween whose end runs OnDropComplete. From then on _dropped refuses further drags, and
 * _broken marks the landing as done.
 */
#include "game/rooms/room012/Level012Jugful.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Shortcuts.h"
#include "game/audio/AudioManager.h"
#include "game/interaction/ScreenToWorld.h"
#include "game/shell/Events.h"

#include <algorithm>

namespace vr {

void Level012Jugful::Register(eng::Registry& r) {
    r.Add<Level012Jugful>("Level012Jugful")
        .Field("downBounce", &Level012Jugful::downBounce)
        .Field("topBounce", &Level012Jugful::topBounce)
        .Field("breakSound", &Level012Jugful::breakSound)
        .Field("brokenJugful", &Level012Jugful::brokenJugful)
        .Field("key", &Level012Jugful::key)
        .Field("shadowTransform", &Level012Jugful::shadowTransform)
        .Method("OnDropComplete", &Level012Jugful::OnDropComplete);
}

void Level012Jugful::Start() {
    defaultPosition = GetTransform().Position();
    audioManager = GetScene().FindObjectOfType<AudioManager>();
    eng::Ref<Level012Jugful> self(this);
    onDropComplete = [self] {
        if (self) self->OnDropComplete();
    };
}

void Level012Jugful::Update() {
    if (!shadowTransform || _broken) return;
    // At 2 units from the shelf the scale is 1 - 0.125 * 2 = 0.75; from 8 units on, the clamp
    // holds it at 0 instead of letting it turn negative.
    float s = std::max(0.0f, 1 - SHADOW_SHRINK * (GetTransform().Position() - defaultPosition).Length());
    if (s == _shadowScale) return;
    _shadowScale = s;
    shadowTransform->SetLocalScale({s, s, 1});
}

void Level012Jugful::OnBeginDrag(eng::PointerEventData& e) {
    BeginDragAt(ScreenToWorld(e.position));
}

void Level012Jugful::OnDrag(eng::PointerEventData& e) {
    DragTo(ScreenToWorld(e.position));
}

void Level012Jugful::OnEndDrag(eng::PointerEventData&) {
    EndDrag();
}

void Level012Jugful::BeginDragAt(eng::Vec3 world) {
    if (_dropped) return;
    // Caught while springing back, the jug stays in the hand instead of being pulled on by the spring.
    eng::tw::Kill(&GetTransform());
    touchPosition = world;
    initialPosition = GetTransform().Position();
}

void Level012Jugful::DragTo(eng::Vec3 world) {
    if (_dropped) return;
    // Adding the finger's travel keeps the grip: a jug at y 5 grabbed at 5.2 goes to 4 when the
    // finger reaches 4.2.
    float y = initialPosition.y + (world.y - touchPosition.y);
    // A position outside the limits is ignored, not clamped, so the jug stays at the last height
    // accepted.
    if (y <= downBounce || y >= topBounce) return;
    targetPosition = {initialPosition.x, y, initialPosition.z};
    GetTransform().SetPosition(targetPosition);
}

void Level012Jugful::EndDrag() {
    if (_dropped) return;
    // Measured from the shelf, not from where this drag began, so a jug caught while springing
    // back is judged alike. Exactly 2.8 still springs back.
    if ((GetTransform().Position() - defaultPosition).Length() <= DROP_DISTANCE) {
        eng::tw::Move(GetTransform(), defaultPosition, MOVE_TIME);
        return;
    }
    _dropped = true;
    if (auto* collider = GetComponent<eng::Collider2D>()) collider->SetEnabled(false);
    std::function<void()> landed = onDropComplete;
    eng::tw::Move(GetTransform(), eng::Vec3{defaultPosition.x, DROP_Y, DROP_Z}, MOVE_TIME)
        .OnComplete([landed] {
            if (landed) landed();
        });
}

void Level012Jugful::OnDropComplete() {
    // Also registered by name, so it can be reached other than through the tween; a repeat must
    // not replay the crash.
    if (_broken) return;
    _broken = true;
    if (shadowTransform) shadowTransform->GetGameObject().SetActive(false);
    if (brokenJugful) brokenJugful->SetActive(true);
    if (key) key->SetActive(true);
    GetGameObject().SetActive(false);
    if (audioManager) audioManager->PlaySound(breakSound);
    Publish(ShakeSceneEvent(0));
}

} // namespace vr
