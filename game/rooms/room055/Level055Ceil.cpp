/*
 * Plays the end of the cage once, then passes control to the box. CheckLocks may be called any
 * number of times; _dissolving lets it start the tweens only once.
 */
#include "game/rooms/room055/Level055Ceil.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Registry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Shortcuts.h"
#include "game/rooms/room055/Level055Box.h"

namespace vr {

void Level055Ceil::Register(eng::Registry& r) {
    r.Add<Level055Ceil>("Level055Ceil")
        .Field("lock00", &Level055Ceil::lock00)
        .Field("lock01", &Level055Ceil::lock01)
        .Field("box", &Level055Ceil::box)
        .Method("CheckLocks", &Level055Ceil::CheckLocks);
}

void Level055Ceil::CheckLocks() {
    if (_dissolving) return;
    // An unset or inactive lock counts as gone, so a lock must switch itself off before it calls
    // here.
    if ((lock00 && lock00->ActiveSelf()) || (lock01 && lock01->ActiveSelf())) return;
    _dissolving = true;
    eng::Transform& t = GetTransform();
    eng::tw::Rotate(t, DISSOLVE_TURN, DISSOLVE_SECONDS, eng::RotateMode::LocalAxisAdd);
    if (auto* sprite = GetComponent<eng::SpriteRenderer>()) eng::tw::Fade(*sprite, 0, DISSOLVE_SECONDS);
    // The callback holds its own reference to the box and nothing of this object.
    eng::Ref<Level055Box> freed = box;
    eng::tw::Scale(t, 0, DISSOLVE_SECONDS).OnComplete([freed] {
        if (freed) freed->DisableGravity();
    });
}

} // namespace vr
