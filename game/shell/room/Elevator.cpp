/*
 * Opens the way out of a room when it is completed. The pack arrives with the loaded event, the
 * completed event enables the collider, and a tap then triggers a request for the next room or a
 * return to the menu.
 */
#include "game/shell/room/Elevator.h"

#include "engine/data/Registry.h"
#include "engine/physics/Collider2D.h"
#include "game/shell/LevelsPack.h"

namespace vr {

void Elevator::Register(eng::Registry& r) {
    r.Add<Elevator>("Elevator").Method("PlayNextLevel", &Elevator::PlayNextLevel);
}

void Elevator::OnEnable() {
    _collider = GetComponent<eng::Collider2D>();
    // Keeps the exit closed until the completed event arrives.
    if (_collider) _collider->SetEnabled(false);
    Listen<OnLevelLoadedEvent, OnLevelCompletedEvent>(this);
}

void Elevator::OnDisable() {
    StopListening<OnLevelLoadedEvent, OnLevelCompletedEvent>(this);
}

void Elevator::OnPointerClick(eng::PointerEventData&) {
    PlayNextLevel();
}

void Elevator::OnGameEvent(const OnLevelLoadedEvent& e) {
    _levelsPack = e.GetLevelsPack();
}

void Elevator::OnGameEvent(const OnLevelCompletedEvent&) {
    if (_collider) _collider->SetEnabled(true);
}

void Elevator::PlayNextLevel() {
    if (_collider) {
        if (!_collider->Enabled()) return;
        // Closing the exit before triggering anything makes a second tap return at the check
        // above, so one completion sends one request.
        _collider->SetEnabled(false);
    }
    if (!_levelsPack || _levelsPack->IsLastLevel()) {
        // Without a pack there is no next room to go to: back to the menu.
        OnLevelLeftEvent::Trigger();
        return;
    }
    int next = _levelsPack->NextLevelIndex();
    OnLevelRequestedEvent::Trigger(_levelsPack, next, _levelsPack->GetLevelPathByIndex(next));
}

} // namespace vr
