/*
 * Adds up the time a pointer is held on a frozen object and thaws it once the total is enough. The
 * pointer handlers just set or clear `touched`; Update reads it and feeds the frame time to Warm,
 * which calls Thaw at the limit. Thaw switches off the component and its collider and starts the
 * fade.
 */
#include "game/rooms/room016/Level016Froze.h"

#include "engine/app/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Shortcuts.h"
#include "game/audio/AudioManager.h"

namespace vr {

void Level016Froze::Register(eng::Registry& r) {
    r.Add<Level016Froze>("Level016Froze")
        .Field("unfreezeTime", &Level016Froze::unfreezeTime)
        .Field("breathingSound", &Level016Froze::breathingSound);
}

void Level016Froze::Start() {
    timer = 0;
    touched = false;
    if (eng::GameObject* gm = GetScene().Find("GameManager")) audioManager = gm->GetComponent<AudioManager>();
    if (!audioManager) audioManager = GetScene().FindObjectOfType<AudioManager>();
}

void Level016Froze::OnPointerDown(eng::PointerEventData&) {
    touched = true;
}

void Level016Froze::OnPointerUp(eng::PointerEventData&) {
    touched = false;
}

void Level016Froze::Update() {
    if (touched) Warm(eng::Engine::Get().GetClock().DeltaTime());
}

void Level016Froze::Warm(float dt) {
    if (_thawed) return;
    // The time is kept between presses, so a hold may be split over several.
    timer += dt;
    // With the default of 2 seconds, a press of 1.5 s leaves `timer` at 1.5, and 0.5 s more in a
    // later press reaches the limit.
    if (timer >= unfreezeTime) Thaw();
}

void Level016Froze::Thaw() {
    _thawed = true;
    touched = false;
    SetEnabled(false);
    if (audioManager && breathingSound) audioManager->PlaySound(breathingSound);
    if (auto* collider = GetComponent<eng::Collider2D>()) collider->SetEnabled(false);
    if (auto* sprite = GetComponent<eng::SpriteRenderer>())
        eng::tw::Fade(*sprite, THAWED_ALPHA, THAW_FADE_SECONDS);
}

} // namespace vr
