/*
 * Moves the droid under a finger or by autopilot and decides what a trigger contact means. Screen
 * positions become world points, the droid follows them by offset, and a contact on the way ends
 * in ReachGoal or Respawn. InPlay gates dragging and contacts alike: it is false after the goal,
 * during the flight home and while the collider is missing or off. Start finds the collider and
 * records the place to return to, so it has to come before the first drag. The autopilot only
 * moves the droid; the same contacts decide how its run ends.
 */
#include "game/rooms/room042/Level042Droid.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/coro/Waits.h"
#include "engine/data/Registry.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Shortcuts.h"
#include "game/audio/AudioManager.h"
#include "game/interaction/ScreenToWorld.h"
#include "game/rooms/room042/Level042Dron.h"
#include "game/shell/room/LevelController.h"

#include <cmath>

namespace vr {

namespace {
void Level042Play(const std::shared_ptr<eng::AudioClip>& clip) {
    if (AudioManager* sounds = AudioManager::Instance()) sounds->PlaySound(clip);
}
} // namespace

void Level042Droid::Register(eng::Registry& r) {
    r.Add<Level042Droid>("Level042Droid")
        .Field("initialPosition", &Level042Droid::initialPosition)
        .Field("touchPosition", &Level042Droid::touchPosition)
        .Field("targetPosition", &Level042Droid::targetPosition)
        .Field("respawnPosition", &Level042Droid::respawnPosition)
        .Field("collider", &Level042Droid::collider)
        .Field("onPositionRespawned", &Level042Droid::onPositionRespawned)
        .Field("greenLight", &Level042Droid::greenLight)
        .Field("elevatorCollider", &Level042Droid::elevatorCollider)
        .Field("levelController", &Level042Droid::levelController)
        .Field("drons", &Level042Droid::drons)
        .Field("errorSound", &Level042Droid::errorSound)
        .Field("successSound", &Level042Droid::successSound)
        .Field("dragSound", &Level042Droid::dragSound)
        .Field("dronTransform", &Level042Droid::dronTransform)
        .Method("OnPositionRespawned", &Level042Droid::OnPositionRespawned)
        .Method("RunAutopilot", &Level042Droid::RunAutopilot);
}

void Level042Droid::Start() {
    respawnPosition = GetTransform().Position();
    collider = GetComponent<eng::Collider2D>();
    eng::Ref<Level042Droid> self(this);
    onPositionRespawned.AddListener([self] {
        if (self) self->OnPositionRespawned();
    });
}

bool Level042Droid::InPlay() const {
    return !_reached && !_respawning && collider && collider->Enabled();
}

void Level042Droid::OnBeginDrag(eng::PointerEventData& e) {
    BeginDragAt(ScreenToWorld(e.position));
}

void Level042Droid::OnDrag(eng::PointerEventData& e) {
    DragTo(ScreenToWorld(e.position));
}

void Level042Droid::OnEndDrag(eng::PointerEventData&) {
    EndDrag();
}

void Level042Droid::BeginDragAt(eng::Vec3 world) {
    if (!InPlay()) return;
    _dragging = true;
    Level042Play(dragSound);
    // Both anchors stay fixed for the whole drag. DragTo measures from them, so the droid does not
    // jump to centre itself under the finger.
    touchPosition = world;
    initialPosition = GetTransform().Position();
}

void Level042Droid::DragTo(eng::Vec3 world) {
    // A ray that catches the droid ends the drag: the finger must take hold of it again at its start.
    if (!_dragging || !InPlay()) return;
    // Grabbed at x 2 with the droid at x 5, a finger now at x 3.5 puts the droid at 5 + (3.5 - 2)
    // = 6.5. The z is kept from the start of the drag, whatever z the world point has.
    targetPosition = {initialPosition.x + (world.x - touchPosition.x),
                      initialPosition.y + (world.y - touchPosition.y), initialPosition.z};
    GetTransform().SetPosition(targetPosition);
}

void Level042Droid::EndDrag() {
    _dragging = false;
}

bool Level042Droid::IsRay(const eng::GameObject& object) const {
    for (const eng::Ref<Level042Dron>& dron : drons) {
        if (!dron || !dron->ray) continue;
        const eng::Transform& ray = dron->ray->GetTransform();
        // Objects below the ray in the hierarchy count as well, so a collider on a child of the
        // ray also catches the droid.
        if (&object.GetTransform() == &ray || object.GetTransform().IsChildOf(&ray)) return true;
    }
    return false;
}

void Level042Droid::OnTriggerEnter2D(eng::Collider2D& other) {
    // Once one contact has been acted on, InPlay is false, so touching two rays at once starts a
    // single flight home and a caught droid cannot reach the goal on its way.
    if (!InPlay()) return;
    const eng::GameObject& object = other.GetGameObject();
    if (greenLight &&
        (&object == greenLight.Get() || object.GetTransform().IsChildOf(&greenLight->GetTransform())))
        ReachGoal();
    else if (IsRay(object))
        Respawn();
    // Anything else the droid passes over (the room's own areas, a hint's mask) is no obstacle.
}

void Level042Droid::ReachGoal() {
    _reached = true;
    _dragging = false;
    // The scale jumps to 2 and then springs back to 1 within a second; the jump comes first to
    // give the elastic ease something to settle from.
    GetTransform().SetLocalScale({SUCCESS_SCALE, SUCCESS_SCALE, 1});
    eng::tw::Scale(GetTransform(), eng::Vec3{1, 1, 1}, SUCCESS_SECONDS).SetEase(eng::Ease::OutElastic);
    if (collider) collider->SetEnabled(false);
    if (elevatorCollider) elevatorCollider->SetEnabled(true);
    if (levelController) levelController->OpenRoom();
    for (const eng::Ref<Level042Dron>& dron : drons)
        if (dron && dron->ray) dron->ray->SetActive(false);
    Level042Play(successSound);
}

void Level042Droid::Respawn() {
    _respawning = true;
    _dragging = false;
    if (collider) collider->SetEnabled(false);
    Level042Play(errorSound);
    // Stops an autopilot move still under way, which would pull against the flight home. It must
    // come before the new Move, or it would end that one too.
    eng::tw::Kill(&GetTransform());
    eng::Ref<Level042Droid> self(this);
    // The droid is back in play only when this tween completes: the invoked list holds the
    // listener added in Start, which calls OnPositionRespawned.
    eng::tw::Move(GetTransform(), respawnPosition, RESPAWN_SECONDS).OnComplete([self] {
        if (self) self->onPositionRespawned.Invoke();
    });
}

void Level042Droid::OnPositionRespawned() {
    // This method is also registered by name, so a call may come after the goal; the collider then
    // stays off.
    if (_reached) return;
    _respawning = false;
    if (collider) collider->SetEnabled(true);
}

float Level042Droid::DronAngle() const {
    // Without a drone transform the angle reads 0, below the 290 the autopilot waits for, so it
    // makes no move.
    return dronTransform ? eng::Angle360(dronTransform->LocalRotation()) : 0;
}

void Level042Droid::RunAutopilot() {
    // One sequence at a time: the flag drops again when the sequence ends.
    if (_autopilot || _reached) return;
    _autopilot = true;
    StartRoutine(AutopilotSequence());
}

eng::Routine Level042Droid::AutopilotSequence() {
    // The elevator collider is the finish signal, since ReachGoal switches it on; without one the
    // loop ends at once.
    while (elevatorCollider && !elevatorCollider->Enabled()) {
        // The watched ray has swept past the path once its drone stands at 290° or more; a droid on its
        // way home after a catch waits for that run to end first.
        eng::WaitAwaiter clear = eng::WaitUntil([this] {
            // At 289° the wait goes on; at 300° it ends, provided the droid is in play. An open
            // exit ends it at any angle, so the routine does not hang when a finger brings the
            // droid home first.
            return !elevatorCollider || elevatorCollider->Enabled() ||
                   (DronAngle() >= AUTOPILOT_ANGLE && InPlay());
        });
        co_await clear;
        // Tells the two reasons for waking apart: with the exit already open there is nothing left
        // to steer.
        if (!elevatorCollider || elevatorCollider->Enabled()) break;
        // Breaks the finger's hold, as DragTo would otherwise keep setting the position against
        // the tween.
        _dragging = false;
        eng::tw::LocalMove(GetTransform(), AUTOPILOT_TARGET, AUTOPILOT_MOVE_SECONDS);
        // The 2 second pause outlasts the 1 second move, so the next round cannot start a move on
        // top of this one. A droid caught on the way gets another try.
        eng::WaitAwaiter pause = eng::WaitSeconds(AUTOPILOT_PAUSE_SECONDS);
        co_await pause;
    }
    _autopilot = false;
}

} // namespace vr
