/*
 * Turns its object by speed times unscaled frame time, so neither frame rate nor time scale
 * changes the pace.
 */
#include "game/ui/Spinner.h"

#include "engine/app/Engine.h"
#include "engine/core/Transform.h"
#include "engine/data/Registry.h"
#include "engine/time/Clock.h"

#include <cmath>

namespace vr {

void Spinner::Register(eng::Registry& r) {
    r.Add<Spinner>("Spinner").Field("_degreesPerSecond", &Spinner::_degreesPerSecond);
}

void Spinner::Update() {
    auto& t = GetTransform();
    float angle = t.LocalRotation() + _degreesPerSecond * eng::Engine::Get().GetClock().UnscaledDeltaTime();
    // Wrapping keeps the angle small over a long run; fmod keeps the sign, so -370 becomes -10.
    t.SetLocalRotation(std::fmod(angle, 360.0f));
}

} // namespace vr
