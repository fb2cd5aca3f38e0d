#pragma once
#include "engine/coro/Routine.h"
#include "engine/coro/RoutineScheduler.h"
#include "game/rooms/RoomComponent.h"

namespace eng {
class ParticleSystem;
} // namespace eng

namespace vr {

class Level053Button;

/// Room 53's capped cable end in the button's clamp: the cutters snip the cap off, the bare wire takes the
/// current with a shower of sparks, the cable glows and the button gets its power.
class Level053Cut : public eng::Component, public eng::IPointerClickHandler, public eng::RoutineUser {
public:
    /// Seconds from the snip to the first sparks.
    static constexpr float SPARK_DELAY = 1.2f;
    /// Seconds the cable takes to light up.
    static constexpr float GLOW_SECONDS = 1;

    eng::Ref<Entity> requiredEntity;
    eng::Ref<LevelController> levelController;
    eng::Ref<GameManager> gameManager;
    eng::Ref<Level053Button> button;
    std::shared_ptr<eng::AudioClip> electroSound;
    /// The bared wire and the snipped cap, shown by the cut.
    eng::Ref<eng::GameObject> cut;
    eng::Ref<eng::ParticleSystem> _electricityEffect;
    eng::Ref<AudioManager> audioManager;

    static void Register(eng::Registry& r);

    void Start() override;
    void OnPointerClick(eng::PointerEventData& e) override;

    /// True from the moment the cutters have been taken by the cable (it is cut once).
    bool IsCut() const { return _cut; }
    /// True once the glow is complete and the button has its power.
    bool IsPowered() const { return _powered; }

private:
    eng::Routine PowerSequence();
    /// The sparks, the glow and the crackle; the end of the glow powers the button.
    void StartCurrent();
    void PowerButton();

    eng::Ref<eng::SpriteRenderer> _picture;
    bool _cut = false;
    bool _powered = false;
};

} // namespace vr
