/*
 * Opens the exit with the required item, after a delay. The click triggers the animation, uses up
 * the item and starts a fade whose end runs onOpened, the callback built in Start, which leads to
 * OnOpened. The turret can open the same room, so its state is checked both at the click and at
 * the end.
 */
#include "game/rooms/room023/Level023Lock.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Shortcuts.h"
#include "game/audio/AudioManager.h"
#include "game/interaction/Cell.h"
#include "game/interaction/Entity.h"
#include "game/interaction/InventoryController.h"
#include "game/shell/GameManager.h"
#include "game/shell/room/LevelController.h"

namespace vr {

void Level023Lock::Register(eng::Registry& r) {
    r.Add<Level023Lock>("Level023Lock")
        .Field("requiredEntity", &Level023Lock::requiredEntity)
        .Field("animator", &Level023Lock::animator)
        .Field("controller", &Level023Lock::controller)
        .Field("openSound", &Level023Lock::openSound);
}

void Level023Lock::Start() {
    if (eng::GameObject* gm = GetScene().Find("GameManager")) gameManager = gm->GetComponent<GameManager>();
    audioManager = GetScene().FindObjectOfType<AudioManager>();
    onOpened = [self = eng::Ref<Level023Lock>(this)] {
        if (self) self->OnOpened();
    };
}

void Level023Lock::OnPointerClick(eng::PointerEventData&) {
    // Once the turret has opened the exit, the padlock no longer matters.
    if (!controller || controller->IsOpening() || controller->isRoomOpened()) return;
    InventoryController* inventory = gameManager ? gameManager->GetInventoryController() : nullptr;
    Cell* cell = inventory ? inventory->FindSelectedCell() : nullptr;
    if (!cell || !requiredEntity || cell->GetEntity() != requiredEntity.Get()) return;
    if (animator) animator->SetTrigger("Open");
    // The room opens 1.5 seconds after this click, so further taps must be kept out until then.
    if (auto* collider = GetComponent<eng::Collider2D>()) collider->SetEnabled(false);
    std::function<void()> opened = onOpened;
    // Both branches finish after the same time, 1 + 0.5 = 1.5 seconds: the fade waits out its
    // delay first, and without a sprite a plain timer covers the sum. Keep them equal when
    // changing either constant.
    if (auto* sprite = GetComponent<eng::SpriteRenderer>())
        eng::tw::Fade(*sprite, 0, FADE_SECONDS).SetDelay(FADE_DELAY).OnComplete([opened] {
            if (opened) opened();
        });
    else
        eng::Tween::DelayedCall(FADE_DELAY + FADE_SECONDS, [opened] {
            if (opened) opened();
        });
    cell->Clean();
    // Its delay equals FADE_DELAY, so the sound starts as the padlock begins to fade.
    if (audioManager) audioManager->PlaySound(openSound, OPEN_SOUND_DELAY);
}

void Level023Lock::OnOpened() {
    // Checked again because the turret may have opened the room during the wait; the padlock is
    // hidden in either case.
    if (controller && !controller->IsOpening() && !controller->isRoomOpened()) controller->OpenRoom();
    GetGameObject().SetActive(false);
}

} // namespace vr
