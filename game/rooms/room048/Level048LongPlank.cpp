/*
 * Slides a plank along a sloped line under the finger and, once it is near its left limit, lets a
 * selected saw be used on it. The state runs one way: draggable, then readyToDestroy, then _sawn.
 * BeginDragAt records the finger and plank positions that DragTo measures from, so it has to come
 * first in a slide.
 */
#include "game/rooms/room048/Level048LongPlank.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/physics/Collider2D.h"
#include "game/audio/AudioManager.h"
#include "game/interaction/Cell.h"
#include "game/interaction/Entity.h"
#include "game/interaction/InventoryController.h"
#include "game/interaction/ScreenToWorld.h"
#include "game/shell/GameManager.h"

namespace vr {

void Level048LongPlank::Register(eng::Registry& r) {
    r.Add<Level048LongPlank>("Level048LongPlank")
        .Field("leftBounce", &Level048LongPlank::leftBounce)
        .Field("rightBounce", &Level048LongPlank::rightBounce)
        .Field("onDragSound", &Level048LongPlank::onDragSound)
        .Field("readyToDestroy", &Level048LongPlank::readyToDestroy)
        .Field("sawEntity", &Level048LongPlank::sawEntity)
        .Field("sawViewAnimator", &Level048LongPlank::sawViewAnimator)
        .Field("onReady", &Level048LongPlank::onReady)
        .Method("Saw", &Level048LongPlank::Saw);
}

void Level048LongPlank::Start() {
    audioManager = GetScene().FindObjectOfType<AudioManager>();
}

void Level048LongPlank::OnBeginDrag(eng::PointerEventData& e) {
    BeginDragAt(ScreenToWorld(e.position));
}

void Level048LongPlank::OnDrag(eng::PointerEventData& e) {
    DragTo(ScreenToWorld(e.position));
}

void Level048LongPlank::OnPointerClick(eng::PointerEventData& e) {
    // The release that ends a slide is not a tap: the saw goes to work only on a tap of its own.
    if (e.dragging) return;
    Saw();
}

void Level048LongPlank::BeginDragAt(eng::Vec3 world) {
    if (readyToDestroy) return;
    touchPosition = world;
    initialPosition = GetTransform().Position();
    if (audioManager) audioManager->PlaySound(onDragSound);
}

void Level048LongPlank::DragTo(eng::Vec3 world) {
    if (readyToDestroy) return;
    // Follows the finger's travel rather than its position, so the plank does not jump when
    // grabbed off centre: plank at 6, grabbed at 7, finger now at 5 gives 6 + (5 - 7) = 4.
    float x = initialPosition.x + (world.x - touchPosition.x);
    if (x > leftBounce && x < rightBounce) {
        // The finger's height is ignored; y comes from the slope, which rises 0.1 for each unit to
        // the left: x = 5.5 gives 0.55, x = 3.5 gives 0.75.
        targetPosition = {x, SlopeY(x), initialPosition.z};
        GetTransform().SetPosition(targetPosition);
    }
    // Tests the x asked for, whether or not the plank was moved to it: with leftBounce 2, an x
    // under 3 locks the plank. The guard at the top then keeps later drags from running onReady
    // again.
    if (x < leftBounce + 1) {
        readyToDestroy = true;
        onReady.Invoke();
    }
}

void Level048LongPlank::Saw() {
    if (!readyToDestroy || _sawn) return;
    GameManager* game = GameManager::Instance();
    InventoryController* inventory = game ? game->GetInventoryController() : nullptr;
    Cell* cell = inventory ? inventory->FindSelectedCell() : nullptr;
    if (!cell || !sawEntity || cell->GetEntity() != sawEntity.Get()) return;
    _sawn = true;
    // Starts the sawing animation only; the plank is split later, in Level048Saw::DestroyPlank.
    if (sawViewAnimator) sawViewAnimator->SetTrigger("Destroy");
    if (auto* collider = GetComponent<eng::Collider2D>()) collider->SetEnabled(false);
    cell->Clean();
}

} // namespace vr
