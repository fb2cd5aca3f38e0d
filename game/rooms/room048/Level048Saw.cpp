/*
 * Swaps the whole plank for its two pieces: the long picture fades while both piece animators get
 * their trigger. It also links the sawing to the gap, since it raises the flag that
 * Level048Hole::Place waits for.
 */
#include "game/rooms/room048/Level048Saw.h"

#include "engine/anim/Animator.h"
#include "engine/data/Registry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Shortcuts.h"
#include "game/rooms/room048/Level048Hole.h"

namespace vr {

void Level048Saw::Register(eng::Registry& r) {
    r.Add<Level048Saw>("Level048Saw")
        .Field("plank00Animator", &Level048Saw::plank00Animator)
        .Field("plank01Animator", &Level048Saw::plank01Animator)
        .Field("longPlank", &Level048Saw::longPlank)
        .Field("hole", &Level048Saw::hole)
        .Method("DestroyPlank", &Level048Saw::DestroyPlank);
}

void Level048Saw::DestroyPlank() {
    // The plank is cut once: a second call neither fades nor drops the pieces again.
    if (_destroyed) return;
    _destroyed = true;
    if (longPlank) eng::tw::Fade(*longPlank, 0, FADE_TIME);
    if (plank00Animator) plank00Animator->SetTrigger("Place");
    if (plank01Animator) plank01Animator->SetTrigger("Place");
    // Raised at once, without waiting for the fade to end, so a board can be laid from this
    // moment.
    if (hole) hole->readyToPlace = true;
}

} // namespace vr
