/*
 * Takes two items in a fixed order, the detonator and then the TNT, and records when both are in
 * place. A tap runs UseItem, which compares the selected cell's entity with the next one wanted,
 * sets the matching flag and fires its animator. `readyToExplode` is set by the second step, and
 * both flags are cleared in Start.
 */
#include "game/rooms/room018/Level018Lock.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "game/audio/AudioManager.h"
#include "game/interaction/Cell.h"
#include "game/interaction/Entity.h"
#include "game/interaction/InventoryController.h"
#include "game/shell/GameManager.h"

namespace vr {

void Level018Lock::Register(eng::Registry& r) {
    r.Add<Level018Lock>("Level018Lock")
        .Field("detonator", &Level018Lock::detonator)
        .Field("tnt", &Level018Lock::tnt)
        .Field("detonatorAnimator", &Level018Lock::detonatorAnimator)
        .Field("tntAnimator", &Level018Lock::tntAnimator)
        .Field("windSound", &Level018Lock::windSound)
        .Method("UseItem", &Level018Lock::UseItem);
}

void Level018Lock::Start() {
    detonatorPlaced = false;
    readyToExplode = false;
    if (eng::GameObject* gm = GetScene().Find("GameManager")) gameManager = gm->GetComponent<GameManager>();
    audioManager = GetScene().FindObjectOfType<AudioManager>();
}

void Level018Lock::OnPointerClick(eng::PointerEventData&) {
    UseItem();
}

void Level018Lock::UseItem() {
    InventoryController* inventory = gameManager ? gameManager->GetInventoryController() : nullptr;
    Cell* cell = inventory ? inventory->FindSelectedCell() : nullptr;
    const Entity* item = cell ? cell->GetEntity() : nullptr;
    if (!item) return;
    // The flags make the order strict: TNT offered first matches neither branch, and neither does
    // a repeat of an item already placed.
    if (!detonatorPlaced && item == detonator.Get()) {
        detonatorPlaced = true;
        if (detonatorAnimator) detonatorAnimator->SetTrigger("Place");
    } else if (detonatorPlaced && !readyToExplode && item == tnt.Get()) {
        readyToExplode = true;
        if (tntAnimator) tntAnimator->SetTrigger("Place");
    } else {
        // A refused item stays in its cell and makes no sound; the shared steps below are for
        // accepted ones.
        return;
    }
    cell->Clean();
    if (audioManager) audioManager->PlaySound(windSound);
}

} // namespace vr
