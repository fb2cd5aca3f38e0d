/*
 * Bridges the cable gap with the selected item. PlaceWire checks the selected cell against
 * requiredEntity, triggers the animation, cleans the cell, sets placed and plays the sound.
 * Level015TapOnWire reads placed directly, so the joins become tapeable at once, without waiting
 * for the animation to end.
 */
#include "game/rooms/room015/Level015Wire.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/physics/Collider2D.h"
#include "game/audio/AudioManager.h"
#include "game/interaction/Cell.h"
#include "game/interaction/Entity.h"
#include "game/interaction/InventoryController.h"
#include "game/shell/GameManager.h"

namespace vr {

void Level015Wire::Register(eng::Registry& r) {
    r.Add<Level015Wire>("Level015Wire")
        .Field("requiredEntity", &Level015Wire::requiredEntity)
        .Field("wireAnimator", &Level015Wire::wireAnimator)
        .Field("gameManager", &Level015Wire::gameManager)
        .Field("placed", &Level015Wire::placed)
        .Field("placeSound", &Level015Wire::placeSound)
        .Field("audioManager", &Level015Wire::audioManager);
}

void Level015Wire::Start() {
    if (!gameManager) gameManager = GameManager::Instance();
    if (!audioManager) audioManager = GetScene().FindObjectOfType<AudioManager>();
}

void Level015Wire::OnPointerClick(eng::PointerEventData&) {
    PlaceWire();
}

void Level015Wire::PlaceWire() {
    // The flag is also a registered field, so a room's data can start with the wire in place; this
    // check then leaves the inventory alone.
    if (placed) return;
    InventoryController* inventory = gameManager ? gameManager->GetInventoryController() : nullptr;
    Cell* cell = inventory ? inventory->FindSelectedCell() : nullptr;
    if (!cell || !requiredEntity || cell->GetEntity() != requiredEntity.Get()) return;
    if (wireAnimator) wireAnimator->SetTrigger("Place");
    cell->Clean();
    placed = true;
    if (audioManager) audioManager->PlaySound(placeSound);
    // With the collider off, the filled gap no longer takes part in hit tests on this object.
    if (auto* collider = GetComponent<eng::Collider2D>()) collider->SetEnabled(false);
}

} // namespace vr
