/*
 * Sends a tapped floor cog into the open box and reports it there. Push starts the flight and a
 * delayed shrink; the end of the shrink runs onCogsInserted, which hides the cog and adds it to
 * the box's count. Awake has to build that callback before Push hands it over.
 */
#include "game/rooms/room049/Level049CogOnFloor.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Shortcuts.h"
#include "game/audio/AudioManager.h"
#include "game/rooms/room049/Level049Box.h"

namespace vr {

void Level049CogOnFloor::Register(eng::Registry& r) {
    r.Add<Level049CogOnFloor>("Level049CogOnFloor")
        .Field("box", &Level049CogOnFloor::box)
        .Field("pushSound", &Level049CogOnFloor::pushSound)
        .Method("Push", &Level049CogOnFloor::Push)
        .Method("OnCogsInserted", &Level049CogOnFloor::OnCogsInserted);
}

void Level049CogOnFloor::Awake() {
    eng::Ref<Level049CogOnFloor> self(this);
    // Captures a reference it can test instead of a bare this, so the call is skipped when the
    // reference is empty.
    onCogsInserted = [self] {
        if (self) self->OnCogsInserted();
    };
}

void Level049CogOnFloor::OnPointerClick(eng::PointerEventData&) {
    Push();
}

void Level049CogOnFloor::Push() {
    if (!box || !box->IsOpened() || _pushed) return;
    // Counted once: the cog takes no second tap while it flies into the box.
    _pushed = true;
    if (auto* collider = GetComponent<eng::Collider2D>()) collider->SetEnabled(false);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(pushSound);
    eng::Vec3 boxPosition = box->GetTransform().Position();
    eng::tw::Move(GetTransform(), eng::Vec3{boxPosition.x, boxPosition.y, -1}, MOVE_SECONDS)
        .SetEase(eng::Ease::OutExpo);
    // The shrink runs from 0.5 to 0.9 seconds after the tap, so the cog is counted 0.1 seconds
    // before the flight's full second is up; with OutExpo it has covered nearly all the way by
    // then.
    eng::tw::Scale(GetTransform(), 0, SHRINK_SECONDS).SetDelay(SHRINK_DELAY).OnComplete(onCogsInserted);
}

void Level049CogOnFloor::OnCogsInserted() {
    // The active flag doubles as the counted mark: a second call finds the cog switched off and
    // does not add it twice.
    if (!GetGameObject().ActiveSelf()) return;
    GetGameObject().SetActive(false);
    if (box) box->AddCog();
}

} // namespace vr
