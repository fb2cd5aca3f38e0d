/*
 * Passes one registry to the Register functions of the picture, its parts and the mini-game, so a
 * single call covers all three.
 */
#include "engine/data/Registry.h"
#include "game/rooms/room027/Level027MiniGame.h"
#include "game/rooms/room027/Level027Picture.h"
#include "game/rooms/room027/Level027PicturePart.h"

namespace vr {

/// Registers room 27's own components.
void RegisterRoom027Types(eng::Registry& registry) {
    Level027Picture::Register(registry);
    Level027PicturePart::Register(registry);
    Level027MiniGame::Register(registry);
}

} // namespace vr
