#pragma once
#include "game/rooms/RoomComponent.h"

namespace vr {

/// Room 11's puddle of sludge before the exit: with the mask on, the cleaning item clears it and the exit
/// opens.
class Level011Puddle : public eng::Component, public eng::IPointerClickHandler {
public:
    /// The item that cleans the puddle.
    eng::Ref<Entity> requiredEntity;
    eng::Ref<LevelController> levelController;
    /// Plays the cleaning ("Clean"); its end calls `OpenDoors`.
    eng::Ref<eng::Animator> puddleAnimator;
    /// Set by the mask once it is worn; until then the puddle cannot be cleaned.
    bool maskWeared = false;
    eng::Ref<GameManager> gameManager;
    std::shared_ptr<eng::AudioClip> clearSound;
    eng::Ref<AudioManager> audioManager;

    static void Register(eng::Registry& r);

    void Start() override;
    void OnPointerClick(eng::PointerEventData& e) override;

    /// The tap: with the mask on and the cleaning item selected, cleans the puddle (once).
    void Clean();
    /// The cleaning animation has ended: opens the exit. Does nothing before the puddle is cleaned.
    void OpenDoors();

    /// Whether the cleaning has begun.
    bool IsCleaned() const { return _cleaned; }

private:
    bool _cleaned = false;
};

} // namespace vr
