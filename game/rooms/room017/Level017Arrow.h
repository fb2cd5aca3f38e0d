#pragma once
#include "game/rooms/RoomComponent.h"

#include <functional>
#include <memory>

namespace vr {

class Level017Controller;

/// One arrow of room 17's dial panel: each tap turns it a step clockwise; at rest it asks the panel whether
/// every arrow now points its way.
class Level017Arrow : public eng::Component, public eng::IPointerClickHandler {
public:
    /// Degrees of one tap's turn, clockwise.
    static constexpr float STEP = 30;
    /// Seconds of one turn.
    static constexpr float TURN_TIME = 0.3f;
    /// Degrees within which two angles count as the same.
    static constexpr float ANGLE_TOLERANCE = 0.5f;

    float zRotation = 0;
    eng::Ref<eng::Collider2D> collider;
    std::function<void()> onRotationComplete;
    float validRotation = 0;
    eng::Ref<Level017Controller> controller;
    std::shared_ptr<eng::AudioClip> tapSound;
    eng::Ref<AudioManager> audioManager;

    static void Register(eng::Registry& r);

    void Start() override;
    void OnPointerClick(eng::PointerEventData& e) override;

    /// Turns the arrow one step clockwise; ignored while it turns or once the panel is solved.
    void Turn();
    /// The turn has ended: the arrow takes taps again and the panel checks the combination.
    void OnRotationComplete();
    /// Whether the arrow points where its valid angle does (angles whole turns apart point the same way).
    bool IsAtValidRotation() const;
    bool IsTurning() const { return _turning; }

    /// `degrees` rounded to the nearest step and brought into (-360, 0], where taps keep it.
    static float SnapAngle(float degrees);
    /// Whether `a` and `b` point the same way, within the tolerance.
    static bool SameAngle(float a, float b);

private:
    bool _turning = false;
};

} // namespace vr
