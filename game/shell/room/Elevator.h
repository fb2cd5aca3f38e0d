#pragma once
#include "engine/core/Component.h"
#include "engine/input/PointerEvents.h"
#include "game/shell/Events.h"

namespace eng {
class Registry;
class Collider2D;
} // namespace eng

namespace vr {

class LevelsPack;

/// The room's exit: tappable once the room is completed; leads to the pack's next room, or to the menu
/// after the pack's last room.
class Elevator : public eng::Component, public eng::IPointerClickHandler {
public:
    static void Register(eng::Registry& r);

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerClick(eng::PointerEventData& e) override;

    void OnGameEvent(const OnLevelLoadedEvent& e);
    void OnGameEvent(const OnLevelCompletedEvent& e);

    /// Leaves the room: requests the pack's next room, or leaves for the menu on its last room.
    void PlayNextLevel();

    eng::Collider2D* Collider() const { return _collider.Get(); }
    LevelsPack* Pack() const { return _levelsPack; }

private:
    eng::Ref<eng::Collider2D> _collider;
    LevelsPack* _levelsPack = nullptr; // packs are assets that live for the whole run
};

} // namespace vr
