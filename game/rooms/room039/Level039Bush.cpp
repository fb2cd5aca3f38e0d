/*
 * Drags the object along x only. OnBeginDrag stores the finger's and the object's starting points,
 * and OnDrag measures from them, so the object does not jump to the finger.
 */
#include "game/rooms/room039/Level039Bush.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "game/audio/AudioManager.h"
#include "game/interaction/ScreenToWorld.h"

namespace vr {

void Level039Bush::Register(eng::Registry& r) {
    r.Add<Level039Bush>("Level039Bush")
        .Field("leftBounce", &Level039Bush::leftBounce)
        .Field("rightBounce", &Level039Bush::rightBounce)
        .Field("onDragSound", &Level039Bush::onDragSound);
}

void Level039Bush::Start() {
    audioManager = GetScene().FindObjectOfType<AudioManager>();
}

void Level039Bush::OnBeginDrag(eng::PointerEventData& e) {
    touchPosition = ScreenToWorld(e.position);
    initialPosition = GetTransform().Position();
    if (audioManager && onDragSound) audioManager->PlaySound(onDragSound);
}

void Level039Bush::OnDrag(eng::PointerEventData& e) {
    float x = initialPosition.x + (ScreenToWorld(e.position).x - touchPosition.x);
    targetPosition = {x, initialPosition.y, initialPosition.z};
    // Starting at x 1 with the touch at 3, a finger at 3.5 gives 1.5. A position on or past a
    // limit is skipped, not clamped, so the last accepted one stays.
    if (leftBounce < x && x < rightBounce) GetTransform().SetPosition(targetPosition);
}

} // namespace vr
