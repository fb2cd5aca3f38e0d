/*
 * Cross-fades two pictures of a window on the first tap: this object's own sprite goes transparent
 * and the sprite of windowOpened goes opaque over the same FADE_TIME. A tap and a call by name
 * both end in Open, which acts once.
 */
#include "game/rooms/room048/Level048Window.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Shortcuts.h"
#include "game/audio/AudioManager.h"

namespace vr {

void Level048Window::Register(eng::Registry& r) {
    r.Add<Level048Window>("Level048Window")
        .Field("windowOpened", &Level048Window::windowOpened)
        .Field("openSound", &Level048Window::openSound)
        .Method("Open", &Level048Window::Open);
}

void Level048Window::Start() {
    audioManager = GetScene().FindObjectOfType<AudioManager>();
}

void Level048Window::OnPointerClick(eng::PointerEventData&) {
    Open();
}

void Level048Window::Open() {
    if (_opened) return;
    _opened = true;
    // Goes off now rather than after the fade, so the fading pane no longer catches taps meant for
    // what lies behind it.
    if (auto* collider = GetComponent<eng::Collider2D>()) collider->SetEnabled(false);
    if (windowOpened)
        if (auto* open = windowOpened->GetComponent<eng::SpriteRenderer>())
            eng::tw::Fade(*open, 1, FADE_TIME);
    if (auto* shut = GetComponent<eng::SpriteRenderer>()) eng::tw::Fade(*shut, 0, FADE_TIME);
    if (audioManager) audioManager->PlaySound(openSound);
}

} // namespace vr
