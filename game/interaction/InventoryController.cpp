/*
 * Answers questions about the inventory's cells and empties them when the room changes. The
 * lookups walk the same `cells` list in order and skip references that are no longer alive, so the
 * first match wins. While enabled, the component listens for level events: a loaded level updates
 * the name label, and the other four all lead to Cleanup.
 */
#include "game/interaction/InventoryController.h"

#include "engine/data/Registry.h"
#include "engine/ui/Text.h"
#include "game/interaction/Cell.h"
#include "game/interaction/Entity.h"
#include "game/shell/Events.h"
#include "game/shell/LevelsPack.h"

namespace vr {

void InventoryController::Register(eng::Registry& r) {
    r.Add<InventoryController>("InventoryController")
        .Field("cells", &InventoryController::cells)
        .Field("levelName", &InventoryController::levelName)
        .Method("Deselect", &InventoryController::Deselect)
        .Method("Cleanup", &InventoryController::Cleanup);
}

void InventoryController::OnEnable() {
    Listen<OnLevelLoadedEvent, OnLevelLeftEvent, OnLevelRequestedEvent, OnLevelRestartRequestedEvent,
           OnLevelSkipRequestedEvent>(this);
}

void InventoryController::OnDisable() {
    // This list must match the one in OnEnable, or a disabled inventory would go on receiving an
    // event.
    StopListening<OnLevelLoadedEvent, OnLevelLeftEvent, OnLevelRequestedEvent, OnLevelRestartRequestedEvent,
                  OnLevelSkipRequestedEvent>(this);
}

Cell* InventoryController::GetFreeCell() const {
    for (const eng::Ref<Cell>& c : cells)
        if (Cell* cell = c.Get(); cell && cell->isEmpty()) return cell;
    return nullptr;
}

Cell* InventoryController::FindSelectedCell() const {
    for (const eng::Ref<Cell>& c : cells)
        if (Cell* cell = c.Get(); cell && !cell->isEmpty() && cell->IsSelected()) return cell;
    return nullptr;
}

Entity* InventoryController::SelectedEntity() const {
    Cell* cell = FindSelectedCell();
    // The item is read from the first selected cell that is not empty, so a selected empty cell
    // gives null.
    return cell ? cell->GetEntity() : nullptr;
}

bool InventoryController::Contains(const Entity* entity) const {
    // An empty cell may report a null item, so null must not reach the comparison.
    if (!entity) return false;
    for (const eng::Ref<Cell>& c : cells)
        if (Cell* cell = c.Get(); cell && cell->GetEntity() == entity) return true;
    return false;
}

void InventoryController::Deselect() {
    for (const eng::Ref<Cell>& c : cells)
        if (Cell* cell = c.Get()) cell->SetSelected(false);
}

void InventoryController::Cleanup() {
    for (const eng::Ref<Cell>& c : cells) {
        Cell* cell = c.Get();
        if (!cell) continue;
        // Unselecting comes before cleaning and covers empty cells too, so no selection carries
        // over into the next room.
        cell->SetSelected(false);
        if (!cell->isEmpty()) cell->Clean();
    }
}

void InventoryController::OnGameEvent(const OnLevelLoadedEvent& e) {
    // Without a levels pack the label is blanked, so the previous room's name does not stay up.
    if (eng::Text* label = levelName.Get())
        label->SetText(e.GetLevelsPack() ? e.GetLevelsPack()->CurrentLevelName() : "");
}

void InventoryController::OnGameEvent(const OnLevelLeftEvent&) {
    Cleanup();
}

void InventoryController::OnGameEvent(const OnLevelRequestedEvent&) {
    Cleanup();
}

void InventoryController::OnGameEvent(const OnLevelRestartRequestedEvent&) {
    Cleanup();
}

void InventoryController::OnGameEvent(const OnLevelSkipRequestedEvent&) {
    Cleanup();
}

} // namespace vr
