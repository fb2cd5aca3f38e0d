/*
 * Gives the taping animations three methods to call by name: two make a wrap visible, and one
 * releases the lock taken by Level015TapOnWire::Fix.
 */
#include "game/rooms/room015/Level015Tape.h"

#include "engine/data/Registry.h"
#include "engine/render/SpriteRenderer.h"
#include "game/shell/room/LevelController.h"

namespace vr {

void Level015Tape::Register(eng::Registry& r) {
    r.Add<Level015Tape>("Level015Tape")
        .Field("controller", &Level015Tape::controller)
        .Field("tapeLeft", &Level015Tape::tapeLeft)
        .Field("tapeRight", &Level015Tape::tapeRight)
        .Method("ShowTapeLeft", &Level015Tape::ShowTapeLeft)
        .Method("ShowTapeRight", &Level015Tape::ShowTapeRight)
        .Method("Unlock", &Level015Tape::Unlock);
}

void Level015Tape::ShowTapeLeft() {
    // Full alpha is more than looks: Level015Button::Press waits for exactly 1 on both wraps.
    if (tapeLeft) tapeLeft->SetColor({1, 1, 1, 1});
}

void Level015Tape::ShowTapeRight() {
    if (tapeRight) tapeRight->SetColor({1, 1, 1, 1});
}

void Level015Tape::Unlock() {
    if (controller) controller->Unlock();
}

} // namespace vr
