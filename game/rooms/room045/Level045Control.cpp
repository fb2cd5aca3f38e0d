/*
 * Turns a tap on an arrow, or a call of the registered Push method, into one slide of the board's
 * marker.
 */
#include "game/rooms/room045/Level045Control.h"

#include "engine/audio/AudioClip.h"
#include "engine/data/Registry.h"
#include "game/audio/AudioManager.h"
#include "game/rooms/room045/Level045Field.h"

namespace vr {

void Level045Control::Register(eng::Registry& r) {
    r.Add<Level045Control>("Level045Control")
        .Field("direction", &Level045Control::direction)
        .Field("field", &Level045Control::field)
        .Field("moveSound", &Level045Control::moveSound)
        .Method("Push", &Level045Control::Push);
}

void Level045Control::OnPointerClick(eng::PointerEventData&) {
    Push();
}

void Level045Control::Push() {
    // A solved board is refused here as well as in MoveByDirection, so that the move sound stays
    // silent too.
    if (!field || !field->IsInProgress()) return;
    field->MoveByDirection(direction);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(moveSound);
}

} // namespace vr
