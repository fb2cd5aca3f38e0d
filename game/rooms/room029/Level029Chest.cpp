/*
 * Counts weights set on the chest and, a moment after the last one, drops it through the floor. A
 * tap goes to Use, which takes a matching item from the selected cell and raises the count; the
 * fourth starts a timer. Update runs that timer and calls Break once, which moves the chest,
 * changes the door, and starts the particles, the sound and the shake together.
 */
#include "game/rooms/room029/Level029Chest.h"

#include "engine/anim/Animator.h"
#include "engine/app/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/render/Picture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Shortcuts.h"
#include "game/audio/AudioManager.h"
#include "game/interaction/Cell.h"
#include "game/interaction/Entity.h"
#include "game/interaction/InventoryController.h"
#include "game/shell/Events.h"
#include "game/shell/GameManager.h"
#include "game/shell/room/MagicHole.h"

namespace vr {

void Level029Chest::Register(eng::Registry& r) {
    r.Add<Level029Chest>("Level029Chest")
        .Field("weigh01", &Level029Chest::weigh01)
        .Field("weigh02", &Level029Chest::weigh02)
        .Field("weigh03", &Level029Chest::weigh03)
        .Field("weigh04", &Level029Chest::weigh04)
        .Field("weigh01Animator", &Level029Chest::weigh01Animator)
        .Field("weigh02Animator", &Level029Chest::weigh02Animator)
        .Field("weigh03Animator", &Level029Chest::weigh03Animator)
        .Field("weigh04Animator", &Level029Chest::weigh04Animator)
        .Field("gameManager", &Level029Chest::gameManager)
        .Field("audioManager", &Level029Chest::audioManager)
        .Field("weightsPlaced", &Level029Chest::weightsPlaced)
        .Field("breakSound", &Level029Chest::breakSound)
        .Field("door", &Level029Chest::door)
        .Field("doorBrokenDrawable", &Level029Chest::doorBrokenDrawable)
        .Field("timerOn", &Level029Chest::timerOn)
        .Field("timer", &Level029Chest::timer)
        .Field("particlesEffect", &Level029Chest::particlesEffect)
        .Method("Use", &Level029Chest::Use);
}

void Level029Chest::Start() {
    // Count and timer start from zero whatever values the registered fields were given.
    weightsPlaced = 0;
    timerOn = false;
    timer = 0;
    if (!gameManager)
        if (eng::GameObject* gm = GetScene().Find("GameManager"))
            gameManager = gm->GetComponent<GameManager>();
    if (!audioManager) audioManager = GetScene().FindObjectOfType<AudioManager>();
}

void Level029Chest::Update() {
    if (!timerOn) return;
    // Frame time is added only while the timer is on, so the delay is measured from the last
    // weight and not from the start of the room.
    timer += eng::Engine::Get().GetClock().DeltaTime();
    if (timer < BREAK_DELAY) return;
    // Switched off before Break, so the following frames return at the top.
    timerOn = false;
    Break();
}

void Level029Chest::OnPointerClick(eng::PointerEventData&) {
    Use();
}

void Level029Chest::Use() {
    // Once the fourth weight is on, the lid takes nothing more.
    if (weightsPlaced >= WEIGHTS_NEEDED) return;
    InventoryController* inventory = gameManager ? gameManager->GetInventoryController() : nullptr;
    Cell* cell = inventory ? inventory->FindSelectedCell() : nullptr;
    // Any missing link, from the manager down to the selected item, gives null and ends the tap
    // without effect.
    Entity* item = cell ? cell->GetEntity() : nullptr;
    if (!item) return;
    eng::Animator* view = nullptr;
    // The weights may come in any order: the comparison only picks which animator to trigger, and
    // an item that is none of the four returns before the cell is emptied.
    if (item == weigh01.Get())
        view = weigh01Animator.Get();
    else if (item == weigh02.Get())
        view = weigh02Animator.Get();
    else if (item == weigh03.Get())
        view = weigh03Animator.Get();
    else if (item == weigh04.Get())
        view = weigh04Animator.Get();
    else
        return;
    // A weight without an animator still counts and still leaves the cell.
    if (view) view->SetTrigger("Move");
    cell->Clean();
    ++weightsPlaced;
    // The third weight makes the count 3 and nothing more happens; the fourth makes it 4, and
    // Break follows once at least BREAK_DELAY, 1 second, has been added up.
    if (weightsPlaced >= WEIGHTS_NEEDED) {
        timer = 0;
        timerOn = true;
    }
}

void Level029Chest::Break() {
    // A second call would start the fall and the effects again.
    if (_broken) return;
    _broken = true;
    eng::tw::LocalMoveY(GetTransform(), FALL_Y, FALL_SECONDS).SetEase(eng::Ease::InCubic);
    if (door) {
        // The hole sits on the door's own object and is enabled here as the fall begins, not when
        // the chest has landed.
        if (auto* hole = door->GetGameObject().GetComponent<MagicHole>()) hole->SetEnabled(true);
        if (doorBrokenDrawable) door->SetPicture(doorBrokenDrawable);
    }
    if (particlesEffect) particlesEffect->SetActive(true);
    if (audioManager) audioManager->PlaySound(breakSound);
    Publish(ShakeSceneEvent(0));
}

} // namespace vr
