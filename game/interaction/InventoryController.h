#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <vector>

namespace eng {
class Registry;
class Text;
} // namespace eng

namespace vr {

class Cell;
class Entity;
struct OnLevelLoadedEvent;
struct OnLevelLeftEvent;
struct OnLevelRequestedEvent;
struct OnLevelRestartRequestedEvent;
struct OnLevelSkipRequestedEvent;

/// The inventory bar: its cells in filling order and the room name; emptied whenever a room ends.
class InventoryController : public eng::Component {
public:
    std::vector<eng::Ref<Cell>> cells;
    eng::Ref<eng::Text> levelName;

    static void Register(eng::Registry& r);

    void OnEnable() override;
    void OnDisable() override;

    /// The first free cell in list order, or null.
    Cell* GetFreeCell() const;
    /// The first cell that holds an item and is selected, or null.
    Cell* FindSelectedCell() const;
    /// The selected cell's item, or null (shorthand for the rooms' item checks).
    Entity* SelectedEntity() const;
    bool Contains(const Entity* entity) const;
    /// Unselects every cell; no hook, no sound.
    void Deselect();
    /// Unselects every cell and cleans each one that holds an item.
    void Cleanup();

    void OnGameEvent(const OnLevelLoadedEvent& e);
    void OnGameEvent(const OnLevelLeftEvent& e);
    void OnGameEvent(const OnLevelRequestedEvent& e);
    void OnGameEvent(const OnLevelRestartRequestedEvent& e);
    void OnGameEvent(const OnLevelSkipRequestedEvent& e);
};

} // namespace vr
