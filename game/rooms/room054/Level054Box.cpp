/*
 * Brings up the handle's panel on a tap: the box's own collider goes off, the handle is enabled,
 * and the handle's parent is activated and scaled to 1 over half a second.
 */
#include "game/rooms/room054/Level054Box.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Registry.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Shortcuts.h"
#include "game/rooms/room054/Level054Handle.h"

namespace vr {

void Level054Box::Register(eng::Registry& r) {
    r.Add<Level054Box>("Level054Box").Field("handle", &Level054Box::handle);
}

void Level054Box::OnPointerClick(eng::PointerEventData&) {
    auto* collider = GetComponent<eng::Collider2D>();
    // A disabled collider doubles as the mark that the panel is already up, so no separate flag is
    // kept.
    if (!handle || handle->Solved() || (collider && !collider->Enabled())) return;
    if (collider) collider->SetEnabled(false);
    handle->SetEnabled(true);
    if (eng::Transform* panel = handle->GetTransform().Parent()) {
        panel->GetGameObject().SetActive(true);
        eng::tw::Scale(*panel, 1, SHOW_SECONDS);
    }
}

} // namespace vr
