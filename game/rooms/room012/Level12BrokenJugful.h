#pragma once
#include "game/rooms/RoomComponent.h"

namespace vr {

/// Room 12's shards of the fallen jug, in a puddle over the key: the mop sweeps them away.
class Level12BrokenJugful : public eng::Component, public eng::IPointerClickHandler {
public:
    /// Seconds from the tap to the two strokes of the mop that are heard.
    static constexpr float FIRST_STROKE_DELAY = 0.5f;
    static constexpr float SECOND_STROKE_DELAY = 1.3f;

    /// The mop.
    eng::Ref<Entity> requiredEntity;
    eng::Ref<GameManager> gameManager;
    std::shared_ptr<eng::AudioClip> cleanSound;
    eng::Ref<AudioManager> audioManager;
    eng::Ref<eng::Animator> mopAnimator;
    eng::Ref<eng::Animator> jugfulAnimator;

    static void Register(eng::Registry& r);

    void Start() override;
    void OnPointerClick(eng::PointerEventData& e) override;

    /// The tap: with the mop selected, sweeps the shards and the puddle away.
    void Clean();

    /// Whether the mop has been used on the shards.
    bool IsCleaned() const { return _cleaned; }

private:
    bool _cleaned = false;
};

} // namespace vr
