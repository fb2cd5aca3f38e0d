/*
 * Sells one cup for the right item. UseCoin checks the selected cell, marks the machine paid,
 * starts the coin animation and schedules the cup's drop; when the drop ends, the callback built
 * in Start leads to OnCoffeePlaced, which makes the cup usable. With a delay of 2 seconds and a
 * drop of 1, that is about 3 seconds after the coin goes in.
 */
#include "game/rooms/room026/Level026CoffeeMachine.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Shortcuts.h"
#include "game/audio/AudioManager.h"
#include "game/interaction/Cell.h"
#include "game/interaction/Entity.h"
#include "game/interaction/InventoryController.h"
#include "game/shell/GameManager.h"

namespace vr {

void Level026CoffeeMachine::Register(eng::Registry& r) {
    r.Add<Level026CoffeeMachine>("Level026CoffeeMachine")
        .Field("coffee", &Level026CoffeeMachine::coffee)
        .Field("requiredEntity", &Level026CoffeeMachine::requiredEntity)
        .Field("gameManager", &Level026CoffeeMachine::gameManager)
        .Field("makeCoffeeSound", &Level026CoffeeMachine::makeCoffeeSound)
        .Field("audioManager", &Level026CoffeeMachine::audioManager)
        .Field("coinsAnimator", &Level026CoffeeMachine::coinsAnimator)
        .Method("UseCoin", &Level026CoffeeMachine::UseCoin)
        .Method("OnCoffeePlaced", &Level026CoffeeMachine::OnCoffeePlaced);
}

void Level026CoffeeMachine::Start() {
    if (!gameManager)
        if (eng::GameObject* gm = GetScene().Find("GameManager"))
            gameManager = gm->GetComponent<GameManager>();
    if (!audioManager) audioManager = GetScene().FindObjectOfType<AudioManager>();
    // The callback holds a Ref and tests it when called, not a bare this, because the drop may end
    // after the machine is gone.
    eng::Ref<Level026CoffeeMachine> self(this);
    onCoffeePlaced = [self] {
        if (self) self->OnCoffeePlaced();
    };
}

void Level026CoffeeMachine::OnPointerClick(eng::PointerEventData&) {
    UseCoin();
}

void Level026CoffeeMachine::UseCoin() {
    if (_paid) return;
    InventoryController* inventory = gameManager ? gameManager->GetInventoryController() : nullptr;
    Cell* cell = inventory ? inventory->FindSelectedCell() : nullptr;
    if (!cell || !requiredEntity || cell->GetEntity() != requiredEntity.Get()) return;
    _paid = true;
    if (coinsAnimator) coinsAnimator->SetTrigger("Insert");
    if (coffee) {
        // Copied so that the tween's callback carries its own function and does not reach into the
        // machine for it.
        std::function<void()> placed = onCoffeePlaced;
        eng::tw::LocalMoveY(coffee->GetTransform(), SERVED_Y, SERVE_SECONDS)
            .SetDelay(SERVE_DELAY)
            .SetEase(eng::Ease::OutElastic)
            .OnComplete([placed] {
                // Empty if UseCoin ran before Start had built the callback.
                if (placed) placed();
            });
    }
    cell->Clean();
    // The same delay as the drop, so the sound starts as the cup begins to move.
    if (audioManager) audioManager->PlaySound(makeCoffeeSound, SERVE_DELAY);
}

void Level026CoffeeMachine::OnCoffeePlaced() {
    if (!coffee) return;
    // Done only after the tween, since the elastic ease swings the cup past its resting place
    // before it settles.
    if (auto* collider = coffee->GetComponent<eng::Collider2D>()) collider->SetEnabled(true);
    if (auto* item = coffee->GetComponent<Entity>()) item->SetEnabled(true);
}

} // namespace vr
