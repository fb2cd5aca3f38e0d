/*
 * Switches on the cauldron's fire object when called by its registered name; Level035Snow refuses
 * taps until its fire is active.
 */
#include "game/rooms/room035/Level035Torch.h"

#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"

namespace vr {

void Level035Torch::Register(eng::Registry& r) {
    r.Add<Level035Torch>("Level035Torch")
        .Field("cauldrunFire", &Level035Torch::cauldrunFire)
        .Method("ActivateCauldrunFire", &Level035Torch::ActivateCauldrunFire);
}

void Level035Torch::ActivateCauldrunFire() {
    if (cauldrunFire) cauldrunFire->SetActive(true);
}

} // namespace vr
