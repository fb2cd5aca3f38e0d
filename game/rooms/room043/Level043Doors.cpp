/*
 * Breaks the latch when it is tapped with the right item selected. The lookup runs from
 * GameManager through the inventory and the selected cell to its entity, and a gap anywhere along
 * it ends the tap with nothing changed. On a match the latch takes no more taps, its view animator
 * is triggered and the item is used. Opening the exit is left to Level043Scrap.
 */
#include "game/rooms/room043/Level043Doors.h"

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

void Level043Doors::Register(eng::Registry& r) {
    r.Add<Level043Doors>("Level043Doors")
        .Field("screwEntity", &Level043Doors::screwEntity)
        .Field("screwViewAnimator", &Level043Doors::screwViewAnimator)
        .Field("unlockSound", &Level043Doors::unlockSound);
}

void Level043Doors::Start() {
    if (eng::GameObject* gm = GetScene().Find("GameManager")) _gameManager = gm->GetComponent<GameManager>();
    _audioManager = GetScene().FindObjectOfType<AudioManager>();
}

void Level043Doors::OnPointerClick(eng::PointerEventData&) {
    // The latch breaks once.
    if (_broken) return;
    InventoryController* inventory = _gameManager ? _gameManager->GetInventoryController() : nullptr;
    Cell* cell = inventory ? inventory->FindSelectedCell() : nullptr;
    Entity* item = cell ? cell->GetEntity() : nullptr;
    // The null test matters: with nothing selected and screwEntity unset, both sides would be null
    // and compare equal.
    if (!item || item != screwEntity.Get()) return;
    _broken = true;
    if (auto* collider = GetComponent<eng::Collider2D>()) collider->SetEnabled(false);
    if (screwViewAnimator) screwViewAnimator->SetTrigger("Break");
    item->Use();
    cell->Clean();
    if (_audioManager) _audioManager->PlaySound(unlockSound, UNLOCK_SOUND_DELAY);
}

} // namespace vr
