/*
 * Runs a room from its music to its exit. OpenRoom starts the opening, by animator or by sliding
 * two door leaves, and SetRoomOpened ends it and triggers the completion event. Lock and Unlock
 * work apart from this, by changing the event mask of the main camera's raycaster, which is why
 * the lock has to be undone when the room goes away.
 */
#include "game/shell/room/LevelController.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/data/Registry.h"
#include "engine/input/Physics2DRaycaster.h"
#include "engine/render/Camera.h"
#include "engine/tween/Shortcuts.h"
#include "game/audio/AudioManager.h"
#include "game/shell/Events.h"

namespace vr {

void LevelController::Register(eng::Registry& r) {
    r.Add<LevelController>("LevelController")
        .Field("_backgroundMusic", &LevelController::_backgroundMusic)
        .Field("roomAnimator", &LevelController::roomAnimator)
        .Field("roomOpened", &LevelController::roomOpened)
        .Field("doorLeft", &LevelController::doorLeft)
        .Field("doorRight", &LevelController::doorRight)
        .Method("OpenRoom", &LevelController::OpenRoom)
        .Method("SetRoomOpened", &LevelController::SetRoomOpened)
        .Method("Lock", &LevelController::Lock)
        .Method("Unlock", &LevelController::Unlock);
}

void LevelController::Awake() {
    roomOpened = false;
    _opening = false;
}

void LevelController::OnEnable() {
    if (_backgroundMusic)
        if (AudioManager* sounds = AudioManager::Instance()) sounds->PlayBackgroundMusic(_backgroundMusic);
}

void LevelController::Start() {
    // Each room begins with taps allowed, whatever the room before it left behind.
    Unlock();
}

void LevelController::OnDestroy() {
    // A room left while locked (restarted or quit in the middle of a move) must not leave the next one
    // locked.
    if (_locked) Unlock();
}

eng::Physics2DRaycaster* LevelController::Caster() {
    // The lookup is repeated on each call until a main camera with a raycaster turns up, then the
    // result is kept. It can still give null, so callers test it.
    if (!raycaster)
        if (eng::Camera* cam = eng::Camera::Main()) raycaster = cam->GetComponent<eng::Physics2DRaycaster>();
    return raycaster.Get();
}

void LevelController::OpenRoom() {
    if (_opening || roomOpened) return;
    _opening = true;
    if (roomAnimator) {
        // This path only starts the animation. The room counts as opened once something calls
        // SetRoomOpened, for example through its registered name.
        roomAnimator->SetTrigger("OpenDoors");
        return;
    }
    if (!doorLeft || !doorRight) {
        // A room without door leaves opens at once rather than never.
        SetRoomOpened();
        return;
    }
    // Each leaf moves one unit outwards in one second: leaves at local x -2 and 2 end at -3 and 3.
    // Both tweens last equally long, so only the right one carries the completion.
    eng::tw::LocalMoveX(*doorLeft, doorLeft->LocalPosition().x - 1, 1);
    eng::Ref<LevelController> self(this);
    eng::tw::LocalMoveX(*doorRight, doorRight->LocalPosition().x + 1, 1).OnComplete([self] {
        if (self) self->SetRoomOpened();
    });
}

void LevelController::SetRoomOpened() {
    if (roomOpened) return;
    // Set here too, because an animation can call this without OpenRoom; IsOpening then still
    // tells the truth.
    _opening = true;
    // The flag goes up before the event, so listeners already see an open room and a repeated call
    // from one of them returns at once.
    roomOpened = true;
    OnLevelCompletedEvent::Trigger();
}

void LevelController::Lock() {
    _locked = true;
    if (auto* c = Caster()) c->eventMask = LOCKED_MASK;
}

void LevelController::Unlock() {
    _locked = false;
    if (auto* c = Caster()) c->eventMask = UNLOCKED_MASK;
}

void LevelController::Shake(float duration, float power) {
    eng::tw::ShakePosition(GetTransform(), duration, power, 10, 90);
}

} // namespace vr
