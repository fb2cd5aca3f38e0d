/*
 * Tips the barrel over once enough tilt time has built up. Update adds the frame time while the x
 * acceleration is above the threshold or the space key reads as pressed, and calls Drop at the
 * limit. Drop ends the counting through _dropped, and its sound plays when the rotation completes.
 */
#include "game/rooms/room055/Level055Barrel.h"

#include "engine/app/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/data/Registry.h"
#include "engine/input/Input.h"
#include "engine/time/Clock.h"
#include "engine/tween/Shortcuts.h"
#include "game/audio/AudioManager.h"

namespace vr {

void Level055Barrel::Register(eng::Registry& r) {
    r.Add<Level055Barrel>("Level055Barrel")
        .Field("dropTimer", &Level055Barrel::dropTimer)
        .Field("sound", &Level055Barrel::sound);
}

void Level055Barrel::Start() {
    audioManager = GetScene().FindObjectOfType<AudioManager>();
}

void Level055Barrel::Update() {
    if (_dropped) return;
    eng::Engine& engine = eng::Engine::Get();
    const eng::Input& input = engine.GetInput();
    // The time adds up over separate tilts: frames held upright leave it as it is.
    if (input.Acceleration().x > TILT_THRESHOLD || input.KeyPressed("Space"))
        dropTimer += engine.GetClock().DeltaTime();
    // With tilted frames of 0.04 s the timer reads 0.04, 0.08 and 0.12, so the third one passes
    // the 0.1 s limit.
    if (dropTimer >= DROP_SECONDS) Drop();
}

void Level055Barrel::Drop() {
    // Set before the 1 s fall begins, so the next frames do not start the rotation again.
    _dropped = true;
    eng::Ref<Level055Barrel> self(this);
    eng::tw::Rotate(GetTransform(), FALLEN_ANGLE, FALL_SECONDS).OnComplete([self] {
        if (self && self->audioManager) self->audioManager->PlaySound(self->sound);
    });
}

} // namespace vr
