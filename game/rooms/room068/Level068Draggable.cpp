/*
 * Ties a body to the finger with a distance joint and turns the finger's last movement into an
 * impulse. Grab enables the joint, DragTo moves its far end and now and then samples the finger's
 * position, and Throw measures from that sample to the release point. `_held` links the three:
 * without a successful Grab, the later drag and release events do nothing.
 */
#include "game/rooms/room068/Level068Draggable.h"

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/interaction/ScreenToWorld.h"

namespace vr {

void Level068Draggable::Register(eng::Registry& r) {
    r.Add<Level068Draggable>("Level068Draggable")
        .Field("joint", &Level068Draggable::joint)
        .Field("previousPosition", &Level068Draggable::previousPosition)
        .Field("timeFromLast", &Level068Draggable::timeFromLast)
        .Field("throwImpulse", &Level068Draggable::throwImpulse);
}

void Level068Draggable::Start() {
    _rigidbody = GetComponent<eng::Rigidbody2D>();
    if (joint) joint->SetEnabled(false);
}

eng::Rigidbody2D* Level068Draggable::Body() {
    // Looks the body up again if the reference is empty, for instance when a call arrives before
    // Start has filled it.
    if (!_rigidbody) _rigidbody = GetComponent<eng::Rigidbody2D>();
    return _rigidbody.Get();
}

float Level068Draggable::Now() const {
    return float(eng::Engine::Get().GetClock().Time());
}

void Level068Draggable::OnPointerDown(eng::PointerEventData& e) {
    Grab(e.position);
}

void Level068Draggable::OnPointerUp(eng::PointerEventData& e) {
    Throw(e.position);
}

void Level068Draggable::OnBeginDrag(eng::PointerEventData& e) {
    DragTo(e.position);
}

void Level068Draggable::OnDrag(eng::PointerEventData& e) {
    DragTo(e.position);
}

void Level068Draggable::Grab(eng::Vec2 screen) {
    eng::Rigidbody2D* body = Body();
    // A body that is not dynamic cannot be grabbed, so `_held` stays false for the whole gesture.
    if (!joint || !body || !body->IsDynamic()) return;
    eng::Vec3 world = ScreenToWorld(screen);
    // A release without any drag must throw nowhere, not from a stale point of an earlier throw.
    previousPosition = screen;
    timeFromLast = Now();
    // Held by the point the finger took (the object does not turn).
    eng::Vec3 at = GetTransform().Position();
    // The anchor is an offset from the object's position: a finger at (2.5, 1) on an object at (2,
    // 1) gives (0.5, 0).
    joint->anchor = {world.x - at.x, world.y - at.y};
    joint->connectedAnchor = {world.x, world.y};
    joint->SetEnabled(true);
    body->WakeUp();
    _held = true;
}

void Level068Draggable::DragTo(eng::Vec2 screen) {
    if (!_held || !joint) return;
    eng::Vec3 world = ScreenToWorld(screen);
    joint->connectedAnchor = {world.x, world.y};
    // The sample is replaced only once it is at least 0.1 seconds old, so the throw follows a
    // recent stretch of movement instead of the tiny step between two events.
    if (Now() - timeFromLast >= SAMPLE_INTERVAL) {
        previousPosition = screen;
        timeFromLast = Now();
    }
}

void Level068Draggable::Throw(eng::Vec2 screen) {
    if (!_held) return;
    // Released before the impulse, so the joint does not hold the body back.
    Drop();
    eng::Rigidbody2D* body = Body();
    if (!body) return;
    eng::Vec3 from = ScreenToWorld(previousPosition);
    eng::Vec3 to = ScreenToWorld(screen);
    eng::Vec2 direction{to.x - from.x, to.y - from.y};
    float length = direction.Length();
    // A finger that went nowhere throws nothing (and divides by nothing).
    if (!(length > 0.01f)) return;
    // Dividing by the length makes the strength independent of the distance: a way of (0, 2) with
    // `throwImpulse` 4 gives (0, 4).
    body->AddForce(direction * (throwImpulse / length), eng::ForceMode::Impulse);
}

void Level068Draggable::Drop() {
    _held = false;
    if (joint) joint->SetEnabled(false);
}

} // namespace vr
