/*
 * Runs the demo scene's movement: two endless tweens set going at the start, and a door spin
 * whenever Spin is called. The objects it works on are references set through the registered
 * fields, and one that is empty is simply skipped.
 */
#include "app/DemoController.h"

#include "app/DemoBeam.h"
#include "app/DemoCoin.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Registry.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace vr {

void DemoController::Register(eng::Registry& r) {
    r.Add<DemoController>("DemoController")
        .Field("door", &DemoController::_door)
        .Field("gem", &DemoController::_gem)
        .Field("sparks", &DemoController::_sparks)
        .Field("sound", &DemoController::_sound)
        .Field("label", &DemoController::_label)
        .Field("mirror", &DemoController::_mirror)
        .Field("mirrorSwing", &DemoController::_mirrorSwing)
        .Field("mirrorPeriod", &DemoController::_mirrorPeriod)
        .Method("Spin", &DemoController::Spin);
    // The beam and the coin are registered from here too, so one call covers all three demo
    // components.
    DemoBeam::Register(r);
    DemoCoin::Register(r);
}

void DemoController::Start() {
    if (eng::Transform* gem = _gem.Get())
        eng::tw::LocalMoveY(*gem, gem->LocalPosition().y + 0.25f, 1.2f)
            .SetEase(eng::Ease::InOutSine)
            .SetLoops(-1, eng::LoopType::Yoyo);
    if (eng::Transform* mirror = _mirror.Get()) {
        // Swings from one side of its resting angle to the other, so the beam sweeps.
        float rest = mirror->LocalRotation();
        // The turn below is relative, so the mirror must first be moved to one end. With swing 12
        // and period 3 it goes from 12 degrees below rest to 12 above in 1.5 s, then back.
        mirror->SetLocalRotation(rest - _mirrorSwing);
        eng::tw::LocalRotate(*mirror, 2 * _mirrorSwing, _mirrorPeriod / 2, eng::RotateMode::LocalAxisAdd)
            .SetEase(eng::Ease::InOutSine)
            .SetLoops(-1, eng::LoopType::Yoyo);
    }
}

void DemoController::Spin() {
    eng::Transform* door = _door.Get();
    // A call during a spin does nothing, since a second relative turn begun midway could leave the
    // door off its resting angle.
    if (!door || eng::tw::IsTweening(door)) return;
    eng::tw::LocalRotate(*door, -360, 1.2f, eng::RotateMode::LocalAxisAdd).SetEase(eng::Ease::OutBack);
    if (auto* s = _sound.Get()) s->Play();
    if (auto* p = _sparks.Get()) p->Emit(24);
    if (auto* l = _label.Get()) l->SetText(fmt::format("Spins: {}", ++_spins));
}

} // namespace vr
