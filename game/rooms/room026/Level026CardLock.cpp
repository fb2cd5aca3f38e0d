/*
 * Takes the key card from the inventory and opens the exit in two stages. UseCard checks the
 * selected item, uses it up and starts the card's animation; the exit stays shut until OnCardUsed
 * is called, which Level026CardView does from its OnLockOpened. The delay between swipe and
 * opening is therefore set by when that call comes, not by a timer here.
 */
#include "game/rooms/room026/Level026CardLock.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/tween/Shortcuts.h"
#include "game/audio/AudioManager.h"
#include "game/interaction/Cell.h"
#include "game/interaction/Entity.h"
#include "game/interaction/InventoryController.h"
#include "game/shell/GameManager.h"
#include "game/shell/room/LevelController.h"

namespace vr {

void Level026CardLock::Register(eng::Registry& r) {
    r.Add<Level026CardLock>("Level026CardLock")
        .Field("requiredEntity", &Level026CardLock::requiredEntity)
        .Field("gameManager", &Level026CardLock::gameManager)
        .Field("useSound", &Level026CardLock::useSound)
        .Field("audioManager", &Level026CardLock::audioManager)
        .Field("cardViewAnimator", &Level026CardLock::cardViewAnimator)
        .Field("hitman", &Level026CardLock::hitman)
        .Field("controller", &Level026CardLock::controller)
        .Method("UseCard", &Level026CardLock::UseCard)
        .Method("OnCardUsed", &Level026CardLock::OnCardUsed);
}

void Level026CardLock::Start() {
    if (!gameManager)
        if (eng::GameObject* gm = GetScene().Find("GameManager"))
            gameManager = gm->GetComponent<GameManager>();
    // A manager already set through the registered field is kept; the scene is searched only when
    // it is empty.
    if (!audioManager) audioManager = GetScene().FindObjectOfType<AudioManager>();
}

void Level026CardLock::OnPointerClick(eng::PointerEventData&) {
    UseCard();
}

void Level026CardLock::UseCard() {
    if (_cardInserted) return;
    InventoryController* inventory = gameManager ? gameManager->GetInventoryController() : nullptr;
    Cell* cell = inventory ? inventory->FindSelectedCell() : nullptr;
    if (!cell || !requiredEntity || cell->GetEntity() != requiredEntity.Get()) return;
    // Never reset, so the reader takes one card and later taps do nothing.
    _cardInserted = true;
    if (cardViewAnimator) cardViewAnimator->SetTrigger("Use");
    cell->Clean();
    if (audioManager) audioManager->PlaySound(useSound, USE_SOUND_DELAY);
}

void Level026CardLock::OnCardUsed() {
    // A second call while the leaves slide or after they have opened must not start the chair's
    // move or the opening again.
    if (!controller || controller->isRoomOpened() || controller->IsOpening()) return;
    // The move is in local space: the chair ends at x 2.2 relative to its parent, wherever it
    // started.
    if (hitman) eng::tw::LocalMoveX(hitman->GetTransform(), HITMAN_AWAY_X, HITMAN_AWAY_SECONDS);
    controller->OpenRoom();
}

} // namespace vr
