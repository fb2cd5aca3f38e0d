/*
 * Turns a tap with the right item selected into a swing and a sound, and passes the gong's symbol
 * on. Tap and Solve both go through Hit, which only animates and rings; LockLevel, EnterPassword
 * and UnlockLevel are separate calls, registered by name. Two fields are easy to mix up:
 * controller is the room's LevelController, while levelController is the Level025Controller that
 * keeps the order.
 */
#include "game/rooms/room025/Level025Gong.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "game/audio/AudioManager.h"
#include "game/interaction/Cell.h"
#include "game/interaction/Entity.h"
#include "game/interaction/InventoryController.h"
#include "game/rooms/room025/Level025Controller.h"
#include "game/shell/GameManager.h"
#include "game/shell/room/LevelController.h"

namespace vr {

void Level025Gong::Register(eng::Registry& r) {
    r.Add<Level025Gong>("Level025Gong")
        .Field("requiredEntity", &Level025Gong::requiredEntity)
        .Field("controller", &Level025Gong::controller)
        .Field("passwordChar", &Level025Gong::passwordChar)
        .Field("levelController", &Level025Gong::levelController)
        .Field("gongSound", &Level025Gong::gongSound)
        .Method("Hit", &Level025Gong::Hit)
        .Method("LockLevel", &Level025Gong::LockLevel)
        .Method("UnlockLevel", &Level025Gong::UnlockLevel)
        .Method("EnterPassword", &Level025Gong::EnterPassword);
}

void Level025Gong::Start() {
    if (eng::GameObject* gm = GetScene().Find("GameManager")) gameManager = gm->GetComponent<GameManager>();
    audioManager = GetScene().FindObjectOfType<AudioManager>();
}

void Level025Gong::OnPointerClick(eng::PointerEventData&) {
    // Once the order has been struck the gongs fall silent.
    if (levelController && levelController->IsSolved()) return;
    InventoryController* inventory = gameManager ? gameManager->GetInventoryController() : nullptr;
    Cell* cell = inventory ? inventory->FindSelectedCell() : nullptr;
    // Without the requiredEntity test, an unset field would match a cell whose entity is null.
    if (!cell || !requiredEntity || cell->GetEntity() != requiredEntity.Get()) return;
    // The mallet stays in the bar for the next gong.
    Hit();
}

// Checks neither the selected item nor the solved state, so the controller's routine can strike
// gongs without the mallet.
void Level025Gong::Hit() {
    if (auto* animator = GetComponent<eng::Animator>()) animator->SetTrigger("Hit");
    if (audioManager) audioManager->PlaySound(gongSound);
}

// Needs an UnlockLevel afterwards, because nothing else in this class lifts the lock.
void Level025Gong::LockLevel() {
    if (controller) controller->Lock();
}

void Level025Gong::UnlockLevel() {
    if (controller) controller->Unlock();
}

void Level025Gong::EnterPassword() {
    if (levelController) levelController->EnterPassword(passwordChar);
}

} // namespace vr
