/*
 * Holds the on/off state that a pillar reads to run its roller, and shows it with a picture and a
 * sound. Toggle, which taps reach, ignores a disabled lever and reports to the controller after
 * switching off; TurnOff shares Flip but does neither.
 */
#include "game/rooms/room019/Level019Lever.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/render/Picture.h"
#include "engine/render/SpriteRenderer.h"
#include "game/audio/AudioManager.h"
#include "game/rooms/room019/Level019Controller.h"

namespace vr {

void Level019Lever::Register(eng::Registry& r) {
    r.Add<Level019Lever>("Level019Lever")
        .Field("offDrawable", &Level019Lever::offDrawable)
        .Field("onDrawable", &Level019Lever::onDrawable)
        .Field("on", &Level019Lever::on)
        .Field("controller", &Level019Lever::controller)
        .Field("leverSound", &Level019Lever::leverSound)
        .Method("Toggle", &Level019Lever::Toggle)
        .Method("TurnOff", &Level019Lever::TurnOff);
}

void Level019Lever::Start() {
    audioManager = GetScene().FindObjectOfType<AudioManager>();
}

void Level019Lever::OnPointerClick(eng::PointerEventData&) {
    Toggle();
}

void Level019Lever::Toggle() {
    if (!Enabled()) return;
    Flip();
    // The flip has to come first, since CheckCombination turns away a lever that is still on. That
    // call may disable this lever, which ends its response to taps.
    if (!on && controller) controller->CheckCombination(*this);
}

void Level019Lever::TurnOff() {
    if (on) Flip();
}

void Level019Lever::Flip() {
    if (audioManager) audioManager->PlaySound(leverSound);
    on = !on;
    if (auto* sprite = GetComponent<eng::SpriteRenderer>()) sprite->SetPicture(on ? onDrawable : offDrawable);
}

} // namespace vr
