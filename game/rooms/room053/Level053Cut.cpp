/*
 * Turns one use of the right inventory item into a timed chain that ends with the button powered.
 * The accepted tap sets _cut, cleans the inventory cell and starts a routine, which shows the cut
 * object, waits, and then starts the particles, the glow and the sound. The end of the glow sets
 * the button's unlocked flag. _cut guards the start of the chain and _powered its end, so
 * IsPowered turns true later than IsCut.
 */
#include "game/rooms/room053/Level053Cut.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/coro/Waits.h"
#include "engine/data/Registry.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Shortcuts.h"
#include "game/audio/AudioManager.h"
#include "game/interaction/Cell.h"
#include "game/interaction/Entity.h"
#include "game/interaction/InventoryController.h"
#include "game/rooms/room053/Level053Button.h"
#include "game/shell/GameManager.h"
#include "game/shell/room/LevelController.h"

namespace vr {

void Level053Cut::Register(eng::Registry& r) {
    r.Add<Level053Cut>("Level053Cut")
        .Field("requiredEntity", &Level053Cut::requiredEntity)
        .Field("levelController", &Level053Cut::levelController)
        .Field("gameManager", &Level053Cut::gameManager)
        .Field("button", &Level053Cut::button)
        .Field("electroSound", &Level053Cut::electroSound)
        .Field("cut", &Level053Cut::cut)
        .Field("_electricityEffect", &Level053Cut::_electricityEffect);
}

void Level053Cut::Start() {
    // The named object is tried first and replaces any gameManager set from data, even with null
    // if it lacks the component. The two fallbacks below then fill whichever reference is still
    // empty.
    if (eng::GameObject* gm = GetScene().Find("GameManager")) {
        gameManager = gm->GetComponent<GameManager>();
        audioManager = gm->GetComponent<AudioManager>();
    }
    if (!gameManager) gameManager = GameManager::Instance();
    if (!audioManager) audioManager = GetScene().FindObjectOfType<AudioManager>();
    _picture = GetComponent<eng::SpriteRenderer>();
}

void Level053Cut::OnPointerClick(eng::PointerEventData&) {
    if (_cut) return;
    InventoryController* inventory = gameManager ? gameManager->GetInventoryController() : nullptr;
    Cell* cell = inventory ? inventory->FindSelectedCell() : nullptr;
    // With no cell selected, no required item set or a different item in the cell, the tap changes
    // nothing, so the player can try again.
    if (!cell || !requiredEntity || cell->GetEntity() != requiredEntity.Get()) return;
    // Set before the routine starts, so a second tap during the 1.2 s wait can neither clean
    // another cell nor start a second chain.
    _cut = true;
    cell->Clean();
    StartRoutine(PowerSequence());
}

eng::Routine Level053Cut::PowerSequence() {
    if (cut) cut->SetActive(true);
    eng::WaitAwaiter sparks = eng::WaitSeconds(SPARK_DELAY);
    co_await sparks;
    StartCurrent();
}

void Level053Cut::StartCurrent() {
    if (_electricityEffect) _electricityEffect->Play();
    eng::Ref<Level053Cut> self = this;
    // The button gets its power when the fade completes, about 1.2 + 1 = 2.2 s after the tap.
    // Without a sprite there is nothing to fade, so power comes right after the 1.2 s wait instead
    // of not at all.
    if (_picture)
        eng::tw::Fade(*_picture, 1, GLOW_SECONDS).OnComplete([self] {
            if (self) self->PowerButton();
        });
    else
        PowerButton();
    if (audioManager && electroSound) audioManager->PlaySound(electroSound);
}

void Level053Cut::PowerButton() {
    if (_powered) return;
    _powered = true;
    if (button) button->unlocked = true;
}

} // namespace vr
