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
class GameManager;
class LevelController;

/// The padlock on room 2's exit: the key, used on it, starts the room's lock-removal animation.
class Level002Lock : public eng::Component, public eng::IPointerClickHandler {
public:
    eng::Ref<Entity> requiredEntity;
    eng::Ref<LevelController> levelController;
    eng::Ref<GameManager> gameManager;
    std::shared_ptr<eng::AudioClip> unlockSound;

    static void Register(eng::Registry& r);

    void Start() override;
    void OnPointerClick(eng::PointerEventData& e) override;
    /// Uses the selected item: only the key removes the lock; anything else does nothing.
    void UseKey();
};

} // namespace vr
