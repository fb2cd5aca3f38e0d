#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/data/CallbackList.h"
#include "engine/input/PointerEvents.h"

#include <functional>

namespace eng {
class Registry;
}

namespace vr {

class LevelController;

/// A hatch between the upper and the underwater part of a room; the room is locked while the view moves.
/// With `upperLevel` and `lowerLevel` set, only the level on screen takes touches.
class SubmarineHole : public eng::Component, public eng::IPointerClickHandler {
public:
    bool underwater = false;
    eng::Ref<LevelController> controller;
    eng::Ref<eng::GameObject> objectToMove;
    eng::Ref<eng::GameObject> upperLevel;
    eng::Ref<eng::GameObject> lowerLevel;
    /// Set by room code; each is skipped when empty.
    std::function<void()> onGoDown;
    std::function<void()> onGoUp;
    eng::Vec3 insidePosition;
    eng::Vec3 outsidePosition;

    static void Register(eng::Registry& r);

    void Start() override;
    void OnPointerClick(eng::PointerEventData& e) override;
    /// The tap: locks the room and moves the view down or up.
    void Move();
    /// Unlocks the room.
    void Unlock();
    /// Lets touches reach the upper level only (true) or the lower level only (false).
    void LetTouchesReach(bool upper);

private:
    eng::CallbackList _onMove;
};

} // namespace vr
