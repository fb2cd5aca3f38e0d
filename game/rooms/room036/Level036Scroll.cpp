/*
 * Unrolls the scroll on a tap and makes the wheel usable. The scroll's own collider doubles as the
 * record of whether it has been opened, so no separate flag is kept. ShowTip is a separate step,
 * registered by name, that fades the hint in.
 */
#include "game/rooms/room036/Level036Scroll.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Shortcuts.h"
#include "game/audio/AudioManager.h"

namespace vr {

void Level036Scroll::Register(eng::Registry& r) {
    r.Add<Level036Scroll>("Level036Scroll")
        .Field("tip", &Level036Scroll::tip)
        .Field("wheelCollider", &Level036Scroll::wheelCollider)
        .Field("paperSound", &Level036Scroll::paperSound)
        .Method("ShowTip", &Level036Scroll::ShowTip);
}

void Level036Scroll::OnPointerClick(eng::PointerEventData&) {
    // The scroll unrolls once; its tap area goes with the first tap.
    auto* own = GetComponent<eng::Collider2D>();
    // A disabled collider means the scroll is already open, which also stops a click delivered by
    // direct call.
    if (own && !own->Enabled()) return;
    if (own) own->SetEnabled(false);
    if (auto* animator = GetComponent<eng::Animator>()) animator->SetTrigger("Open");
    // Level036Wheel gets its pointer events through this collider, so the wheel can be turned from
    // the first tap on, even before the hint has faded in.
    if (wheelCollider) wheelCollider->SetEnabled(true);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(paperSound);
}

void Level036Scroll::ShowTip() {
    if (tip) eng::tw::Fade(*tip, 1, TIP_FADE_SECONDS);
}

} // namespace vr
