/*
 * Swaps one figure of the professor for another when the method registered as ShockProfessor is
 * called.
 */
#include "game/rooms/room031/Level031Fish.h"

#include "engine/data/Registry.h"

namespace vr {

void Level031Fish::Register(eng::Registry& r) {
    r.Add<Level031Fish>("Level031Fish")
        .Field("professor", &Level031Fish::professor)
        .Field("professorShock", &Level031Fish::professorShock)
        .Field("keys", &Level031Fish::keys)
        .Method("ShockProfessor", &Level031Fish::ShockProfessor);
}

void Level031Fish::ShockProfessor() {
    // Each reference is tested separately, so an unset figure does not keep the other from
    // switching.
    if (professor) professor->SetActive(false);
    if (professorShock) professorShock->SetActive(true);
}

} // namespace vr
