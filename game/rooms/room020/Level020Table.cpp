/*
 * Opens a cabinet once on a tap: the colliders of the two items inside are enabled, its own is
 * disabled and its transform slides to OPEN_Y.
 */
#include "game/rooms/room020/Level020Table.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Shortcuts.h"
#include "game/audio/AudioManager.h"

namespace vr {

void Level020Table::Register(eng::Registry& r) {
    r.Add<Level020Table>("Level020Table")
        .Field("paper", &Level020Table::paper)
        .Field("disk", &Level020Table::disk)
        .Field("openSound", &Level020Table::openSound)
        .Field("audioManager", &Level020Table::audioManager)
        .Method("Open", &Level020Table::Open);
}

void Level020Table::Start() {
    if (!audioManager) audioManager = GetScene().FindObjectOfType<AudioManager>();
}

void Level020Table::OnPointerClick(eng::PointerEventData&) {
    Open();
}

void Level020Table::Open() {
    if (_opened) return;
    _opened = true;
    if (paper) paper->SetEnabled(true);
    if (disk) disk->SetEnabled(true);
    // With its own collider off, the front no longer takes taps. The items can be tapped from this
    // moment, not only when the slide ends.
    if (auto* collider = GetComponent<eng::Collider2D>()) collider->SetEnabled(false);
    // InExpo starts very slowly and covers most of the distance near the end of the half second.
    eng::tw::LocalMoveY(GetTransform(), OPEN_Y, OPEN_SECONDS).SetEase(eng::Ease::InExpo);
    if (audioManager) audioManager->PlaySound(openSound);
}

} // namespace vr
