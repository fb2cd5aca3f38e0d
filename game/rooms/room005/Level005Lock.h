#pragma once
#include "engine/core/Component.h"
#include "engine/input/PointerEvents.h"

#include <memory>

namespace eng {
class Registry;
class AudioClip;
} // namespace eng

namespace vr {

class AudioManager;
class Entity;
class GameManager;
class LevelController;

/// The grimy lock on room 5's exit: only the sponge with spray on it cleans it; then its animation opens the
/// exit.
class Level005Lock : public eng::Component, public eng::IPointerClickHandler {
public:
    eng::Ref<Entity> targetEntity;
    eng::Ref<LevelController> controller;
    std::shared_ptr<eng::AudioClip> openLockSound;
    eng::Ref<GameManager> gameManager;
    bool done = false;
    eng::Ref<AudioManager> audioManager;

    static void Register(eng::Registry& r);

    void Start() override;
    void OnPointerClick(eng::PointerEventData& e) override;
    /// Uses the selected item: the sponge with spray cleans the lock; anything else does nothing.
    void Clean();
    /// Called by the lock's opening animation when the lock is gone: opens the exit.
    void OpenDoors();
};

} // namespace vr
