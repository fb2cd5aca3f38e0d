/*
 * Shows the board by scaling it up to 1, using the collider's enabled state in place of a flag:
 * the first call turns it off and later calls stop there. An object without a collider therefore
 * does not show the board.
 */
#include "game/rooms/room052/Level052BoxOpened.h"

#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Shortcuts.h"

namespace vr {

void Level052BoxOpened::Register(eng::Registry& r) {
    r.Add<Level052BoxOpened>("Level052BoxOpened")
        .Field("field", &Level052BoxOpened::field)
        .Method("ShowField", &Level052BoxOpened::ShowField);
}

void Level052BoxOpened::OnPointerClick(eng::PointerEventData&) {
    ShowField();
}

void Level052BoxOpened::ShowField() {
    auto* collider = GetComponent<eng::Collider2D>();
    if (!collider || !collider->Enabled()) return;
    collider->SetEnabled(false);
    if (field) eng::tw::Scale(field->GetTransform(), 1, SHOW_SECONDS);
}

} // namespace vr
