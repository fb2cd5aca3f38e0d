/*
 * Lets a click use up the right inventory item once, then leaves the rest to the animation.
 * Clean() checks the selected cell and starts the "Open" trigger; OpenDoors() is registered by
 * name so that the animation can call it later to open the room.
 */
#include "game/rooms/room005/Level005Lock.h"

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

void Level005Lock::Register(eng::Registry& r) {
    r.Add<Level005Lock>("Level005Lock")
        .Field("targetEntity", &Level005Lock::targetEntity)
        .Field("controller", &Level005Lock::controller)
        .Field("openLockSound", &Level005Lock::openLockSound)
        .Method("OpenDoors", &Level005Lock::OpenDoors);
}

void Level005Lock::Start() {
    if (eng::GameObject* gm = GetScene().Find("GameManager")) {
        gameManager = gm->GetComponent<GameManager>();
        audioManager = gm->GetComponent<AudioManager>();
    }
    // Covers both a scene with no "GameManager" object and one whose object carries no
    // AudioManager.
    if (!audioManager) audioManager = GetScene().FindObjectOfType<AudioManager>();
}

void Level005Lock::OnPointerClick(eng::PointerEventData&) {
    Clean();
}

void Level005Lock::Clean() {
    if (done) return;
    InventoryController* inventory = gameManager ? gameManager->GetInventoryController() : nullptr;
    Cell* cell = inventory ? inventory->FindSelectedCell() : nullptr;
    // The item is matched by identity, and a missing cell or unset target ends the tap with
    // nothing changed.
    if (!cell || !targetEntity || cell->GetEntity() != targetEntity.Get()) return;
    // Set before the effects, so that later calls return at the top and the trigger, sound and
    // cell clearing happen once.
    done = true;
    if (auto* collider = GetComponent<eng::Collider2D>()) collider->SetEnabled(false);
    if (auto* animator = GetComponent<eng::Animator>()) animator->SetTrigger("Open");
    if (audioManager) audioManager->PlaySound(openLockSound);
    cell->Clean();
}

void Level005Lock::OpenDoors() {
    if (controller) controller->OpenRoom();
}

} // namespace vr
