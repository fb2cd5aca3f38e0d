/*
 * Takes the right item from the player and plays the guard's reaction in two steps. GiveDrink
 * checks the selected cell, uses the item up and sets off the "Drink" animation and its sounds.
 * The card does not appear there: it waits for ShowZ, a separate call registered by name.
 */
#include "game/rooms/room026/Level026Hitman.h"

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

void Level026Hitman::Register(eng::Registry& r) {
    r.Add<Level026Hitman>("Level026Hitman")
        .Field("z", &Level026Hitman::z)
        .Field("card", &Level026Hitman::card)
        .Field("requiredEntity", &Level026Hitman::requiredEntity)
        .Field("gameManager", &Level026Hitman::gameManager)
        .Field("drinkSound", &Level026Hitman::drinkSound)
        .Field("windSound", &Level026Hitman::windSound)
        .Field("audioManager", &Level026Hitman::audioManager)
        .Method("GiveDrink", &Level026Hitman::GiveDrink)
        .Method("ShowZ", &Level026Hitman::ShowZ);
}

void Level026Hitman::Start() {
    if (!gameManager)
        if (eng::GameObject* gm = GetScene().Find("GameManager"))
            gameManager = gm->GetComponent<GameManager>();
    if (!audioManager) audioManager = GetScene().FindObjectOfType<AudioManager>();
}

void Level026Hitman::OnPointerClick(eng::PointerEventData&) {
    GiveDrink();
}

void Level026Hitman::GiveDrink() {
    // He drinks once; the flag is never cleared, so further taps leave the inventory alone.
    if (_drunk) return;
    InventoryController* inventory = gameManager ? gameManager->GetInventoryController() : nullptr;
    Cell* cell = inventory ? inventory->FindSelectedCell() : nullptr;
    // The requiredEntity test keeps an unset field from matching a cell with a null entity.
    if (!cell || !requiredEntity || cell->GetEntity() != requiredEntity.Get()) return;
    _drunk = true;
    if (auto* animator = GetComponent<eng::Animator>()) animator->SetTrigger("Drink");
    if (audioManager) audioManager->PlaySound(windSound);
    cell->Clean();
    // The first sound plays at once with the swing of the cup, this one 0.2 seconds later.
    if (audioManager) audioManager->PlaySound(drinkSound, DRINK_SOUND_DELAY);
}

// Does not look at _drunk, so any call shows both objects, and a repeated call changes nothing.
void Level026Hitman::ShowZ() {
    if (z) z->SetActive(true);
    if (card) card->SetActive(true);
}

} // namespace vr
