/*
 * Handles two taps on the same object, one to set the lever in and one to pull it. The first needs
 * the right item selected and starts the "PlaceLever" animation; PlaceLever(), called by name,
 * then sets `leverPlaced`, which lets the next tap pull the lever. OpenDoors(), also called by
 * name, passes the action on to the room's animator.
 */
#include "game/rooms/room007/Level007LeverHolder.h"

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
#include "game/shell/room/RoomController.h"

namespace vr {

void Level007LeverHolder::Register(eng::Registry& r) {
    r.Add<Level007LeverHolder>("Level007LeverHolder")
        .Field("requiredEntity", &Level007LeverHolder::requiredEntity)
        .Field("roomController", &Level007LeverHolder::roomController)
        .Field("leverPlaced", &Level007LeverHolder::leverPlaced)
        .Field("switchSound", &Level007LeverHolder::switchSound)
        .Method("Use", &Level007LeverHolder::Use)
        .Method("PlaceLever", &Level007LeverHolder::PlaceLever)
        .Method("OpenDoors", &Level007LeverHolder::OpenDoors);
}

void Level007LeverHolder::Start() {
    gameManager = GameManager::Instance();
    audioManager = GetScene().FindObjectOfType<AudioManager>();
}

void Level007LeverHolder::OnPointerClick(eng::PointerEventData&) {
    Use();
}

void Level007LeverHolder::Use() {
    auto* animator = GetComponent<eng::Animator>();
    InventoryController* inventory = gameManager ? gameManager->GetInventoryController() : nullptr;
    Cell* cell = inventory ? inventory->FindSelectedCell() : nullptr;
    // Placing needs the matching item in the selected cell. Pulling does not look at the
    // selection, so once the lever is in, a tap works with any item selected or none.
    if (cell && requiredEntity && cell->GetEntity() == requiredEntity.Get()) {
        if (animator) animator->SetTrigger("PlaceLever");
        cell->Clean();
    }
    // The tap that sets the lever in does not pull it: leverPlaced comes only at the end of that animation.
    if (!leverPlaced) return;
    // `leverPlaced` stays true after the pull, so switching off the collider is what stops further
    // clicks from triggering it again.
    if (auto* collider = GetComponent<eng::Collider2D>()) collider->SetEnabled(false);
    if (animator) animator->SetTrigger("Activate");
    if (audioManager) audioManager->PlaySound(switchSound);
}

void Level007LeverHolder::PlaceLever() {
    // Until this runs, taps made during the placing animation end at the check in Use() without
    // pulling the lever.
    leverPlaced = true;
}

void Level007LeverHolder::OpenDoors() {
    if (!roomController) return;
    // The doors are opened by a trigger on the room controller's own animator; if it has none,
    // nothing happens.
    if (auto* animator = roomController->GetComponent<eng::Animator>()) animator->SetTrigger("OpenDoors");
}

} // namespace vr
