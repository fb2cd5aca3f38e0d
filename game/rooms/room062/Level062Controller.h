#pragma once
#include "game/rooms/RoomComponent.h"

namespace vr {

/// Room 62's cleaning robot guards the exit: break the loose floor boards with the hammer, lay the cloth over
/// the hole and spray paint on it; the robot rushes to clean the splash, falls through and the exit opens.
class Level062Controller : public eng::Component {
public:
    eng::Ref<LevelController> controller;
    /// The four loose boards over the hole; the hammer knocks them down into it.
    eng::Ref<eng::GameObject> floorPart00;
    eng::Ref<eng::GameObject> floorPart01;
    eng::Ref<eng::GameObject> floorPart02;
    eng::Ref<eng::GameObject> floorPart03;
    eng::Ref<Entity> hammerEntity;
    eng::Ref<Entity> clothEntity;
    eng::Ref<Entity> paintEntity;
    /// The robot's animations: "Clean" (to the splash and back) and "Fall" (onto the cloth and down the
    /// hole).
    eng::Ref<eng::Animator> botAnimator;
    /// The paint splash and the cloth over the hole, both transparent at first.
    eng::Ref<eng::SpriteRenderer> paint;
    eng::Ref<eng::SpriteRenderer> cloth;
    /// The hole's tap area; off while the robot is busy there.
    eng::Ref<eng::Collider2D> holeCollider;
    bool floorBroken = false;
    bool clothPlaced = false;
    std::shared_ptr<eng::AudioClip> hitSound;
    std::shared_ptr<eng::AudioClip> spraySound;
    std::shared_ptr<eng::AudioClip> successSound;

    /// How far (local y) and how long the boards drop, and when each starts after the blow.
    static constexpr float FLOOR_DROP_Y = -3;
    static constexpr float FLOOR_DROP_SECONDS = 1;
    static constexpr float FLOOR_DROP_DELAYS[4] = {0, 0.1f, 0.15f, 0.2f};

    static void Register(eng::Registry& r);

    /// A tap on the hole: the hammer breaks the boards, the cloth covers the hole once they are gone, the
    /// paint brings the robot; anything else does nothing.
    void TapOnHole();

    /// True once the robot has been sent down the hole (the room then ignores the hole).
    bool Solved() const { return _solved; }

private:
    void SprayPaint();
    void BreakFloor(Cell& cell);
    void PlaceCloth(Cell& cell);
    void PlaySound(const std::shared_ptr<eng::AudioClip>& clip);

    bool _solved = false;
};

} // namespace vr
