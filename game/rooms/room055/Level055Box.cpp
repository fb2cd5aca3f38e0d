/*
 * Moves the box to its floating height and then keeps a looping tween on it. DisableGravity sets
 * _released at once, so IsFloating is already true while the box is still sinking.
 */
#include "game/rooms/room055/Level055Box.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Registry.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Shortcuts.h"

namespace vr {

void Level055Box::Register(eng::Registry& r) {
    r.Add<Level055Box>("Level055Box").Method("DisableGravity", &Level055Box::DisableGravity);
}

void Level055Box::DisableGravity() {
    if (_released) return;
    _released = true;
    eng::Ref<Level055Box> self(this);
    eng::tw::LocalMoveY(GetTransform(), FLOAT_Y, SINK_SECONDS)
        .SetEase(eng::Ease::InOutSine)
        .OnComplete([self] {
            Level055Box* box = self.Get();
            if (!box) return;
            // The target is the height the box has just reached, so this loop holds it there.
            eng::tw::LocalMoveY(box->GetTransform(), FLOAT_Y, HOLD_SECONDS)
                .SetEase(eng::Ease::InOutSine)
                .SetLoops(-1);
            // Switched off after the 1 s sink, not at the call, so the tap area stays while the
            // box is moving.
            if (auto* collider = box->GetComponent<eng::Collider2D>()) collider->SetEnabled(false);
        });
}

} // namespace vr
