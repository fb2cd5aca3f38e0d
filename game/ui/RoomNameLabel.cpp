/*
 * Copies the current level's name from the pack in each level-loaded event into the Text on the
 * same object, listening only while enabled.
 */
#include "game/ui/RoomNameLabel.h"

#include "engine/data/Registry.h"
#include "engine/ui/Text.h"
#include "game/shell/LevelsPack.h"

namespace vr {

void RoomNameLabel::Register(eng::Registry& r) {
    r.Add<RoomNameLabel>("RoomNameLabel");
}

void RoomNameLabel::Awake() {
    _label = GetComponent<eng::Text>();
}

void RoomNameLabel::OnEnable() {
    Listen<OnLevelLoadedEvent>(this);
}

void RoomNameLabel::OnDisable() {
    StopListening<OnLevelLoadedEvent>(this);
}

// An event without a pack clears the label, so no earlier name stays.
void RoomNameLabel::OnGameEvent(const OnLevelLoadedEvent& e) {
    if (auto* label = _label.Get())
        label->SetText(e.GetLevelsPack() ? e.GetLevelsPack()->CurrentLevelName() : "");
}

} // namespace vr
