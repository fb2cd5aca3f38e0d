/*
 * Plays a one-time blast as a set of timed tweens and then opens the exit. Activate starts
 * everything in one go once the lock is ready: the handle's push, the sounds, the swap of intact
 * for wrecked pieces and the delayed animation. Two callbacks bound in Start carry it on: the end
 * of the push runs OnBeforeExplode, which jolts the house, and the end of the swap runs OnExplode,
 * which removes the intact pieces and opens the room. The strands are tied together by their
 * delays alone, so a change to one constant shifts it against the others.
 */
#include "game/rooms/room018/Level018Detonator.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Shortcuts.h"
#include "game/audio/AudioManager.h"
#include "game/rooms/room018/Level018Lock.h"
#include "game/shell/GameManager.h"
#include "game/shell/room/LevelController.h"

namespace vr {

namespace {

/// Fades the picture of `go` to `alpha` after `delay`; null when it has no picture.
eng::SpriteRenderer* Level018DetonatorFade(eng::GameObject* go, float alpha, float delay, float duration,
                                           std::function<void()> done = {}) {
    auto* sprite = go ? go->GetComponent<eng::SpriteRenderer>() : nullptr;
    // Null tells the caller that no tween was made and `done` will not run, so it must arrange its
    // own follow-up if it needs one.
    if (!sprite) return nullptr;
    eng::tw::Fade(*sprite, alpha, duration).SetDelay(delay).OnComplete([done] {
        if (done) done();
    });
    return sprite;
}

/// Shows `go` see-through, ready to fade in.
void Level018DetonatorShowClear(eng::GameObject* go) {
    if (!go) return;
    go->SetActive(true);
    if (auto* sprite = go->GetComponent<eng::SpriteRenderer>()) {
        eng::Color c = sprite->GetColor();
        c.a = 0;
        sprite->SetColor(c);
    }
}

} // namespace

void Level018Detonator::Register(eng::Registry& r) {
    r.Add<Level018Detonator>("Level018Detonator")
        .Field("doorLock", &Level018Detonator::doorLock)
        .Field("handler", &Level018Detonator::handler)
        .Field("wireBefore", &Level018Detonator::wireBefore)
        .Field("wireAfter", &Level018Detonator::wireAfter)
        .Field("tnt01", &Level018Detonator::tnt01)
        .Field("tnt02", &Level018Detonator::tnt02)
        .Field("lockBefore", &Level018Detonator::lockBefore)
        .Field("lockAfter", &Level018Detonator::lockAfter)
        .Field("explosion", &Level018Detonator::explosion)
        .Field("house", &Level018Detonator::house)
        .Field("controller", &Level018Detonator::controller)
        .Field("explodeSound", &Level018Detonator::explodeSound)
        .Field("activateSound", &Level018Detonator::activateSound)
        .Method("Activate", &Level018Detonator::Activate)
        .Method("OnBeforeExplode", &Level018Detonator::OnBeforeExplode)
        .Method("OnExplode", &Level018Detonator::OnExplode);
}

void Level018Detonator::Start() {
    if (eng::GameObject* gm = GetScene().Find("GameManager")) gameManager = gm->GetComponent<GameManager>();
    audioManager = GetScene().FindObjectOfType<AudioManager>();
    eng::Ref<Level018Detonator> self(this);
    onBeforeExplode = [self] {
        if (self) self->OnBeforeExplode();
    };
    onExplode = [self] {
        if (self) self->OnExplode();
    };
}

void Level018Detonator::OnPointerClick(eng::PointerEventData&) {
    Activate();
}

void Level018Detonator::Activate() {
    if (_fired || !doorLock || !doorLock->isReadyToExplode()) return;
    // Set before anything starts, so further calls return above even while the blast is still
    // playing.
    _fired = true;
    if (auto* collider = GetComponent<eng::Collider2D>()) collider->SetEnabled(false);
    if (audioManager) {
        audioManager->PlaySound(activateSound);
        audioManager->PlaySound(explodeSound, EXPLODE_SOUND_DELAY);
    }

    std::function<void()> beforeExplode = onBeforeExplode;
    if (handler)
        eng::tw::LocalMoveY(handler->GetTransform(), HANDLE_DOWN_Y, PUSH_SECONDS)
            .SetEase(eng::Ease::InOutExpo)
            .OnComplete([beforeExplode] {
                if (beforeExplode) beforeExplode();
            });
    else if (beforeExplode)
        beforeExplode();

    Level018DetonatorShowClear(wireAfter.Get());
    Level018DetonatorShowClear(lockAfter.Get());
    std::function<void()> explode = onExplode;
    // The wrecked wire's fade also serves as the timer for OnExplode. If the wire has no sprite, a
    // delayed call of 1 + 0.2 = 1.2 seconds keeps the same moment, so OnExplode still runs.
    if (!Level018DetonatorFade(wireAfter.Get(), 1, SWAP_DELAY, SWAP_SECONDS, explode))
        eng::Tween::DelayedCall(SWAP_DELAY + SWAP_SECONDS, [explode] {
            if (explode) explode();
        });
    Level018DetonatorFade(lockAfter.Get(), 1, SWAP_DELAY, SWAP_SECONDS);
    for (eng::GameObject* piece : {wireBefore.Get(), tnt01.Get(), tnt02.Get(), lockBefore.Get()})
        Level018DetonatorFade(piece, 0, SWAP_DELAY, SWAP_SECONDS);

    eng::Ref<eng::GameObject> blast = explosion;
    // The blast shows at 0.9 seconds, just before the pieces start to swap at 1. The reference is
    // tested when the call fires, not when it is queued.
    eng::Tween::DelayedCall(BLOWUP_DELAY, [blast] {
        if (!blast) return;
        if (auto* animator = blast->GetComponent<eng::Animator>()) animator->SetTrigger("Blowup");
    });
}

void Level018Detonator::OnBeforeExplode() {
    if (!house) return;
    eng::Transform& t = house->GetTransform();
    // This replaces the whole local position, y and z included, so the house must rest at its
    // parent's origin or it will not return to where it stood.
    t.SetLocalPosition({JOLT_X, 0, 0});
    eng::tw::LocalMoveX(t, 0, JOLT_SECONDS).SetEase(eng::Ease::OutElastic);
}

void Level018Detonator::OnExplode() {
    // These pieces fade with the same delay and length as the wire, so their fades are due to end
    // at this same moment.
    for (eng::GameObject* piece : {wireBefore.Get(), tnt01.Get(), tnt02.Get(), lockBefore.Get()})
        if (piece) piece->SetActive(false);
    if (controller) controller->OpenRoom();
}

} // namespace vr
