#include "game/rooms/room046/Level046Tip.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"
#include "engine/tween/Shortcuts.h"
#include "game/audio/AudioManager.h"

namespace vr {

void Level046Tip::Register(eng::Registry& r) {
    r.Add<Level046Tip>("Level046Tip")
        .Field("paperSound", &Level046Tip::paperSound)
        .Method("HideTip", &Level046Tip::HideTip);
}

void Level046Tip::OnPointerClick(eng::PointerEventData&) {
    HideTip();
}

void Level046Tip::HideTip() {
    eng::Transform& t = GetGameObject().GetTransform();
    // A tip still unrolling turns round: one scale tween at a time, or the two would fight over it.
    eng::tw::Kill(&t);
    eng::tw::Scale(t, 0, TIP_SECONDS).SetEase(eng::Ease::InExpo);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(paperSound);
}

} // namespace vr
