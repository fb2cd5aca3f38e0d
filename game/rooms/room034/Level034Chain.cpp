/*
 * Lets the player lower the elevator by dragging its chain, and opens the doors once it has
 * landed. A drag records where the pointer and the container started, and each move shifts the
 * container by the pointer's vertical travel. Releasing it near the bottom ends the dragging for
 * good and starts a short tween to the final height. The end of that tween invokes
 * onElevatorPlaced, whose listener, added in Start, reaches the room controller.
 */
#include "game/rooms/room034/Level034Chain.h"

#include "engine/audio/AudioClip.h"
#include "engine/data/Registry.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Shortcuts.h"
#include "game/audio/AudioManager.h"
#include "game/interaction/ScreenToWorld.h"
#include "game/shell/room/RoomController.h"

namespace vr {

void Level034Chain::Register(eng::Registry& r) {
    r.Add<Level034Chain>("Level034Chain")
        .Field("elevatorContainerTransform", &Level034Chain::elevatorContainerTransform)
        .Field("topBounce", &Level034Chain::topBounce)
        .Field("bottomBounce", &Level034Chain::bottomBounce)
        .Field("onElevatorPlaced", &Level034Chain::onElevatorPlaced)
        .Field("onDragSound", &Level034Chain::onDragSound)
        .Field("roomController", &Level034Chain::roomController)
        .Field("chainSound", &Level034Chain::chainSound)
        .Field("successSound", &Level034Chain::successSound)
        .Method("OnElevatorPlaced", &Level034Chain::OnElevatorPlaced);
}

void Level034Chain::Start() {
    eng::Ref<Level034Chain> self(this);
    onElevatorPlaced.AddListener([self] {
        if (self) self->OnElevatorPlaced();
    });
}

void Level034Chain::OnBeginDrag(eng::PointerEventData& e) {
    BeginDragAt(ScreenToWorld(e.position));
}

void Level034Chain::OnDrag(eng::PointerEventData& e) {
    DragTo(ScreenToWorld(e.position));
}

void Level034Chain::OnEndDrag(eng::PointerEventData&) {
    EndDrag();
}

void Level034Chain::BeginDragAt(eng::Vec3 world) {
    if (_placed || !elevatorContainerTransform) return;
    _dragging = true;
    touchPosition = world;
    initialPosition = elevatorContainerTransform->Position();
    if (AudioManager* sounds = AudioManager::Instance()) sounds->PlaySound(chainSound);
}

void Level034Chain::DragTo(eng::Vec3 world) {
    if (!_dragging || _placed) return;
    // Moves by the pointer's offset, so the container does not jump to the finger: from a start at
    // 3, a touch at 1 dragged to 0.5 gives 2.5.
    const float y = initialPosition.y + (world.y - touchPosition.y);
    // A height on or past a limit is dropped, not clamped, so the container stays at the last
    // accepted height.
    if (y <= bottomBounce || y >= topBounce) return;
    targetPosition = {initialPosition.x, y, initialPosition.z};
    elevatorContainerTransform->SetPosition(targetPosition);
}

void Level034Chain::EndDrag() {
    if (!_dragging || _placed) return;
    _dragging = false;
    // Being close is enough, because a drag never reaches bottomBounce exactly. Released higher
    // up, the container stays where it is and can be dragged again.
    if (elevatorContainerTransform->Position().y - bottomBounce >= PLACE_DISTANCE) return;
    // Set before the tween starts, so no new drag can move the container while it lands.
    _placed = true;
    if (auto* collider = GetComponent<eng::Collider2D>()) collider->SetEnabled(false);
    eng::Ref<Level034Chain> self(this);
    eng::tw::LocalMoveY(*elevatorContainerTransform, PLACED_LOCAL_Y, PLACE_TIME)
        .SetEase(eng::Ease::InExpo)
        .OnComplete([self] {
            if (self) self->onElevatorPlaced.Invoke();
        });
    if (AudioManager* sounds = AudioManager::Instance()) sounds->PlaySound(successSound);
}

void Level034Chain::OnElevatorPlaced() {
    // This method is also registered by name, so a call before the placing is ignored, and a
    // repeated one does not open the doors again.
    if (!_placed || _arrived) return;
    _arrived = true;
    if (roomController) roomController->SetDoorsOpened();
}

} // namespace vr
