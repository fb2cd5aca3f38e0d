/*
 * Lets the player drag the plank within bounds and decides on release whether it falls or returns
 * to its hooks. The pointer handlers turn screen points into world points and hand them to
 * BeginDragAt, DragTo and EndDrag. Two origins are kept apart: defaultPosition, taken once in
 * Start, is the place on the hooks, while initialPosition is where the current drag began. A fall
 * ends in OnDropComplete, which opens the room.
 */
#include "game/rooms/room009/Level009Plank.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/Shortcuts.h"
#include "game/audio/AudioManager.h"
#include "game/interaction/ScreenToWorld.h"
#include "game/shell/room/LevelController.h"

#include <algorithm>

namespace vr {

void Level009Plank::Register(eng::Registry& r) {
    r.Add<Level009Plank>("Level009Plank")
        .Field("leftBounce", &Level009Plank::leftBounce)
        .Field("rightBounce", &Level009Plank::rightBounce)
        .Field("topBounce", &Level009Plank::topBounce)
        .Field("controller", &Level009Plank::controller)
        .Field("dragSound", &Level009Plank::dragSound)
        .Field("hitSound", &Level009Plank::hitSound)
        .Method("OnDropComplete", &Level009Plank::OnDropComplete);
}

void Level009Plank::Start() {
    defaultPosition = GetTransform().Position();
    audioManager = GetScene().FindObjectOfType<AudioManager>();
    // The callback goes through a Ref tested at the time of the call, not a bare this, because the
    // tween ends well after this line has run.
    eng::Ref<Level009Plank> self(this);
    onDropComplete = [self] {
        if (self) self->OnDropComplete();
    };
}

void Level009Plank::OnBeginDrag(eng::PointerEventData& e) {
    BeginDragAt(ScreenToWorld(e.position));
}

void Level009Plank::OnDrag(eng::PointerEventData& e) {
    DragTo(ScreenToWorld(e.position));
}

void Level009Plank::OnEndDrag(eng::PointerEventData&) {
    EndDrag();
}

void Level009Plank::BeginDragAt(eng::Vec3 world) {
    // Caught while swinging back, the plank stays in the hand instead of being pulled on by the swing.
    eng::tw::Kill(&GetTransform());
    // DragTo adds the finger's movement since this point to initialPosition, so the plank keeps
    // its offset from the finger and does not jump to it.
    touchPosition = world;
    initialPosition = GetTransform().Position();
    if (audioManager) audioManager->PlaySound(dragSound);
}

void Level009Plank::DragTo(eng::Vec3 world) {
    float x = std::clamp(initialPosition.x + (world.x - touchPosition.x), leftBounce, rightBounce);
    float y = initialPosition.y + (world.y - touchPosition.y);
    // The plank cannot go below the height where this drag began: from y = 2 with topBounce = 3, a
    // finger 4 up gives 3 and a finger 1 down gives 2.
    y = std::max(initialPosition.y, std::min(y, topBounce));
    targetPosition = {x, y, initialPosition.z};
    GetTransform().SetPosition(targetPosition);
}

void Level009Plank::EndDrag() {
    const eng::Vec3 at = GetTransform().Position();
    // The distance is a straight line, so both directions count together: 0.5 aside and 0.5 up
    // make about 0.71, enough to fall, while either alone swings back.
    if ((at - defaultPosition).Length() <= DROP_DISTANCE) {
        eng::tw::Move(GetTransform(), defaultPosition, MOVE_TIME);
        // It swings back crooked, the end it was pushed towards lower.
        if ((at - defaultPosition).Length() > 0.05f)
            eng::tw::Rotate(GetTransform(), at.x < defaultPosition.x ? LOOSE_ANGLE : -LOOSE_ANGLE, MOVE_TIME);
        return;
    }
    // From here the fall is final: the plank levels out as it drops, and its collider goes off and
    // is not turned on again by this class.
    eng::tw::Rotate(GetTransform(), 0, MOVE_TIME);
    if (auto* collider = GetComponent<eng::Collider2D>()) collider->SetEnabled(false);
    // The tween's lambda carries its own copy, so the landing does not read this component's
    // field.
    std::function<void()> landed = onDropComplete;
    eng::tw::Move(GetTransform(), eng::Vec3{defaultPosition.x, DROP_Y, DROP_Z}, MOVE_TIME)
        .OnComplete([landed] {
            if (landed) landed();
        });
}

void Level009Plank::OnDropComplete() {
    if (controller) controller->OpenRoom();
    if (audioManager) audioManager->PlaySound(hitSound);
}

} // namespace vr
