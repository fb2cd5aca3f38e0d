/*
 * Moves a cover sideways with the finger. BeginDragAt stores where the finger and the cover were
 * in world space, and DragTo works out each new position from those two, so it must come after a
 * BeginDragAt.
 */
#include "game/shell/room/SubmarineCover.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/render/Camera.h"
#include "game/audio/AudioManager.h"
#include "game/interaction/ScreenToWorld.h"

namespace vr {

void SubmarineCover::Register(eng::Registry& r) {
    r.Add<SubmarineCover>("SubmarineCover")
        .Field("leftBounce", &SubmarineCover::leftBounce)
        .Field("rightBounce", &SubmarineCover::rightBounce)
        .Field("dragSound", &SubmarineCover::dragSound);
}

void SubmarineCover::Start() {
    if (eng::GameObject* gm = GetScene().Find("GameManager")) audioManager = gm->GetComponent<AudioManager>();
}

void SubmarineCover::OnBeginDrag(eng::PointerEventData& e) {
    BeginDragAt(e.position);
}

void SubmarineCover::OnDrag(eng::PointerEventData& e) {
    DragTo(e.position);
}

void SubmarineCover::BeginDragAt(eng::Vec2 screen) {
    touchPosition = ScreenToWorld(screen);
    initialPosition = GetTransform().Position();
    if (audioManager) audioManager->PlaySound(dragSound);
}

void SubmarineCover::DragTo(eng::Vec2 screen) {
    // Measured from the start of the drag, so no error builds up: a cover at x 2 touched at 5 goes
    // to 3.5 when the finger reaches 6.5.
    float x = initialPosition.x + (ScreenToWorld(screen).x - touchPosition.x);
    targetPosition = {x, initialPosition.y, initialPosition.z};
    // Both bounds are exclusive and x isn't clamped. Beyond them the cover stays at its last
    // accepted position, though targetPosition still follows the finger.
    if (leftBounce < x && x < rightBounce) GetTransform().SetPosition(targetPosition);
}

} // namespace vr
