#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/data/CallbackList.h"
#include "engine/input/PointerEvents.h"

#include <memory>

namespace eng {
class Registry;
class AudioClip;
class Picture;
class SpriteRenderer;
} // namespace eng

namespace vr {

class AudioManager;
class Cell;
class Entity;
class GameManager;
class LevelController;

/// Room 6's cannon: rolls left while the phone tilts left (or the left arrow is held) until it faces the
/// exit, then takes the ball, then the matches, and blasts the exit open.
class Level006Canon : public eng::Component, public eng::IPointerClickHandler {
public:
    enum class State { UNDEFINED = 0, PLACED = 1, ROTATED = 2, READY = 3 };

    /// World x at which the cannon stops.
    float leftBounce = 0;
    eng::Vec3 targetPosition;
    /// The cannon has reached its place and no longer moves.
    bool locked = false;
    State state = State::UNDEFINED;
    eng::Ref<GameManager> gameManager;
    eng::Ref<AudioManager> audioManager;
    std::shared_ptr<eng::AudioClip> explosionSound;
    std::shared_ptr<eng::AudioClip> matchesSound;
    /// The cannon drawn facing right, and drawn facing the exit.
    eng::Ref<eng::SpriteRenderer> canonRight;
    eng::Ref<eng::SpriteRenderer> canonCenter;
    /// The exit halves and their broken pictures.
    eng::Ref<eng::SpriteRenderer> doorLeft;
    eng::Ref<eng::SpriteRenderer> doorRight;
    std::shared_ptr<eng::Picture> doorLeftDrawable;
    std::shared_ptr<eng::Picture> doorRightDrawable;
    eng::Ref<Entity> canonBall;
    eng::Ref<Entity> matches;
    eng::Ref<LevelController> controller;
    /// Hidden until the shot; its animator has the trigger "Blowup".
    eng::Ref<eng::GameObject> explosion;
    /// World units per second while tilted.
    float dragSpeed = 3;
    /// Called once the cannon has locked in place, once it has taken the ball, and when the fuse is lit (the
    /// room's guide follows the steps with them).
    eng::CallbackList _onPlaced;
    eng::CallbackList _onLoaded;
    eng::CallbackList _onLit;

    /// Tilt readings below this (units of gravity along x) roll the cannon left.
    static constexpr float TILT_THRESHOLD = -0.8f;
    /// The cannon stops for good this close to `leftBounce`.
    static constexpr float LOCK_DISTANCE = 0.15f;
    /// Seconds the cannon takes to turn towards the exit.
    static constexpr float TURN_SECONDS = 0.5f;
    /// Seconds from lighting the fuse to the shot that shakes the scene.
    static constexpr float SHOT_DELAY = 1.6f;

    static void Register(eng::Registry& r);

    void Start() override;
    void Update() override;
    void OnPointerClick(eng::PointerEventData& e) override;

    /// The tap: load the ball, then light the fuse; ignored until the cannon is in place.
    void Use();
    /// The shot, from the firing animation: the bang, the broken exit and the explosion.
    void Fire();
    /// Opens the exit, from the firing animation once the smoke clears.
    void OpenRoom();

private:
    /// The selected cell when it holds `item`, else null.
    Cell* SelectedCellWith(const Entity* item) const;
    void LockInPlace();
};

} // namespace vr
