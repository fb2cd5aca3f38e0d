/*
 * Runs a small puzzle in which the selected inventory item decides what a tap does. Use looks up
 * the selected cell and compares its entity with the three expected ones: a log goes to PlaceLog,
 * which sets that log's flag, and the matches go to LightFire once both flags are set. LightFire
 * starts the flames, the sounds and two melts, and the end of the ice's melt leads through
 * `onAlphaComplete` to OnAnimationComplete, which opens the room.
 */
#include "game/rooms/room016/Level016OvenRegion.h"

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
#include "game/shell/room/LevelController.h"

#include <vector>

namespace vr {

namespace {

/// Fades every picture of `object` and its children to transparent after `delay`; `done` runs once, when the
/// fades end (at once when there is nothing to fade).
void Level016OvenRegionMelt(eng::GameObject* object, float delay, float seconds, std::function<void()> done) {
    std::vector<eng::SpriteRenderer*> sprites;
    if (object) object->GetComponentsInChildren(sprites, true);
    if (sprites.empty()) {
        if (done) done();
        return;
    }
    for (size_t i = 0; i < sprites.size(); ++i) {
        eng::Tween fade = eng::tw::Fade(*sprites[i], 0, seconds).SetDelay(delay);
        // The fades share one delay and length, so the first one's end stands for the rest;
        // hooking `done` to each would run it once per sprite.
        if (i == 0 && done) fade.OnComplete(done);
    }
}

} // namespace

void Level016OvenRegion::Register(eng::Registry& r) {
    r.Add<Level016OvenRegion>("Level016OvenRegion")
        .Field("firewoodView01", &Level016OvenRegion::firewoodView01)
        .Field("firewoodView02", &Level016OvenRegion::firewoodView02)
        .Field("firewood01", &Level016OvenRegion::firewood01)
        .Field("firewood02", &Level016OvenRegion::firewood02)
        .Field("matches", &Level016OvenRegion::matches)
        .Field("fire", &Level016OvenRegion::fire)
        .Field("frozen", &Level016OvenRegion::frozen)
        .Field("ice", &Level016OvenRegion::ice)
        .Field("controller", &Level016OvenRegion::controller)
        .Field("matchesSound", &Level016OvenRegion::matchesSound)
        .Field("fireSound", &Level016OvenRegion::fireSound)
        .Field("windSound", &Level016OvenRegion::windSound)
        .Method("Use", &Level016OvenRegion::Use)
        .Method("OnAnimationComplete", &Level016OvenRegion::OnAnimationComplete);
}

void Level016OvenRegion::Start() {
    firewood01Placed = false;
    firewood02Placed = false;
    gameManager = GameManager::Instance();
    if (eng::GameObject* gm = GetScene().Find("GameManager")) {
        if (!gameManager) gameManager = gm->GetComponent<GameManager>();
        audioManager = gm->GetComponent<AudioManager>();
    }
    if (!audioManager) audioManager = GetScene().FindObjectOfType<AudioManager>();
    eng::Ref<Level016OvenRegion> self = this;
    onAlphaComplete = [self] {
        if (self) self->OnAnimationComplete();
    };
}

void Level016OvenRegion::OnPointerClick(eng::PointerEventData&) {
    Use();
}

void Level016OvenRegion::Use() {
    // Once the fire burns the stove wants nothing more.
    if (_lit) return;
    InventoryController* inventory = gameManager ? gameManager->GetInventoryController() : nullptr;
    Cell* cell = inventory ? inventory->FindSelectedCell() : nullptr;
    Entity* item = cell ? cell->GetEntity() : nullptr;
    // Leaving here on null also keeps an empty selection from matching an entity reference that
    // was never set.
    if (!item) return;
    // The comparisons are by identity, not by kind. Matches used before both logs lie in place
    // fall through every branch and stay in their cell.
    if (item == firewood01.Get()) {
        PlaceLog(*cell, firewoodView01.Get(), firewood01Placed);
    } else if (item == firewood02.Get()) {
        PlaceLog(*cell, firewoodView02.Get(), firewood02Placed);
    } else if (item == matches.Get() && firewood01Placed && firewood02Placed) {
        LightFire(*cell);
    }
}

// `placed` is a reference to the member flag for this log, so setting it here is what lets Use
// accept the matches later.
void Level016OvenRegion::PlaceLog(Cell& cell, eng::Animator* view, bool& placed) {
    if (audioManager && windSound) audioManager->PlaySound(windSound);
    if (view) view->SetTrigger("Place");
    cell.Clean();
    placed = true;
}

void Level016OvenRegion::LightFire(Cell& cell) {
    _lit = true;
    if (audioManager) {
        if (matchesSound) audioManager->PlaySound(matchesSound);
        if (fireSound) audioManager->PlaySound(fireSound, FIRE_SOUND_DELAY);
    }
    if (fire) fire->SetActive(true);
    cell.Clean();
    // The frost has no callback; the exit waits for the ice alone, 3 + 1 = 4 seconds after the
    // match. If `ice` is unset or has no sprites, `done` runs at once and the room opens straight
    // away.
    Level016OvenRegionMelt(frozen.Get(), MELT_DELAY, MELT_SECONDS, nullptr);
    std::function<void()> done = onAlphaComplete;
    Level016OvenRegionMelt(ice.Get(), MELT_DELAY, MELT_SECONDS, [done] {
        if (done) done();
    });
}

void Level016OvenRegion::OnAnimationComplete() {
    if (controller) controller->OpenRoom();
}

} // namespace vr
