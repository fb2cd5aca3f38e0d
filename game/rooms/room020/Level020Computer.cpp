/*
 * Accepts one particular inventory item and answers by exchanging two screen images. A tap runs
 * UseDisk, which compares the selected cell's entity with requiredEntity, triggers the disk's
 * animation, fades the password screen in and its own sprite out, and empties the cell. Start
 * looks up the game manager and audio manager only where the registered fields were left unset.
 */
#include "game/rooms/room020/Level020Computer.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Shortcuts.h"
#include "game/audio/AudioManager.h"
#include "game/interaction/Cell.h"
#include "game/interaction/Entity.h"
#include "game/interaction/InventoryController.h"
#include "game/shell/GameManager.h"

namespace vr {

void Level020Computer::Register(eng::Registry& r) {
    r.Add<Level020Computer>("Level020Computer")
        .Field("requiredEntity", &Level020Computer::requiredEntity)
        .Field("diskViewAnimator", &Level020Computer::diskViewAnimator)
        .Field("screenPassword", &Level020Computer::screenPassword)
        .Field("gameManager", &Level020Computer::gameManager)
        .Field("useSound", &Level020Computer::useSound)
        .Field("audioManager", &Level020Computer::audioManager)
        .Method("UseDisk", &Level020Computer::UseDisk);
}

void Level020Computer::Start() {
    if (!gameManager)
        if (eng::GameObject* gm = GetScene().Find("GameManager"))
            gameManager = gm->GetComponent<GameManager>();
    if (!audioManager) audioManager = GetScene().FindObjectOfType<AudioManager>();
}

void Level020Computer::OnPointerClick(eng::PointerEventData&) {
    UseDisk();
}

void Level020Computer::UseDisk() {
    if (_diskInserted) return;
    InventoryController* inventory = gameManager ? gameManager->GetInventoryController() : nullptr;
    Cell* cell = inventory ? inventory->FindSelectedCell() : nullptr;
    // The test of requiredEntity matters: an unset reference would otherwise compare as null and
    // could match a cell that holds no entity.
    if (!cell || !requiredEntity || cell->GetEntity() != requiredEntity.Get()) return;
    _diskInserted = true;
    if (diskViewAnimator) diskViewAnimator->SetTrigger("Insert");
    if (eng::SpriteRenderer* screen = screenPassword.Get()) {
        eng::Color c = screen->GetColor();
        // The screen is made transparent before it is activated, so it does not appear at its old
        // alpha during the delay.
        c.a = 0;
        screen->SetColor(c);
        screen->GetGameObject().SetActive(true);
        // This fade and the one below share their delay and length, so both run from 1.0 to 1.5
        // seconds after the tap and one image dissolves into the other.
        eng::tw::Fade(*screen, 1, SCREEN_SECONDS).SetDelay(SCREEN_DELAY);
    }
    if (auto* own = GetComponent<eng::SpriteRenderer>())
        eng::tw::Fade(*own, 0, SCREEN_SECONDS).SetDelay(SCREEN_DELAY);
    cell->Clean();
    if (audioManager) audioManager->PlaySound(useSound, USE_SOUND_DELAY);
}

} // namespace vr
