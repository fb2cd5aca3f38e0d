/*
 * Lets the player drag a puzzle part and snaps it when it is dropped near its place. The pointer
 * handlers turn screen points into world points and hand them to BeginDragAt, DragTo and EndDrag,
 * which rely on _held being set by the first. Dragging works in world space, but the target is in
 * the board's local space, so it stays right wherever the board is.
 */
#include "game/rooms/room027/Level027PicturePart.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Shortcuts.h"
#include "game/audio/AudioManager.h"
#include "game/interaction/ScreenToWorld.h"
#include "game/rooms/room027/Level027MiniGame.h"

#include <cmath>

namespace vr {

void Level027PicturePart::Register(eng::Registry& r) {
    r.Add<Level027PicturePart>("Level027PicturePart")
        .Field("targetPosition", &Level027PicturePart::targetPosition)
        .Field("touchPosition", &Level027PicturePart::touchPosition)
        .Field("initialPosition", &Level027PicturePart::initialPosition)
        .Field("dragPosition", &Level027PicturePart::dragPosition)
        .Field("onDragSound", &Level027PicturePart::onDragSound)
        .Field("successSound", &Level027PicturePart::successSound)
        .Field("audioManager", &Level027PicturePart::audioManager)
        .Field("defaultZ", &Level027PicturePart::defaultZ)
        .Field("controller", &Level027PicturePart::controller)
        .Method("BakeTargetPosition", &Level027PicturePart::BakeTargetPosition);
}

void Level027PicturePart::Start() {
    dragPosition = {};
    // The world depth at the start replaces any value loaded for the field; EndDrag bases the
    // dropped part's depth on it.
    defaultZ = GetTransform().Position().z;
    if (!audioManager) audioManager = AudioManager::Instance();
}

void Level027PicturePart::OnBeginDrag(eng::PointerEventData& e) {
    BeginDragAt(ScreenToWorld(e.position));
}

void Level027PicturePart::OnDrag(eng::PointerEventData& e) {
    DragTo(ScreenToWorld(e.position));
}

void Level027PicturePart::OnEndDrag(eng::PointerEventData&) {
    EndDrag();
}

bool Level027PicturePart::Locked() const {
    // A solved board takes no more drags, also from a finger that was already on a part.
    return controller && controller->IsSolved();
}

void Level027PicturePart::BeginDragAt(eng::Vec3 world) {
    if (Locked()) return;
    _held = true;
    const eng::Vec3 at = GetTransform().Position();
    // Finger and part are both stored so that the part keeps its offset instead of jumping to the
    // finger.
    touchPosition = {world.x, world.y};
    initialPosition = {at.x, at.y};
    eng::tw::Scale(GetTransform(), eng::Vec3{HELD_SCALE, HELD_SCALE, REST_SCALE}, SCALE_TIME);
    if (audioManager) audioManager->PlaySound(onDragSound);
}

void Level027PicturePart::DragTo(eng::Vec3 world) {
    if (!_held || Locked()) return;
    // A part at (1, 0) grabbed at (1.2, 0.5) goes to (2, 1) when the finger reaches (2.2, 1.5).
    dragPosition = {initialPosition.x + (world.x - touchPosition.x),
                    initialPosition.y + (world.y - touchPosition.y), HELD_Z};
    GetTransform().SetPosition(dragPosition);
}

void Level027PicturePart::EndDrag() {
    // A drag refused by BeginDragAt still ends here, and must not move the part or play a sound.
    if (!_held) return;
    _held = false;
    eng::Transform& t = GetTransform();
    const eng::Vec3 at = t.Position();
    t.SetPosition({at.x, at.y, defaultZ + 0.00001f});
    // If the board was solved during the drag, the part is only put down and shrunk, with no snap.
    if (!Locked() && IsPlaced()) {
        MoveToTarget(-SNAP_DISTANCE);
        if (auto* collider = GetComponent<eng::Collider2D>()) collider->SetEnabled(false);
        // After the snap, so the board sees this part in place; on the last part this solves the
        // puzzle.
        if (controller) controller->CheckPuzzle();
        if (audioManager) audioManager->PlaySound(successSound);
    }
    eng::tw::Scale(t, REST_SCALE, SCALE_TIME);
}

bool Level027PicturePart::IsPlaced() const {
    const eng::Vec3 local = GetTransform().LocalPosition();
    // A straight-line distance, so the snap zone is a circle: offsets of 0.03 and 0.04 count as
    // 0.05. Depth is ignored, and a part exactly at the limit is not placed.
    return std::hypot(local.x - targetPosition.x, local.y - targetPosition.y) < SNAP_DISTANCE;
}

// Takes the part's present place as its target, so it must be called while the part lies where it
// belongs in the picture.
void Level027PicturePart::BakeTargetPosition() {
    const eng::Vec3 local = GetTransform().LocalPosition();
    targetPosition = {local.x, local.y};
}

void Level027PicturePart::MoveToTarget(float localZ) {
    GetTransform().SetLocalPosition({targetPosition.x, targetPosition.y, localZ});
}

} // namespace vr
