/*
 * Slides a gate sideways with the finger and decides at release whether it stays open or springs
 * back. The pointer handlers turn screen positions into world ones and hand them to BeginDragAt,
 * DragTo and EndDrag; the last two do nothing unless the first has started a drag. The tap area
 * goes off when a drag starts and comes back through OnReturnedOnPlace once the return tween has
 * ended.
 */
#include "game/rooms/room034/Level034Door.h"

#include "engine/audio/AudioClip.h"
#include "engine/data/Registry.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Shortcuts.h"
#include "game/audio/AudioManager.h"
#include "game/interaction/ScreenToWorld.h"

#include <cmath>

namespace vr {

void Level034Door::Register(eng::Registry& r) {
    r.Add<Level034Door>("Level034Door")
        .Field("leftBounce", &Level034Door::leftBounce)
        .Field("rightBounce", &Level034Door::rightBounce)
        .Field("locked", &Level034Door::locked)
        .Field("onReturnedOnPlace", &Level034Door::onReturnedOnPlace)
        .Field("onDragSound", &Level034Door::onDragSound)
        .Method("OnReturnedOnPlace", &Level034Door::OnReturnedOnPlace);
}

void Level034Door::Start() {
    eng::Ref<Level034Door> self(this);
    // EndDrag's tween reports only through this list, so without this listener a gate that sprang
    // back would keep its tap area off.
    onReturnedOnPlace.AddListener([self] {
        if (self) self->OnReturnedOnPlace();
    });
}

void Level034Door::OnBeginDrag(eng::PointerEventData& e) {
    BeginDragAt(ScreenToWorld(e.position));
}

void Level034Door::OnDrag(eng::PointerEventData& e) {
    DragTo(ScreenToWorld(e.position));
}

void Level034Door::OnEndDrag(eng::PointerEventData&) {
    EndDrag();
}

void Level034Door::SetTapArea(bool enabled) {
    if (auto* collider = GetComponent<eng::Collider2D>()) collider->SetEnabled(enabled);
}

void Level034Door::BeginDragAt(eng::Vec3 world) {
    if (_open || _dragging) return;
    _dragging = true;
    SetTapArea(false);
    touchPosition = world;
    initialPosition = GetTransform().Position();
    if (AudioManager* sounds = AudioManager::Instance()) sounds->PlaySound(onDragSound);
}

void Level034Door::DragTo(eng::Vec3 world) {
    if (!_dragging) return;
    // The grip offset is kept: a gate at x 2 gripped at 5 moves to 2.5 when the finger reaches
    // 5.5. A position on or past a limit is dropped, not clamped, so the gate stays at the last
    // accepted spot.
    const float x = initialPosition.x + (world.x - touchPosition.x);
    if (x <= leftBounce || x >= rightBounce) return;
    targetPosition = {x, initialPosition.y, initialPosition.z};
    GetTransform().SetPosition(targetPosition);
}

void Level034Door::EndDrag() {
    if (!_dragging) return;
    _dragging = false;
    const eng::Vec3 moved = GetTransform().Position() - initialPosition;
    // A release at exactly OPEN_DISTANCE still springs back. An opened gate returns here with its
    // tap area left off.
    if (std::hypot(moved.x, moved.y) > OPEN_DISTANCE) {
        _open = true;
        return;
    }
    eng::Ref<Level034Door> self(this);
    eng::tw::MoveX(GetTransform(), initialPosition.x, RETURN_TIME).OnComplete([self] {
        if (self) self->onReturnedOnPlace.Invoke();
    });
}

void Level034Door::OnReturnedOnPlace() {
    // A new hold can begin while the gate is still sliding back; its tap area must then stay off.
    if (!_open && !_dragging) SetTapArea(true);
}

} // namespace vr
