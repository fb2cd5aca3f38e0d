/*
 * Moves a cog with the finger and settles which shaft it ends up on. The link is kept on both
 * sides, currentShaft here and the cog held by the shaft, so a change has to update the two
 * together. BeginDragAt raises _dragging, which DragTo and EndDrag need; a refused or cancelled
 * drag therefore leaves them nothing to do. The field finds the shaft under a drop and checks the
 * puzzle after a placement.
 */
#include "game/rooms/room049/Level049Cog.h"

#include "engine/audio/AudioClip.h"
#include "engine/data/Registry.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/audio/AudioManager.h"
#include "game/interaction/ScreenToWorld.h"
#include "game/rooms/room049/Level049Field.h"
#include "game/rooms/room049/Level049Shaft.h"

namespace vr {

void Level049Cog::Register(eng::Registry& r) {
    r.Add<Level049Cog>("Level049Cog")
        .Field("field", &Level049Cog::field)
        .Field("size", &Level049Cog::size)
        .Field("currentShaft", &Level049Cog::currentShaft)
        .Field("initialPosition", &Level049Cog::initialPosition)
        .Field("touchPosition", &Level049Cog::touchPosition)
        .Field("targetPosition", &Level049Cog::targetPosition)
        .Field("dragSound", &Level049Cog::dragSound)
        .Field("placeSound", &Level049Cog::placeSound);
}

void Level049Cog::Start() {
    // Kept apart from initialPosition, which changes with each drag; Level049Field's solver sends
    // spare cogs back here.
    _startPosition = GetTransform().Position();
}

void Level049Cog::OnBeginDrag(eng::PointerEventData& e) {
    BeginDragAt(e.position);
}

void Level049Cog::OnDrag(eng::PointerEventData& e) {
    DragTo(e.position);
}

void Level049Cog::OnEndDrag(eng::PointerEventData&) {
    EndDrag();
}

void Level049Cog::BeginDragAt(eng::Vec2 screen) {
    // A solved or self-solving board is the board's own business.
    if (field && field->IsLocked()) return;
    _dragging = true;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(dragSound);
    touchPosition = ScreenToWorld(screen);
    initialPosition = GetTransform().Position();
    SetLifted(true);
}

void Level049Cog::DragTo(eng::Vec2 screen) {
    if (!_dragging) return;
    eng::Vec3 touch = ScreenToWorld(screen);
    // Keeps the grab offset: a cog at x 1.5 grabbed at 2 follows a finger at 5 to 1.5 + (5 - 2) =
    // 4.5.
    targetPosition = {initialPosition.x + (touch.x - touchPosition.x),
                      initialPosition.y + (touch.y - touchPosition.y), -1};
    GetTransform().SetPosition(targetPosition);
}

void Level049Cog::EndDrag() {
    if (!_dragging) return;
    _dragging = false;
    SetLifted(false);
    Level049Shaft* shaft = field ? field->FindShaftForCog(GetTransform()) : nullptr;
    if (!shaft) {
        // The drag left currentShaft and the shaft's own cog untouched, so putting the position
        // back is enough to undo it.
        GetTransform().SetPosition(initialPosition);
        return;
    }
    Level049Cog* other = shaft->GetCog();
    Level049Shaft* old = currentShaft.Get();
    if (other && other != this) {
        // A cog from the tray is not let onto a taken shaft; a cog from another shaft swaps with the one
        // there.
        if (!old) return;
        // First half of the swap: the other cog gets the old shaft's position, link and slot.
        // PlaceOn below then gives the new shaft to this cog.
        other->GetTransform().SetPosition(old->GetTransform().Position());
        other->currentShaft = old;
        old->SetCog(other);
    } else if (old && old != shaft) {
        // Without this the old shaft would still claim the cog after it moved to a free one. A
        // drop back on its own shaft skips this and just snaps into place.
        old->SetCog(nullptr);
    }
    PlaceOn(*shaft);
    // Comes after the links are final, since the check asks the shafts about their cogs. A solved
    // board calls CancelDrag on this cog too, which changes nothing as the drag has already ended.
    if (field) field->CheckPuzzle();
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(placeSound);
}

void Level049Cog::CancelDrag() {
    _dragging = false;
    SetLifted(false);
}

void Level049Cog::SetTappable(bool tappable) {
    if (auto* collider = GetComponent<eng::Collider2D>()) collider->SetEnabled(tappable);
}

void Level049Cog::PlaceOn(Level049Shaft& shaft) {
    GetTransform().SetPosition(shaft.GetTransform().Position());
    currentShaft = &shaft;
    shaft.SetCog(this);
    // A cog of the right size takes the shaft's preset angle; another size keeps the angle it has.
    if (size == shaft.requiredSize) GetTransform().SetRotation(shaft.validSizeCogRotation);
}

void Level049Cog::SetLifted(bool lifted) {
    // The order is changed by a difference, so a repeat must be ignored: from 5, lifting gives 105
    // and lowering 5 again, but a second lowering would give -95.
    if (_lifted == lifted) return;
    _lifted = lifted;
    if (auto* sprite = GetComponent<eng::SpriteRenderer>())
        sprite->SetSortingOrder(sprite->SortingOrder() + (lifted ? DRAG_SORTING_LIFT : -DRAG_SORTING_LIFT));
}

} // namespace vr
