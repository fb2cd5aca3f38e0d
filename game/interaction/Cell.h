#pragma once
#include "engine/core/Component.h"
#include "engine/input/PointerEvents.h"

#include <memory>

namespace eng {
class Registry;
class AudioClip;
} // namespace eng

namespace vr {

class Entity;
class AudioManager;
class GameManager;

/// One inventory slot: holds at most one item and shows whether it is selected.
///
/// The selection display changes only through the operations below, never by itself on a tap.
class Cell : public eng::Component, public eng::IPointerClickHandler {
public:
    std::shared_ptr<eng::AudioClip> cleanupSound;
    eng::Ref<AudioManager> audioManager;
    eng::Ref<GameManager> gameManager;
    /// The picture shown while the cell is selected.
    eng::Ref<eng::GameObject> selection;
    eng::Ref<Entity> entity;

    static void Register(eng::Registry& r);

    void Start() override;

    Entity* GetEntity() const;
    void SetEntity(Entity* e);
    /// Whether the cell holds no (live) item.
    bool isEmpty() const;
    bool IsSelected() const { return _selected; }
    /// Turns the selection display on or off; no hook runs, no sound plays.
    void SetSelected(bool on);
    /// Destroys the held item, frees and unselects the cell, plays the clean-up sound (on every call).
    void Clean();
    /// The tap: select, unselect or combine.
    void OnPointerClick(eng::PointerEventData& e) override;

private:
    bool _selected = false;
};

} // namespace vr
