/*
 * Lets the required item knock a door away once and then hands over to the carpet component.
 * UseHammer checks the selected inventory cell, empties it, and queues the knocks, the fade and
 * the sounds together, each with its own delay from the tap. When the fade ends, the callback
 * bound in Start runs OnDoorHideComplete, which deactivates the door and enables `carpetScript`.
 */
#include "game/rooms/room018/Level018HotDoor.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Shortcuts.h"
#include "game/audio/AudioManager.h"
#include "game/interaction/Cell.h"
#include "game/interaction/Entity.h"
#include "game/interaction/InventoryController.h"
#include "game/rooms/room002/Level002Carpet.h"
#include "game/shell/GameManager.h"

namespace vr {

void Level018HotDoor::Register(eng::Registry& r) {
    r.Add<Level018HotDoor>("Level018HotDoor")
        .Field("requiredEntity", &Level018HotDoor::requiredEntity)
        .Field("animator", &Level018HotDoor::animator)
        .Field("carpetScript", &Level018HotDoor::carpetScript)
        .Field("hitSound", &Level018HotDoor::hitSound)
        .Method("UseHammer", &Level018HotDoor::UseHammer)
        .Method("OnDoorHideComplete", &Level018HotDoor::OnDoorHideComplete);
}

void Level018HotDoor::Start() {
    if (eng::GameObject* gm = GetScene().Find("GameManager")) gameManager = gm->GetComponent<GameManager>();
    audioManager = GetScene().FindObjectOfType<AudioManager>();
    eng::Ref<Level018HotDoor> self(this);
    onDoorHideComplete = [self] {
        if (self) self->OnDoorHideComplete();
    };
}

void Level018HotDoor::OnPointerClick(eng::PointerEventData&) {
    UseHammer();
}

void Level018HotDoor::UseHammer() {
    if (_struck) return;
    InventoryController* inventory = gameManager ? gameManager->GetInventoryController() : nullptr;
    Cell* cell = inventory ? inventory->FindSelectedCell() : nullptr;
    // An unset `requiredEntity` is refused outright; otherwise a cell whose entity is null would
    // equal it and count as a hit.
    if (!cell || !requiredEntity || cell->GetEntity() != requiredEntity.Get()) return;
    _struck = true;
    if (animator) animator->SetTrigger("Hit");
    cell->Clean();
    eng::Transform& t = GetTransform();
    // Counted from the tap, this knock runs from 0.5 to 1 second and the next from 0.75 to 1.25;
    // the fade begins at 1, while the second is still moving.
    eng::tw::LocalMoveX(t, FIRST_KNOCK_X, KNOCK_SECONDS)
        .SetDelay(FIRST_KNOCK_DELAY)
        .SetEase(eng::Ease::InOutCirc);
    eng::tw::LocalMoveX(t, SECOND_KNOCK_X, KNOCK_SECONDS)
        .SetDelay(SECOND_KNOCK_DELAY)
        .SetEase(eng::Ease::InOutCirc);
    std::function<void()> hidden = onDoorHideComplete;
    // Either branch calls back 1 + 1 = 2 seconds after the tap; the delayed call stands in for the
    // fade when there is no sprite.
    if (auto* sprite = GetComponent<eng::SpriteRenderer>())
        eng::tw::Fade(*sprite, 0, HIDE_SECONDS).SetDelay(HIDE_DELAY).OnComplete([hidden] {
            if (hidden) hidden();
        });
    else
        eng::Tween::DelayedCall(HIDE_DELAY + HIDE_SECONDS, [hidden] {
            if (hidden) hidden();
        });
    if (audioManager) {
        audioManager->PlaySound(hitSound, FIRST_HIT_SOUND_DELAY);
        audioManager->PlaySound(hitSound, SECOND_HIT_SOUND_DELAY);
    }
}

void Level018HotDoor::OnDoorHideComplete() {
    GetGameObject().SetActive(false);
    if (carpetScript) carpetScript->SetEnabled(true);
}

} // namespace vr
