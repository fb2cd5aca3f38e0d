#pragma once
#include "game/rooms/RoomComponent.h"

#include <functional>

namespace vr {

/// Room 16's stove inside: takes the two logs in either order, then the matches; the fire warms the room,
/// the frost and the ice on the exit melt away, and the exit opens.
class Level016OvenRegion : public eng::Component, public eng::IPointerClickHandler {
public:
    /// Seconds from the match to the start of the thaw.
    static constexpr float MELT_DELAY = 3;
    /// Seconds the frost and the ice take to melt.
    static constexpr float MELT_SECONDS = 1;
    /// Seconds from the match to the fire's roar.
    static constexpr float FIRE_SOUND_DELAY = 0.3f;

    eng::Ref<GameManager> gameManager;
    /// The logs lying in the stove; their animators have the trigger "Place".
    eng::Ref<eng::Animator> firewoodView01;
    eng::Ref<eng::Animator> firewoodView02;
    eng::Ref<Entity> firewood01;
    eng::Ref<Entity> firewood02;
    eng::Ref<Entity> matches;
    /// The flames, hidden until the matches are used.
    eng::Ref<eng::GameObject> fire;
    /// The frost of the room and the ice sealing the exit, melted by the fire.
    eng::Ref<eng::GameObject> frozen;
    eng::Ref<eng::GameObject> ice;
    eng::Ref<LevelController> controller;
    bool firewood01Placed = false;
    bool firewood02Placed = false;
    /// Runs once the ice has melted; bound at start to OnAnimationComplete.
    std::function<void()> onAlphaComplete;
    std::shared_ptr<eng::AudioClip> matchesSound;
    std::shared_ptr<eng::AudioClip> fireSound;
    std::shared_ptr<eng::AudioClip> windSound;
    eng::Ref<AudioManager> audioManager;

    static void Register(eng::Registry& r);

    void Start() override;
    void OnPointerClick(eng::PointerEventData& e) override;

    /// The tap: lays a selected log in the stove, or lights the fire with the matches once both logs lie in
    /// it.
    void Use();
    /// Opens the exit once the ice has melted.
    void OnAnimationComplete();
    /// True once the matches have lit the fire.
    bool IsLit() const { return _lit; }

private:
    /// Lays one log in the stove.
    void PlaceLog(Cell& cell, eng::Animator* view, bool& placed);
    void LightFire(Cell& cell);

    bool _lit = false;
};

} // namespace vr
