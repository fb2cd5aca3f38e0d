/*
 * Lists the steps of the guide and mirrors the key's selection into the flag "KeySelected". Init
 * hooks the key's two callbacks, and without a key the steps are still set up.
 */
#include "game/rooms/room002/Level002Help.h"

#include "engine/data/Registry.h"
#include "game/interaction/Entity.h"

namespace vr {

void Level002Help::Register(eng::Registry& r) {
    r.Add<Level002Help>("Level002Help")
        .Base<HelpBehaviour>()
        .Field("key", &Level002Help::key)
        .Method("DragCarpet_Enter", &Level002Help::DragCarpet_Enter)
        .Method("PickupTheKey_Enter", &Level002Help::PickupTheKey_Enter)
        .Method("SelectTheKey_Enter", &Level002Help::SelectTheKey_Enter)
        .Method("UseTheKey_Enter", &Level002Help::UseTheKey_Enter)
        .Method("TapOnElevator_Enter", &Level002Help::TapOnElevator_Enter);
}

void Level002Help::Init() {
    InitStates({"DragCarpet", "PickupTheKey", "SelectTheKey", "UseTheKey", "TapOnElevator"});
    if (Entity* k = key.Get()) {
        eng::Ref<Level002Help> self(this);
        // The key keeps these callbacks, so they hold a Ref and test it on each call instead of
        // relying on a raw `this`.
        k->onSelect = [self] {
            if (self) self->SetValue("KeySelected", true);
        };
        k->onDeselect = [self] {
            if (self) self->SetValue("KeySelected", false);
        };
    }
}

} // namespace vr
