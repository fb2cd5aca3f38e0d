/*
 * Runs the mage's side of a game as chains of timed tweens. A tap leads to ShowGame, which readies
 * the board and scales it up; ShowFunnyMage and HideMageAndCompleteLevel scale it down again after
 * a loss or a win. The shared locked flag keeps taps out while a chain runs, and the last callback
 * of a chain that allows another game clears it.
 */
#include "game/rooms/room057/Level057Mage.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Registry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Shortcuts.h"
#include "game/audio/AudioManager.h"
#include "game/rooms/room057/Level057Controller.h"
#include "game/shell/room/LevelController.h"

namespace vr {

void Level057Mage::Register(eng::Registry& r) {
    r.Add<Level057Mage>("Level057Mage")
        .Field("locked", &Level057Mage::locked)
        .Field("funnyMage", &Level057Mage::funnyMage)
        .Field("gameController", &Level057Mage::gameController)
        .Field("controller", &Level057Mage::controller)
        .Field("funSound", &Level057Mage::funSound)
        .Field("successSound", &Level057Mage::successSound)
        .Method("ShowGame", &Level057Mage::ShowGame)
        .Method("ShowFunnyMage", &Level057Mage::ShowFunnyMage)
        .Method("HideMageAndCompleteLevel", &Level057Mage::HideMageAndCompleteLevel);
}

void Level057Mage::OnPointerClick(eng::PointerEventData&) {
    if (!locked) ShowGame();
}

void Level057Mage::ShowGame() {
    // Leaving before locked is set matters: without a board no tween would run to clear the flag
    // again.
    if (!gameController) return;
    locked = true;
    // The cells are emptied before the game counts as running, and it counts as running while the
    // board is still growing.
    gameController->Reset();
    gameController->SetInGame(true);
    eng::Ref<Level057Mage> self(this);
    eng::tw::Scale(gameController->GetTransform(), 1, SCALE_SECONDS).OnComplete([self] {
        if (self) self->locked = false;
    });
}

void Level057Mage::ShowFunnyMage() {
    locked = true;
    if (gameController) eng::tw::Scale(gameController->GetTransform(), 0, SCALE_SECONDS);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(funSound);
    eng::Ref<Level057Mage> self(this);
    if (!funnyMage) return;
    eng::Ref<eng::SpriteRenderer> funny = funnyMage;
    // The one second delay matches the board's shrinking, so the laugh appears once the board is
    // gone. With the nested fade, taps stay blocked for 1 + 0.5 + 2 + 0.5 = 4 seconds.
    eng::tw::Fade(*funnyMage, 1, FUN_FADE_SECONDS).SetDelay(FUN_DELAY).OnComplete([self, funny] {
        if (!funny) return;
        eng::tw::Fade(*funny, 0, FUN_FADE_SECONDS).SetDelay(FUN_SHOW_SECONDS).OnComplete([self] {
            if (self) self->locked = false;
        });
    });
}

void Level057Mage::HideMageAndCompleteLevel() {
    locked = true;
    if (gameController) eng::tw::Scale(gameController->GetTransform(), 0, SCALE_SECONDS);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(successSound);
    eng::Ref<LevelController> level = controller;
    // The exit opens two seconds after the win: one of delay, one of walking. Nothing on this path
    // clears locked.
    eng::tw::LocalMoveX(GetTransform(), LEAVE_X, LEAVE_SECONDS).SetDelay(LEAVE_DELAY).OnComplete([level] {
        if (level) level->OpenRoom();
    });
}

} // namespace vr
