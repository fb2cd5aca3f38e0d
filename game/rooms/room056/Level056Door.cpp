/*
 * Opens the exit in two stages. A click with the required item selected runs Break, which swaps
 * the sprites at once and starts the smoke tweens; the last tween's callback reaches OnSmokeGone,
 * which tells the LevelController to open the room. _broken is set in the first stage, so IsBroken
 * turns true before the room opens.
 */
#include "game/rooms/room056/Level056Door.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Shortcuts.h"
#include "game/audio/AudioManager.h"
#include "game/interaction/Cell.h"
#include "game/interaction/Entity.h"
#include "game/interaction/InventoryController.h"
#include "game/shell/Events.h"
#include "game/shell/GameManager.h"
#include "game/shell/room/LevelController.h"

namespace vr {

void Level056Door::Register(eng::Registry& r) {
    r.Add<Level056Door>("Level056Door")
        .Field("doorLeft", &Level056Door::doorLeft)
        .Field("doorRight", &Level056Door::doorRight)
        .Field("controller", &Level056Door::controller)
        .Field("requiredEntity", &Level056Door::requiredEntity)
        .Field("brokenLeftDoor", &Level056Door::brokenLeftDoor)
        .Field("brokenRightDoor", &Level056Door::brokenRightDoor)
        .Field("smoke", &Level056Door::smoke)
        .Field("sound", &Level056Door::sound);
}

void Level056Door::OnPointerClick(eng::PointerEventData&) {
    if (_broken) return;
    GameManager* game = GameManager::Instance();
    InventoryController* inventory = game ? game->GetInventoryController() : nullptr;
    Cell* cell = inventory ? inventory->FindSelectedCell() : nullptr;
    if (!cell || !requiredEntity || cell->GetEntity() != requiredEntity.Get()) return;
    Break();
    // Only a fitting item is used up; a wrong one returns above and stays in its cell.
    cell->Clean();
}

void Level056Door::Break() {
    _broken = true;
    // The eaten gate takes no more taps, so the open exit behind it can be tapped.
    if (auto* collider = GetComponent<eng::Collider2D>()) collider->SetEnabled(false);
    for (eng::SpriteRenderer* whole : {doorLeft.Get(), doorRight.Get()})
        if (whole) whole->GetGameObject().SetActive(false);
    for (eng::SpriteRenderer* broken : {brokenLeftDoor.Get(), brokenRightDoor.Get()})
        if (broken) broken->GetGameObject().SetActive(true);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(sound);
    Publish(ShakeSceneEvent(0));
    // Without a smoke sprite there is no tween to wait for, so the room opens right away.
    if (!smoke) {
        OnSmokeGone();
        return;
    }
    // The callbacks run later, so they hold a Ref and test it before use, as the door or the smoke
    // may be gone by then.
    eng::Ref<Level056Door> self(this);
    eng::tw::Fade(*smoke, 1, SMOKE_IN_SECONDS).OnComplete([self] {
        if (!self || !self->smoke) return;
        eng::SpriteRenderer& cloud = *self->smoke;
        eng::tw::LocalMoveY(cloud.GetTransform(), SMOKE_RISE_TO_Y, SMOKE_RISE_SECONDS);
        // Rise and fade are started together 0.2 s after the break; the fade waits 1 s and runs 1
        // s, so it ends with the 2 s rise, and the room opens about 2.2 s after the break.
        eng::tw::Fade(cloud, 0, SMOKE_OUT_SECONDS).SetDelay(SMOKE_OUT_DELAY).OnComplete([self] {
            if (self) self->OnSmokeGone();
        });
    });
}

void Level056Door::OnSmokeGone() {
    if (controller) controller->OpenRoom();
}

} // namespace vr
