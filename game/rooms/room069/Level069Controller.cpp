/*
 * Opens the exit in two steps, each started by a tap on the lock with the right item in the
 * selected inventory cell. HeatLock crossfades the cold lock into the hot one, and the end of that
 * fade sets `lockFired`, which admits the hammer. BreakLock then fades out the hot lock and the
 * chain and opens the room when the chain is gone. The steps run once, guarded by `_heating` and
 * `_solved`.
 */
#include "game/rooms/room069/Level069Controller.h"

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
#include "game/shell/GameManager.h"
#include "game/shell/room/LevelController.h"

namespace vr {

void Level069Controller::Register(eng::Registry& r) {
    r.Add<Level069Controller>("Level069Controller")
        .Field("lockRenderer", &Level069Controller::lockRenderer)
        .Field("hotLockRenderer", &Level069Controller::hotLockRenderer)
        .Field("chainRenderer", &Level069Controller::chainRenderer)
        .Field("hammerEntity", &Level069Controller::hammerEntity)
        .Field("weldingToolEntity", &Level069Controller::weldingToolEntity)
        .Field("lockFired", &Level069Controller::lockFired)
        .Field("controller", &Level069Controller::controller)
        .Field("weldingSound", &Level069Controller::weldingSound)
        .Field("hitSound", &Level069Controller::hitSound)
        .Method("OnLockTap", &Level069Controller::OnLockTap);
}

void Level069Controller::Start() {
    if (lockRenderer) _lockCollider = lockRenderer->GetGameObject().GetComponent<eng::Collider2D>();
}

void Level069Controller::PlaySound(const std::shared_ptr<eng::AudioClip>& clip) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(clip);
}

void Level069Controller::OnLockTap() {
    if (_solved) return;
    GameManager* game = GameManager::Instance();
    InventoryController* inventory = game ? game->GetInventoryController() : nullptr;
    Cell* cell = inventory ? inventory->FindSelectedCell() : nullptr;
    Entity* item = cell ? cell->GetEntity() : nullptr;
    // Needed before the comparisons below: with no item selected, a null item would equal a tool
    // reference that was left unassigned.
    if (!item) return;
    // `_heating` stays set after the fade, so the welding tool works once; a hammer blow during
    // the fade does nothing because `lockFired` is still false.
    if (item == weldingToolEntity.Get() && !lockFired && !_heating) {
        HeatLock(*cell);
    } else if (item == hammerEntity.Get() && lockFired) {
        BreakLock();
    }
}

void Level069Controller::HeatLock(Cell& cell) {
    _heating = true;
    // The fade may finish after this component is gone, so the callback checks a reference instead
    // of using `this`.
    eng::Ref<Level069Controller> self(this);
    if (hotLockRenderer) {
        eng::tw::Fade(*hotLockRenderer, 1, HEAT_SECONDS).OnComplete([self] {
            if (self) self->lockFired = true;
        });
    } else {
        lockFired = true;
    }
    if (lockRenderer) eng::tw::Fade(*lockRenderer, 0, HEAT_SECONDS);
    cell.Clean();
    PlaySound(weldingSound);
}

void Level069Controller::BreakLock() {
    _solved = true;
    if (_lockCollider) _lockCollider->SetEnabled(false);
    if (hotLockRenderer) eng::tw::Fade(*hotLockRenderer, 0, BREAK_SECONDS);
    PlaySound(hitSound);
    // The callback captures the level itself, so the exit still opens if this controller
    // disappears during the fade.
    eng::Ref<LevelController> level = controller;
    // With no chain to fade there is no completion to wait for, so the room opens at once.
    if (!chainRenderer) {
        if (level) level->OpenRoom();
        return;
    }
    eng::tw::Fade(*chainRenderer, 0, BREAK_SECONDS).OnComplete([level] {
        if (level) level->OpenRoom();
    });
}

} // namespace vr
