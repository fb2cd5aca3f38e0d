/*
 * Takes the box through fixed stages, each guarded by a flag that is not reset here. A tap with
 * screwdriverEntity selected starts the opening animation, PauseAnimation freezes it and sets
 * opened, and the next tap lets it run on. OpenTube then triggers the tube's animator and enables
 * the scrap collider. PauseAnimation and OpenTube are reached through their registered names, not
 * from the tap handler.
 */
#include "game/rooms/room043/Level043Box.h"

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/physics/Collider2D.h"
#include "game/interaction/Cell.h"
#include "game/interaction/Entity.h"
#include "game/interaction/InventoryController.h"
#include "game/shell/GameManager.h"

namespace vr {

void Level043Box::Register(eng::Registry& r) {
    r.Add<Level043Box>("Level043Box")
        .Field("scrapCollider", &Level043Box::scrapCollider)
        .Field("tubeAnimator", &Level043Box::tubeAnimator)
        .Field("screwdriverEntity", &Level043Box::screwdriverEntity)
        .Field("opened", &Level043Box::opened)
        .Method("PauseAnimation", &Level043Box::PauseAnimation)
        .Method("OpenTube", &Level043Box::OpenTube);
}

void Level043Box::Start() {
    if (eng::GameObject* gm = GetScene().Find("GameManager")) _gameManager = gm->GetComponent<GameManager>();
}

void Level043Box::OnPointerClick(eng::PointerEventData&) {
    if (opened) {
        // The stuck lid is pushed open once; from then on the box takes no taps.
        if (_resumed) return;
        _resumed = true;
        if (auto* collider = GetComponent<eng::Collider2D>()) collider->SetEnabled(false);
        if (auto* animator = GetComponent<eng::Animator>()) animator->speed = 1;
        return;
    }
    // While the screws are coming out the box waits for its lid to stick.
    if (_unscrewed) return;
    InventoryController* inventory = _gameManager ? _gameManager->GetInventoryController() : nullptr;
    Cell* cell = inventory ? inventory->FindSelectedCell() : nullptr;
    Entity* item = cell ? cell->GetEntity() : nullptr;
    if (!item || item != screwdriverEntity.Get()) return;
    // Set at once, because opened stays false until the pause; a tap in between would otherwise
    // trigger and use the item again.
    _unscrewed = true;
    if (auto* animator = GetComponent<eng::Animator>()) animator->SetTrigger("Open");
    item->Use();
    cell->Clean();
}

void Level043Box::PauseAnimation() {
    // A repeat call after the resume must not freeze the lid again, since the box no longer takes
    // the tap that would free it.
    if (opened || _resumed) return;
    opened = true;
    // Speed 0 holds the animation where it is, so setting it back to 1 continues from the same
    // point.
    if (auto* animator = GetComponent<eng::Animator>()) animator->speed = 0;
}

void Level043Box::OpenTube() {
    if (_tubeOpened) return;
    _tubeOpened = true;
    if (tubeAnimator) tubeAnimator->SetTrigger("Open");
    if (scrapCollider) scrapCollider->SetEnabled(true);
}

} // namespace vr
