/*
 * Turns a tap on the chain into a throw, provided the selected inventory cell holds one of the
 * accepted balls. The tap starts the animation, uses up the ball and asks for the sound, but does
 * not break the chain or tell the bridge; that work is done in Level038Bowl.
 */
#include "game/rooms/room038/Level038Chain.h"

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

#include <algorithm>

namespace vr {

void Level038Chain::Register(eng::Registry& r) {
    r.Add<Level038Chain>("Level038Chain")
        .Field("bowlEntities", &Level038Chain::bowlEntities)
        .Field("bowlAnimator", &Level038Chain::bowlAnimator)
        .Field("left", &Level038Chain::left)
        .Field("windSound", &Level038Chain::windSound);
}

void Level038Chain::Start() {
    if (eng::GameObject* gm = GetScene().Find("GameManager")) gameManager = gm->GetComponent<GameManager>();
    audioManager = GetScene().FindObjectOfType<AudioManager>();
}

void Level038Chain::OnPointerClick(eng::PointerEventData&) {
    InventoryController* inventory = gameManager ? gameManager->GetInventoryController() : nullptr;
    Cell* cell = inventory ? inventory->FindSelectedCell() : nullptr;
    Entity* bowl = cell ? cell->GetEntity() : nullptr;
    // Matches by object identity, so an empty list accepts nothing. Returning before the collider
    // is switched off keeps the chain tappable after a wrong item.
    if (!bowl || std::none_of(bowlEntities.begin(), bowlEntities.end(),
                              [bowl](const eng::Ref<Entity>& e) { return e.Get() == bowl; }))
        return;
    // One ball breaks the chain: a broken chain takes no second ball.
    if (auto* collider = GetComponent<eng::Collider2D>()) collider->SetEnabled(false);
    // The side set in `left` picks the trigger on the ball's animator.
    if (bowlAnimator) bowlAnimator->SetTrigger(left ? "ShotLeft" : "ShotRight");
    bowl->Use();
    // The cell is emptied last, after the ball taken from it has been used.
    cell->Clean();
    if (audioManager) audioManager->PlaySound(windSound, WIND_SOUND_DELAY);
}

} // namespace vr
