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
class RoomController;

/// Room 7's lever holder: the first tap with the lever sets it in, a later tap pulls it and the exit opens.
class Level007LeverHolder : public eng::Component, public eng::IPointerClickHandler {
public:
    /// The lever item.
    eng::Ref<Entity> requiredEntity;
    /// On the object with the exit's opening animation (trigger "OpenDoors").
    eng::Ref<RoomController> roomController;
    eng::Ref<GameManager> gameManager;
    /// Set once the placing animation has ended.
    bool leverPlaced = false;
    eng::Ref<AudioManager> audioManager;
    std::shared_ptr<eng::AudioClip> switchSound;

    static void Register(eng::Registry& r);

    void Start() override;
    void OnPointerClick(eng::PointerEventData& e) override;

    /// The tap: sets the selected lever in, or pulls a lever already in place.
    void Use();
    /// The lever sits in its holder, from the end of the placing animation.
    void PlaceLever();
    /// Starts the exit's opening, from the end of the pulling animation.
    void OpenDoors();
};

} // namespace vr
