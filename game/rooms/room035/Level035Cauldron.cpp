/*
 * Runs a timed brew and answers taps according to how far it has got. Setting makingKey, through
 * MakeKey or directly, lets Update feed frame times to Brew, which swaps the water colours, shows
 * the key and raises keyReady when the time is up. A tap first looks at keyReady and takes the key
 * out; otherwise it tries the selected inventory cell as the torch. _brewed outlives keyReady, so
 * the brew pays out once.
 */
#include "game/rooms/room035/Level035Cauldron.h"

#include "engine/anim/Animator.h"
#include "engine/app/Engine.h"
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

void Level035Cauldron::Register(eng::Registry& r) {
    r.Add<Level035Cauldron>("Level035Cauldron")
        .Field("roomTransform", &Level035Cauldron::roomTransform)
        .Field("torchEntity", &Level035Cauldron::torchEntity)
        .Field("torchViewAnimator", &Level035Cauldron::torchViewAnimator)
        .Field("spoonViewAnimator", &Level035Cauldron::spoonViewAnimator)
        .Field("smoke", &Level035Cauldron::smoke)
        .Field("blueWater", &Level035Cauldron::blueWater)
        .Field("greenWater", &Level035Cauldron::greenWater)
        .Field("key", &Level035Cauldron::key)
        .Field("makingTimer", &Level035Cauldron::makingTimer)
        .Field("makingKey", &Level035Cauldron::makingKey)
        .Field("keyReady", &Level035Cauldron::keyReady)
        .Field("fireSound", &Level035Cauldron::fireSound)
        .Field("successSound", &Level035Cauldron::successSound)
        .Method("MakeKey", &Level035Cauldron::MakeKey);
}

void Level035Cauldron::Start() {
    // The progress fields are also registered fields, so Start puts them back to an unstarted brew
    // whatever they held.
    makingTimer = 0;
    makingKey = false;
    keyReady = false;
    gameManager = GameManager::Instance();
    audioManager = GetScene().FindObjectOfType<AudioManager>();
}

void Level035Cauldron::Update() {
    if (makingKey) Brew(eng::Engine::Get().GetClock().DeltaTime());
}

void Level035Cauldron::MakeKey() {
    makingKey = true;
}

void Level035Cauldron::Brew(float dt) {
    if (!makingKey) return;
    makingTimer += dt;
    // The time must be passed, not just reached: with steps of 0.5 s the twelfth gives 6.0 and
    // goes on waiting, the thirteenth gives 6.5 and finishes.
    if (makingTimer <= BREW_SECONDS) return;
    makingKey = false;
    // The pot makes one key: a brew started again after it has nothing more to give.
    if (_brewed) return;
    _brewed = true;
    // The two sprites cross-fade over the same time, blue to alpha 0 and green to alpha 1; a
    // missing one is skipped without stopping the key from appearing.
    if (blueWater)
        if (auto* sprite = blueWater->GetComponent<eng::SpriteRenderer>())
            eng::tw::Fade(*sprite, 0, COLOR_SECONDS);
    if (greenWater)
        if (auto* sprite = greenWater->GetComponent<eng::SpriteRenderer>())
            eng::tw::Fade(*sprite, 1, COLOR_SECONDS);
    if (smoke) smoke->SetActive(true);
    if (key) key->SetActive(true);
    keyReady = true;
}

void Level035Cauldron::OnPointerClick(eng::PointerEventData&) {
    if (keyReady) {
        // Cleared before anything else, so one finished brew answers one tap. Later taps fall
        // through to the torch check below.
        keyReady = false;
        // The trigger is matched by its text, so this spelling has to agree with the animator's.
        if (spoonViewAnimator) spoonViewAnimator->SetTrigger("ExctractKey");
        if (audioManager) audioManager->PlaySound(successSound);
        return;
    }
    InventoryController* inventory = gameManager ? gameManager->GetInventoryController() : nullptr;
    Cell* cell = inventory ? inventory->FindSelectedCell() : nullptr;
    // The selected cell must hold this very torch entity; an empty selection or another item
    // leaves the tap without effect.
    if (!cell || !torchEntity || cell->GetEntity() != torchEntity.Get()) return;
    if (torchViewAnimator) torchViewAnimator->SetTrigger("Fire");
    if (audioManager) audioManager->PlaySound(fireSound, FIRE_SOUND_DELAY);
    cell->Clean();
}

} // namespace vr
