/*
 * Breaks the barrel in two stages, tied together by an animation. Use() checks the selected item,
 * starts the "Break" trigger and clears the cell; ChangeView(), registered by name, is called when
 * the blow lands and changes what the player sees and hears.
 */
#include "game/rooms/room007/Level007Barrel.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/render/Picture.h"
#include "engine/render/SpriteRenderer.h"
#include "game/audio/AudioManager.h"
#include "game/interaction/Cell.h"
#include "game/interaction/Entity.h"
#include "game/interaction/InventoryController.h"
#include "game/shell/Events.h"
#include "game/shell/GameManager.h"

namespace vr {

void Level007Barrel::Register(eng::Registry& r) {
    r.Add<Level007Barrel>("Level007Barrel")
        .Field("brokenSprite", &Level007Barrel::brokenSprite)
        .Field("requiredEntity", &Level007Barrel::requiredEntity)
        .Field("lever", &Level007Barrel::lever)
        .Field("breakBarrelSound", &Level007Barrel::breakBarrelSound)
        .Method("Use", &Level007Barrel::Use)
        .Method("ChangeView", &Level007Barrel::ChangeView);
}

void Level007Barrel::Start() {
    gameManager = GameManager::Instance();
    audioManager = GetScene().FindObjectOfType<AudioManager>();
}

void Level007Barrel::OnPointerClick(eng::PointerEventData&) {
    Use();
}

void Level007Barrel::Use() {
    InventoryController* inventory = gameManager ? gameManager->GetInventoryController() : nullptr;
    Cell* cell = inventory ? inventory->FindSelectedCell() : nullptr;
    // The cell must hold the very entity set in `requiredEntity`; in all other cases the tap
    // changes nothing and the item stays in the bar.
    if (!cell || !requiredEntity || cell->GetEntity() != requiredEntity.Get()) return;
    if (auto* animator = GetComponent<eng::Animator>()) animator->SetTrigger("Break");
    cell->Clean();
    // Published at the tap with the delay inside the event, so BLOW_DELAY has to match the point
    // at which the animation calls ChangeView().
    Publish(ShakeSceneEvent(BLOW_DELAY));
}

void Level007Barrel::ChangeView() {
    // With no broken picture set, the sprite keeps the one it has, and the lever and sound still
    // follow.
    if (brokenSprite)
        if (auto* sprite = GetComponent<eng::SpriteRenderer>()) sprite->SetPicture(brokenSprite);
    // The lever becomes available only here, not at the tap, so it cannot be picked up while the
    // hammer is still swinging.
    if (lever) lever->SetActive(true);
    if (audioManager) audioManager->PlaySound(breakBarrelSound);
}

} // namespace vr
