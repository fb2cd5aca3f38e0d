/*
 * Runs the cannon puzzle as a small state machine. Update() moves the object left until
 * LockInPlace() sets the state to ROTATED; from then on taps drive it through Use(), first with
 * the ball, which leads to READY, then with the matches. Lighting the fuse only starts the "Fire"
 * animation, and Fire() and OpenRoom() are registered by name for that animation to call. The
 * three callback lists report placing, loading and lighting to whoever listens.
 */
#include "game/rooms/room006/Level006Canon.h"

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
#include "game/shell/room/LevelController.h"

#include <algorithm>

namespace vr {

void Level006Canon::Register(eng::Registry& r) {
    r.Add<Level006Canon>("Level006Canon")
        .Field("leftBounce", &Level006Canon::leftBounce)
        .Field("dragSpeed", &Level006Canon::dragSpeed)
        .Field("explosionSound", &Level006Canon::explosionSound)
        .Field("matchesSound", &Level006Canon::matchesSound)
        .Field("canonRight", &Level006Canon::canonRight)
        .Field("canonCenter", &Level006Canon::canonCenter)
        .Field("doorLeft", &Level006Canon::doorLeft)
        .Field("doorRight", &Level006Canon::doorRight)
        .Field("doorLeftDrawable", &Level006Canon::doorLeftDrawable)
        .Field("doorRightDrawable", &Level006Canon::doorRightDrawable)
        .Field("canonBall", &Level006Canon::canonBall)
        .Field("matches", &Level006Canon::matches)
        .Field("controller", &Level006Canon::controller)
        .Field("explosion", &Level006Canon::explosion)
        .Field("_onPlaced", &Level006Canon::_onPlaced)
        .Field("_onLoaded", &Level006Canon::_onLoaded)
        .Field("_onLit", &Level006Canon::_onLit)
        .Method("Use", &Level006Canon::Use)
        .Method("Fire", &Level006Canon::Fire)
        .Method("OpenRoom", &Level006Canon::OpenRoom);
}

void Level006Canon::Start() {
    state = State::UNDEFINED;
    locked = false;
    targetPosition = {};
    gameManager = GameManager::Instance();
    audioManager = GetScene().FindObjectOfType<AudioManager>();
}

void Level006Canon::Update() {
    if (locked) return;
    eng::Engine& engine = eng::Engine::Get();
    const eng::Input& input = engine.GetInput();
    eng::Transform& t = GetTransform();
    eng::Vec3 p = t.Position();
    // The tilt must be strictly below the threshold: a reading of -0.9 rolls the cannon, -0.8 does
    // not. The held key works as an alternative to tilting.
    if (p.x > leftBounce && (input.Acceleration().x < TILT_THRESHOLD || input.KeyHeld("Left"))) {
        // A long frame must not carry the cannon past its stop.
        targetPosition = {std::max(leftBounce, p.x - dragSpeed * engine.GetClock().DeltaTime()), p.y, p.z};
        t.SetPosition(targetPosition);
    }
    // Tested even when nothing moved, so a cannon that starts within reach of the stop locks
    // without any tilt. It is not snapped to the stop: with a stop at 0, one that reaches 0.14
    // stays there.
    if (t.Position().x - leftBounce <= LOCK_DISTANCE) LockInPlace();
}

void Level006Canon::LockInPlace() {
    // Makes Update() return early from now on, so the fades and the callback run once, and lets
    // Use() respond to taps.
    locked = true;
    state = State::ROTATED;
    // The turn is a cross-fade of two drawings over the same time; the object itself does not
    // rotate.
    if (canonRight) eng::tw::Fade(*canonRight, 0, TURN_SECONDS);
    if (canonCenter) eng::tw::Fade(*canonCenter, 1, TURN_SECONDS);
    _onPlaced.Invoke();
}

void Level006Canon::OnPointerClick(eng::PointerEventData&) {
    Use();
}

Cell* Level006Canon::SelectedCellWith(const Entity* item) const {
    InventoryController* inventory = gameManager ? gameManager->GetInventoryController() : nullptr;
    Cell* cell = inventory ? inventory->FindSelectedCell() : nullptr;
    // The test of `item` matters: without it, an unset field would match a selected cell whose
    // entity is null.
    return item && cell && cell->GetEntity() == item ? cell : nullptr;
}

void Level006Canon::Use() {
    if (!locked) return;
    switch (state) {
    case State::PLACED:
        state = State::ROTATED;
        break;
    case State::ROTATED:
        // A tap without the ball selected leaves the state alone, so the player can try again.
        // Loading and lighting always take two taps, because each case ends in a break.
        if (Cell* cell = SelectedCellWith(canonBall.Get())) {
            cell->Clean();
            state = State::READY;
            _onLoaded.Invoke();
        }
        break;
    case State::READY:
        if (Cell* cell = SelectedCellWith(matches.Get())) {
            cell->Clean();
            if (auto* animator = GetComponent<eng::Animator>()) animator->SetTrigger("Fire");
            if (audioManager) audioManager->PlaySound(matchesSound);
            // The shake is announced at lighting time with its delay, not from Fire(), so
            // SHOT_DELAY has to agree with the moment the animation calls Fire().
            Publish(ShakeSceneEvent(SHOT_DELAY));
            _onLit.Invoke();
        }
        break;
    case State::UNDEFINED:
        break;
    }
}

void Level006Canon::Fire() {
    if (audioManager) audioManager->PlaySound(explosionSound);
    // Each half changes only if both its renderer and its broken picture are set; otherwise it
    // keeps the picture it has.
    if (doorLeft && doorLeftDrawable) doorLeft->SetPicture(doorLeftDrawable);
    if (doorRight && doorRightDrawable) doorRight->SetPicture(doorRightDrawable);
    if (explosion) {
        // The object is hidden until now, so it is activated before its animator gets the trigger.
        explosion->SetActive(true);
        if (auto* animator = explosion->GetComponent<eng::Animator>()) animator->SetTrigger("Blowup");
    }
}

void Level006Canon::OpenRoom() {
    if (controller) controller->OpenRoom();
}

} // namespace vr
