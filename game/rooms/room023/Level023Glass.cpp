/*
 * Counts clicks on the glass and swaps it for the broken version once enough have landed. Until
 * then each click plays a sound and shakes the glass; the last one cross-fades the two sprites and
 * disables the collider.
 */
#include "game/rooms/room023/Level023Glass.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Shortcuts.h"
#include "game/audio/AudioManager.h"

namespace vr {

void Level023Glass::Register(eng::Registry& r) {
    r.Add<Level023Glass>("Level023Glass")
        .Field("brokenGlass", &Level023Glass::brokenGlass)
        .Field("glass", &Level023Glass::glass)
        .Field("hits", &Level023Glass::hits)
        .Field("broken", &Level023Glass::broken)
        .Field("hitSound", &Level023Glass::hitSound)
        .Field("breakSound", &Level023Glass::breakSound);
}

void Level023Glass::Start() {
    audioManager = GetScene().FindObjectOfType<AudioManager>();
}

void Level023Glass::OnPointerClick(eng::PointerEventData&) {
    if (broken || !glass) return;
    eng::Transform& t = glass->GetTransform();
    // Finishes a shake still running, so that quick knocks do not pile up on one another.
    eng::tw::Complete(&t);
    // Tested before counting: from 0, three knocks raise hits to 3, and the fourth finds 3 > 2 and
    // breaks the glass.
    if (hits > KNOCKS_BEFORE_BREAK) {
        if (audioManager) audioManager->PlaySound(breakSound);
        if (auto* sprite = glass->GetComponent<eng::SpriteRenderer>())
            eng::tw::Fade(*sprite, 0, FADE_SECONDS);
        if (brokenGlass) {
            brokenGlass->SetActive(true);
            if (auto* sprite = brokenGlass->GetComponent<eng::SpriteRenderer>())
                eng::tw::Fade(*sprite, 1, FADE_SECONDS);
        }
        broken = true;
        if (auto* collider = GetComponent<eng::Collider2D>()) collider->SetEnabled(false);
        return;
    }
    if (audioManager) audioManager->PlaySound(hitSound);
    ++hits;
    // An absolute position, so repeated knocks do not creep sideways; it also zeroes the local y
    // and z.
    t.SetLocalPosition({KNOCK_X, 0, 0});
    eng::tw::PunchPosition(t, {KNOCK_X, 0, 0}, PUNCH_SECONDS, PUNCH_VIBRATO, 1);
}

} // namespace vr
