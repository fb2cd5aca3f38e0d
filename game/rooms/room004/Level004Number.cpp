/*
 * Switches one sprite between two pictures and keeps the matching flag; the renderer is fetched
 * once in Awake(), which has to run before SetActive() can change the picture.
 */
#include "game/rooms/room004/Level004Number.h"

#include "engine/data/Registry.h"
#include "engine/render/Picture.h"
#include "engine/render/SpriteRenderer.h"

namespace vr {

void Level004Number::Register(eng::Registry& r) {
    r.Add<Level004Number>("Level004Number")
        .Field("activeDrawable", &Level004Number::activeDrawable)
        .Field("inactiveDrawable", &Level004Number::inactiveDrawable)
        .Field("active", &Level004Number::active);
}

void Level004Number::Awake() {
    _renderer = GetComponent<eng::SpriteRenderer>();
}

void Level004Number::SetActive(bool state) {
    if (_renderer) _renderer->SetPicture(state ? activeDrawable : inactiveDrawable);
    // The flag changes even when no renderer was found, so IsActive() reports the last state asked
    // for.
    active = state;
}

} // namespace vr
