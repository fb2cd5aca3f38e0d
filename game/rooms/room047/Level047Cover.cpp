/*
 * Lets a hatch be dragged sideways and opens it for good once its x reaches OPEN_X. OnBeginDrag
 * notes where finger and hatch start, OnDrag moves the hatch by the finger's travel, and Open
 * frees the pump and key colliders and lowers the water.
 */
#include "game/rooms/room047/Level047Cover.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Shortcuts.h"
#include "game/audio/AudioManager.h"
#include "game/interaction/ScreenToWorld.h"

namespace vr {

void Level047Cover::Register(eng::Registry& r) {
    r.Add<Level047Cover>("Level047Cover")
        .Field("leftBounce", &Level047Cover::leftBounce)
        .Field("rightBounce", &Level047Cover::rightBounce)
        .Field("onDragSound", &Level047Cover::onDragSound)
        .Field("waterSound", &Level047Cover::waterSound)
        .Field("water", &Level047Cover::water)
        .Field("pumpCollider", &Level047Cover::pumpCollider)
        .Field("keyCollider", &Level047Cover::keyCollider);
}

void Level047Cover::Start() {
    audioManager = GetScene().FindObjectOfType<AudioManager>();
}

void Level047Cover::OnBeginDrag(eng::PointerEventData& e) {
    // Cleared before the checks, so a refused drag cannot go on with the start points of an
    // earlier one.
    _dragging = false;
    if (_opened) return;
    // Under water the hatch takes no finger: its tap area comes on with the drained pipe.
    if (auto* own = GetComponent<eng::Collider2D>(); own && !own->Enabled()) return;
    _dragging = true;
    touchPosition = ScreenToWorld(e.position);
    initialPosition = GetTransform().Position();
    if (audioManager && onDragSound) audioManager->PlaySound(onDragSound);
}

void Level047Cover::OnDrag(eng::PointerEventData& e) {
    if (!_dragging || _opened) return;
    // The finger's travel is added to the start position, so the hatch does not jump to the
    // finger. With the hatch at -0.2, a drag from 0.1 to 0.5 gives x = 0.2.
    float x = initialPosition.x + (ScreenToWorld(e.position).x - touchPosition.x);
    targetPosition = {x, initialPosition.y, initialPosition.z};
    // A position on or past a bound is dropped, not clamped, and the hatch stays where it last
    // was. For a drag to reach OPEN_X, rightBounce has to be greater than 0.5.
    if (leftBounce < x && x < rightBounce) GetTransform().SetPosition(targetPosition);
    if (GetTransform().Position().x >= OPEN_X) Open();
}

void Level047Cover::Open() {
    _opened = true;
    _dragging = false;
    if (auto* own = GetComponent<eng::Collider2D>()) own->SetEnabled(false);
    if (pumpCollider) pumpCollider->SetEnabled(true);
    if (keyCollider) keyCollider->SetEnabled(true);
    if (water)
        eng::tw::LocalMoveY(water->GetTransform(), WATER_Y, WATER_SECONDS).SetEase(eng::Ease::InOutExpo);
    if (audioManager) audioManager->PlaySound(waterSound);
}

} // namespace vr
