/*
 * Counts screws out of a plate, then drops and fades the plate and reveals the object behind it.
 * The end of the fall invokes onLockRemoved, whose listener, added in Start, calls OnLockRemoved
 * to take one lock off the door. Start must therefore run before the fall ends, or the door would
 * not be told by this path.
 */
#include "game/rooms/room039/Level039Lock.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Shortcuts.h"
#include "game/audio/AudioManager.h"
#include "game/rooms/room039/Level039Controller.h"

namespace vr {

void Level039Lock::Register(eng::Registry& r) {
    r.Add<Level039Lock>("Level039Lock")
        .Field("screwsLeft", &Level039Lock::screwsLeft)
        .Field("targetEntity", &Level039Lock::targetEntity)
        .Field("onLockRemoved", &Level039Lock::onLockRemoved)
        .Field("controller", &Level039Lock::controller)
        .Field("shatterSound", &Level039Lock::shatterSound)
        .Method("RemoveScrew", &Level039Lock::RemoveScrew)
        .Method("OnLockRemoved", &Level039Lock::OnLockRemoved);
}

void Level039Lock::Start() {
    audioManager = GetScene().FindObjectOfType<AudioManager>();
    eng::Ref<Level039Lock> self = this;
    onLockRemoved.AddListener([self] {
        if (self) self->OnLockRemoved();
    });
}

void Level039Lock::RemoveScrew() {
    if (_fallen || screwsLeft <= 0) return;
    if (--screwsLeft > 0) return;
    // Set before the tweens start, so no later call can begin a second fall.
    _fallen = true;
    eng::Transform& t = GetTransform();
    eng::Ref<Level039Lock> self = this;
    // The drop is relative to where the plate hangs: a local y of 0.5 ends at -1.5.
    eng::tw::LocalMoveY(t, t.LocalPosition().y - FALL_DISTANCE, FALL_SECONDS)
        .SetEase(eng::Ease::InExpo)
        .OnComplete([self] {
            if (self) self->onLockRemoved.Invoke();
        });
    // Duration and ease match the fall, so the plate is fully transparent just as it stops.
    if (auto* sprite = GetComponent<eng::SpriteRenderer>())
        eng::tw::Fade(*sprite, 0, FALL_SECONDS).SetEase(eng::Ease::InExpo);
    if (audioManager) audioManager->PlaySound(shatterSound);
    if (targetEntity) {
        // Activated before its tweens begin. Unlike the fall, REVEAL_Y is an absolute local
        // height, whatever the object's starting y.
        targetEntity->SetActive(true);
        if (auto* sprite = targetEntity->GetComponent<eng::SpriteRenderer>())
            eng::tw::Fade(*sprite, 1, REVEAL_SECONDS);
        eng::tw::LocalMoveY(targetEntity->GetTransform(), REVEAL_Y, REVEAL_SECONDS)
            .SetEase(eng::Ease::InExpo);
    }
}

void Level039Lock::OnLockRemoved() {
    // The door counts each plate once, however often the end of its fall is reported.
    if (_counted) return;
    _counted = true;
    if (controller) controller->RemoveLock();
}

} // namespace vr
