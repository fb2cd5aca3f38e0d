/*
 * Accepts one particular inventory item and then leaves the opening to the animation. The tap only
 * checks the selected cell, triggers "Open" and uses the item up; the clip's events later call the
 * two public handlers, which both end in Unlock. Two flags keep the stages apart: _accepted for
 * the item taken, _unlocked for the exit opened.
 */
#include "game/rooms/room058/Level058Lock.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"
#include "engine/physics/Collider2D.h"
#include "game/audio/AudioManager.h"
#include "game/interaction/Cell.h"
#include "game/interaction/Entity.h"
#include "game/interaction/InventoryController.h"
#include "game/shell/GameManager.h"
#include "game/shell/room/LevelController.h"

namespace vr {

void Level058Lock::Register(eng::Registry& r) {
    r.Add<Level058Lock>("Level058Lock")
        .Field("requiredEntity", &Level058Lock::requiredEntity)
        .Field("controller", &Level058Lock::controller)
        .Field("sound", &Level058Lock::sound)
        .Method("OnPlayUnlockSound", &Level058Lock::OnPlayUnlockSound)
        .Method("OnAnimationOpenComplete", &Level058Lock::OnAnimationOpenComplete);
}

void Level058Lock::OnPointerClick(eng::PointerEventData&) {
    if (_accepted) return;
    GameManager* game = GameManager::Instance();
    InventoryController* inventory = game ? game->GetInventoryController() : nullptr;
    Cell* cell = inventory ? inventory->FindSelectedCell() : nullptr;
    // The item must be the very entity set in requiredEntity, compared by pointer. With nothing
    // selected or another item selected, the tap ends here and the inventory stays as it was.
    if (!cell || !requiredEntity || cell->GetEntity() != requiredEntity.Get()) return;
    // Set at once, so a second tap during the clip neither triggers it again nor touches the
    // inventory.
    _accepted = true;
    if (auto* collider = GetComponent<eng::Collider2D>()) collider->SetEnabled(false);
    if (auto* animator = GetComponent<eng::Animator>()) animator->SetTrigger("Open");
    cell->Clean();
}

void Level058Lock::OnPlayUnlockSound() {
    Unlock();
}

void Level058Lock::OnAnimationOpenComplete() {
    Unlock();
}

void Level058Lock::Unlock() {
    // Both clip events lead here; only the first one unlocks, so the click sounds once and the exit opens
    // once.
    if (_unlocked) return;
    _unlocked = true;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(sound);
    if (controller) controller->OpenRoom();
}

} // namespace vr
