#include "game/rooms/room046/Level046Scroll.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"
#include "engine/tween/Shortcuts.h"
#include "game/audio/AudioManager.h"

namespace vr {

void Level046Scroll::Register(eng::Registry& r) {
    r.Add<Level046Scroll>("Level046Scroll")
        .Field("tip", &Level046Scroll::tip)
        .Field("paperSound", &Level046Scroll::paperSound)
        .Method("ShowTip", &Level046Scroll::ShowTip);
}

void Level046Scroll::OnPointerClick(eng::PointerEventData&) {
    ShowTip();
}

void Level046Scroll::ShowTip() {
    if (!tip) return;
    eng::Transform& t = tip->GetTransform();
    // A tip still folding away turns round: one scale tween at a time, or the two would fight over it.
    eng::tw::Kill(&t);
    eng::tw::Scale(t, 1, TIP_SECONDS).SetEase(eng::Ease::OutExpo);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(paperSound);
}

} // namespace vr
