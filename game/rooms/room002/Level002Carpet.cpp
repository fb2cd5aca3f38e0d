/*
 * Moves the carpet sideways with the finger and reports when it is near its left limit.
 * BeginDragAt records where the finger and the carpet were, and DragTo works from those two
 * points, so it must run first. Both pointer handlers only pass on the screen position.
 */
#include "game/rooms/room002/Level002Carpet.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/render/Camera.h"
#include "game/audio/AudioManager.h"
#include "game/interaction/ScreenToWorld.h"

#include <algorithm>
#include <cmath>

namespace vr {

void Level002Carpet::Register(eng::Registry& r) {
    r.Add<Level002Carpet>("Level002Carpet")
        .Field("leftBounce", &Level002Carpet::leftBounce)
        .Field("rightBounce", &Level002Carpet::rightBounce)
        .Field("onDragSound", &Level002Carpet::onDragSound)
        .Field("_onLeftBounceReached", &Level002Carpet::_onLeftBounceReached)
        .Field("_leftBounceReachDelta", &Level002Carpet::_leftBounceReachDelta);
}

void Level002Carpet::Start() {
    audioManager = GetScene().FindObjectOfType<AudioManager>();
}

void Level002Carpet::OnBeginDrag(eng::PointerEventData& e) {
    BeginDragAt(e.position);
}

void Level002Carpet::OnDrag(eng::PointerEventData& e) {
    DragTo(e.position);
}

void Level002Carpet::BeginDragAt(eng::Vec2 screen) {
    touchPosition = ScreenToWorld(screen);
    initialPosition = GetTransform().Position();
    if (audioManager && onDragSound) audioManager->PlaySound(onDragSound);
}

// Needs leftBounce <= rightBounce, as std::clamp requires. With the carpet at 1, the finger down
// at 2 and now at -4, and limits -3 and 1, 1 + (-4 - 2) = -5 is clamped to -3.
void Level002Carpet::DragTo(eng::Vec2 screen) {
    // A finger that runs past a limit, however fast, leaves the carpet at that limit.
    const float x =
        std::clamp(initialPosition.x + (ScreenToWorld(screen).x - touchPosition.x), leftBounce, rightBounce);
    targetPosition = {x, initialPosition.y, initialPosition.z};
    GetTransform().SetPosition(targetPosition);
    // The distance is inclusive: with the limit at -3 and the default 0.5, the callbacks run from
    // -2.5 leftwards.
    if (std::abs(x - leftBounce) <= _leftBounceReachDelta) _onLeftBounceReached.Invoke();
}

} // namespace vr
