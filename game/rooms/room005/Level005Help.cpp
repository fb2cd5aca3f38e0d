/*
 * Turns events from the room's hatches and inventory items into named flags on the guide. Init()
 * declares the step names and then installs hooks, so the flags change as the player moves and
 * selects things. The hatch flag is different: it is worked out from positions each time
 * UpdateHatch() is called by name.
 */
#include "game/rooms/room005/Level005Help.h"

#include "engine/data/Registry.h"
#include "engine/physics/Collider2D.h"
#include "game/interaction/Entity.h"
#include "game/shell/room/SubmarineCover.h"
#include "game/shell/room/SubmarineHole.h"

namespace vr {

void Level005Help::Register(eng::Registry& r) {
    r.Add<Level005Help>("Level005Help")
        .Base<HelpBehaviour>()
        .Field("holeController", &Level005Help::holeController)
        .Field("underwaterHoleController", &Level005Help::underwaterHoleController)
        .Field("cover", &Level005Help::cover)
        .Field("spray", &Level005Help::spray)
        .Field("sponge", &Level005Help::sponge)
        .Field("spongeWithSpray", &Level005Help::spongeWithSpray)
        .Method("UpdateHatch", &Level005Help::UpdateHatch)
        .Method("PickupSpray_Enter", &Level005Help::PickupSpray_Enter)
        .Method("OpenTheHole_Enter", &Level005Help::OpenTheHole_Enter)
        .Method("GoUnderwater_Enter", &Level005Help::GoUnderwater_Enter)
        .Method("PickupSponge_Enter", &Level005Help::PickupSponge_Enter)
        .Method("SelectSpray_Enter", &Level005Help::SelectSpray_Enter)
        .Method("SelectSponge_Enter", &Level005Help::SelectSponge_Enter)
        .Method("SelectSpongeWithSpray_Enter", &Level005Help::SelectSpongeWithSpray_Enter)
        .Method("GoInside_Enter", &Level005Help::GoInside_Enter)
        .Method("CleanTheDoor_Enter", &Level005Help::CleanTheDoor_Enter)
        .Method("TapElevator_Enter", &Level005Help::TapElevator_Enter);
}

void Level005Help::Init() {
    // The names repeat the enumerators of States, in the same order.
    InitStates({"PickupSpray", "OpenTheHole", "GoUnderwater", "PickupSponge", "SelectSpray", "SelectSponge",
                "SelectSpongeWithSpray", "GoInside", "CleanTheDoor", "TapElevator"});
    eng::Ref<Level005Help> self(this);
    // Builds a hook that sets one flag to a fixed value. The name is kept as a bare pointer, which
    // holds because each call below passes a string literal. The guide is tested when the hook
    // runs, since it may be gone by then.
    auto flag = [self](const char* name, bool value) {
        return [self, name, value] {
            if (self) self->SetValue(name, value);
        };
    };
    // Both hatches write the same flag, so the last passage decides it: diving clears "Inside" and
    // climbing back sets it.
    for (SubmarineHole* hole : {holeController.Get(), underwaterHoleController.Get()}) {
        if (!hole) continue;
        hole->onGoDown = flag("Inside", false);
        hole->onGoUp = flag("Inside", true);
    }
    if (Entity* e = spray.Get()) {
        e->onSelect = flag("SpraySelected", true);
        e->onDeselect = flag("SpraySelected", false);
    }
    // Selecting the sponge unselects the spray without telling it.
    if (Entity* e = sponge.Get()) e->onSelect = flag("SpraySelected", false);
    if (Entity* e = spongeWithSpray.Get()) {
        e->onSelect = flag("SpongeWithSpraySelected", true);
        e->onDeselect = flag("SpongeWithSpraySelected", false);
    }
}

void Level005Help::UpdateHatch() {
    // With either object missing, the flag keeps its earlier value.
    if (!cover || !holeController) return;
    auto* mat = cover->GetComponent<eng::Collider2D>();
    // Only the hatch's own position is tested, so a mat that still overlaps the rim but not that
    // point counts as slid off. A mat without a collider covers nothing.
    bool covered = mat && mat->OverlapPoint(holeController->GetTransform().Position().XY());
    SetValue("HatchOpened", !covered);
}

} // namespace vr
