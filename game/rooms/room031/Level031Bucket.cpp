/*
 * Shows the puddle when the pouring animation calls in, fading it to full opacity.
 */
#include "game/rooms/room031/Level031Bucket.h"

#include "engine/data/Registry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Shortcuts.h"

namespace vr {

void Level031Bucket::Register(eng::Registry& r) {
    r.Add<Level031Bucket>("Level031Bucket")
        .Field("water", &Level031Bucket::water)
        .Method("ShowWaterOnTheFloor", &Level031Bucket::ShowWaterOnTheFloor);
}

void Level031Bucket::ShowWaterOnTheFloor() {
    if (!water) return;
    // Activated first, so the fade plays on a visible object; without a sprite the puddle simply
    // appears.
    water->SetActive(true);
    if (auto* sprite = water->GetComponent<eng::SpriteRenderer>())
        eng::tw::Fade(*sprite, 1, WATER_FADE_SECONDS);
}

} // namespace vr
