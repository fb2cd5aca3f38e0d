/*
 * Handles the one puzzle step at the fence, from the tap to the open exit. A tap with the cutters
 * selected marks the cutting as started, triggers the animation and cleans the inventory cell. The
 * two sounds and the opening are separate methods registered by name, so the tap itself neither
 * plays a sound nor opens the room. OpenRoom finishes the sequence through the level controller.
 */
#include "game/rooms/room032/Level032Fence.h"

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
#include "game/shell/room/LevelController.h"

namespace vr {

void Level032Fence::Register(eng::Registry& r) {
    r.Add<Level032Fence>("Level032Fence")
        .Field("cuttersEntity", &Level032Fence::cuttersEntity)
        .Field("fenceAnimator", &Level032Fence::fenceAnimator)
        .Field("controller", &Level032Fence::controller)
        .Field("cutSound", &Level032Fence::cutSound)
        .Field("fenceSound", &Level032Fence::fenceSound)
        .Method("PlayCutSound", &Level032Fence::PlayCutSound)
        .Method("PlayFenceSound", &Level032Fence::PlayFenceSound)
        .Method("OpenRoom", &Level032Fence::OpenRoom);
}

void Level032Fence::Start() {
    if (eng::GameObject* gm = GetScene().Find("GameManager")) _gameManager = gm->GetComponent<GameManager>();
    _audioManager = GetScene().FindObjectOfType<AudioManager>();
}

void Level032Fence::OnPointerClick(eng::PointerEventData&) {
    // One hole is enough: once the cutters have started, the fence ignores further taps.
    if (_cutting || (controller && (controller->isRoomOpened() || controller->IsOpening()))) return;
    InventoryController* inventory = _gameManager ? _gameManager->GetInventoryController() : nullptr;
    Cell* cell = inventory ? inventory->FindSelectedCell() : nullptr;
    // The test for an unset cuttersEntity matters: without it, a selected cell that holds nothing
    // would compare equal to the null reference and start the cutting.
    if (!cell || !cuttersEntity || cell->GetEntity() != cuttersEntity.Get()) return;
    // Never cleared here, so the cutters are accepted once.
    _cutting = true;
    if (fenceAnimator) fenceAnimator->SetTrigger("CutCircle");
    cell->Clean();
}

void Level032Fence::PlayCutSound() {
    if (_audioManager) _audioManager->PlaySound(cutSound);
}

void Level032Fence::PlayFenceSound() {
    if (_audioManager) _audioManager->PlaySound(fenceSound);
}

void Level032Fence::OpenRoom() {
    // The tap area goes first, even when the controller then turns out to be unset or already
    // opening.
    if (auto* collider = GetComponent<eng::Collider2D>()) collider->SetEnabled(false);
    if (!controller || controller->isRoomOpened() || controller->IsOpening()) return;
    controller->OpenRoom();
}

} // namespace vr
