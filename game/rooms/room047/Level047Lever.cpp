/*
 * Lowers the water in two stages, one for each push of the lever, and then opens the room. A tap
 * only starts the push animation and the sounds; the animation calls MoveWater for the stage and
 * OnPushFinished to allow the next tap. The last stage ends in onWaterHidden, whose listener from
 * Start calls OnWaterHidden.
 */
#include "game/rooms/room047/Level047Lever.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Shortcuts.h"
#include "game/audio/AudioManager.h"
#include "game/shell/room/LevelController.h"

namespace vr {

void Level047Lever::Register(eng::Registry& r) {
    r.Add<Level047Lever>("Level047Lever")
        .Field("activated", &Level047Lever::activated)
        .Field("water", &Level047Lever::water)
        .Field("level", &Level047Lever::level)
        .Field("onWaterHidden", &Level047Lever::onWaterHidden)
        .Field("controller", &Level047Lever::controller)
        .Field("waterSound", &Level047Lever::waterSound)
        .Field("moveSound", &Level047Lever::moveSound)
        .Method("MoveWater", &Level047Lever::MoveWater)
        .Method("OnPushFinished", &Level047Lever::OnPushFinished)
        .Method("OnWaterHidden", &Level047Lever::OnWaterHidden);
}

void Level047Lever::Start() {
    eng::Ref<Level047Lever> self = this;
    onWaterHidden.AddListener([self] {
        if (self) self->OnWaterHidden();
    });
}

void Level047Lever::OnPointerClick(eng::PointerEventData&) {
    // One push at a time, and none once the water is gone.
    if (!activated || _pushing || level >= LAST_LEVEL) return;
    // This holds until OnPushFinished, so a push animation that never calls it would leave the
    // lever deaf to taps.
    _pushing = true;
    if (auto* animator = GetComponent<eng::Animator>()) animator->SetTrigger("Push");
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlaySound(moveSound);
        audio->PlaySound(waterSound, WATER_SOUND_DELAY);
    }
}

void Level047Lever::MoveWater() {
    if (level >= LAST_LEVEL) return;
    eng::Transform* t = water ? &water->GetTransform() : nullptr;
    // The level moves on as the tween starts, not when it ends. From level 0 the water goes to
    // -4.3, from level 1 to -5.3; both are fixed local heights.
    if (level == 0) {
        if (t) eng::tw::LocalMoveY(*t, FIRST_Y, WATER_SECONDS).SetEase(eng::Ease::InOutExpo);
        level = 1;
        return;
    }
    level = LAST_LEVEL;
    if (auto* collider = GetComponent<eng::Collider2D>()) collider->SetEnabled(false);
    eng::Ref<Level047Lever> self = this;
    auto done = [self] {
        if (self) self->onWaterHidden.Invoke();
    };
    // Without a water object there is no tween to wait for, so the listeners are called at once
    // and the room can still open.
    if (t)
        eng::tw::LocalMoveY(*t, LAST_Y, WATER_SECONDS).SetEase(eng::Ease::InOutExpo).OnComplete(done);
    else
        done();
}

void Level047Lever::OnPushFinished() {
    _pushing = false;
}

void Level047Lever::OnWaterHidden() {
    // The method is registered and also a listener, so it may run more than once; the room is
    // opened the first time only.
    if (_opened) return;
    _opened = true;
    if (controller) controller->OpenRoom();
}

} // namespace vr
