#pragma once
#include "engine/core/Math.h"
#include "engine/coro/Routine.h"
#include "engine/coro/RoutineScheduler.h"
#include "engine/data/CallbackList.h"
#include "engine/physics/ContactHandler2D.h"
#include "game/rooms/RoomComponent.h"

#include <vector>

namespace vr {

class Level042Dron;

/// Room 42's droid: dragged past the drones' sweeping rays to the green light, which opens the exit; a ray
/// that catches it sends it back to where it started.
class Level042Droid : public eng::Component,
                      public eng::RoutineUser,
                      public eng::IBeginDragHandler,
                      public eng::IDragHandler,
                      public eng::IEndDragHandler,
                      public eng::ITriggerHandler2D {
public:
    /// Where the autopilot takes the droid, in its parent's space: onto the green light.
    static constexpr eng::Vec3 AUTOPILOT_TARGET{1.3957739f, 0.034544468f, -0.07f};
    /// The watched drone's angle from which its ray has swept past the path.
    static constexpr float AUTOPILOT_ANGLE = 290;
    static constexpr float AUTOPILOT_MOVE_SECONDS = 1;
    static constexpr float AUTOPILOT_PAUSE_SECONDS = 2;
    static constexpr float RESPAWN_SECONDS = 1;
    static constexpr float SUCCESS_SCALE = 2;
    static constexpr float SUCCESS_SECONDS = 1;

    eng::Vec3 initialPosition;
    eng::Vec3 touchPosition;
    eng::Vec3 targetPosition;
    eng::Vec3 respawnPosition;
    eng::Ref<eng::Collider2D> collider;
    /// Runs when the droid is back at its start after a ray caught it.
    eng::CallbackList onPositionRespawned;
    eng::Ref<eng::GameObject> greenLight;
    eng::Ref<eng::Collider2D> elevatorCollider;
    eng::Ref<LevelController> levelController;
    std::vector<eng::Ref<Level042Dron>> drons;
    std::shared_ptr<eng::AudioClip> errorSound;
    std::shared_ptr<eng::AudioClip> successSound;
    std::shared_ptr<eng::AudioClip> dragSound;
    eng::Ref<eng::Transform> dronTransform;

    static void Register(eng::Registry& r);

    void Start() override;
    void OnBeginDrag(eng::PointerEventData& e) override;
    void OnDrag(eng::PointerEventData& e) override;
    void OnEndDrag(eng::PointerEventData& e) override;
    void OnTriggerEnter2D(eng::Collider2D& other) override;

    /// Takes hold of the droid with the finger at `world`.
    void BeginDragAt(eng::Vec3 world);
    /// Follows the finger at `world` in x and y while the droid is in play.
    void DragTo(eng::Vec3 world);
    /// Lets go of the droid.
    void EndDrag();
    /// The droid is back at its start: it can be caught and dragged again.
    void OnPositionRespawned();
    /// Steers the droid onto the green light by itself, each time the watched drone's ray has swept past.
    void RunAutopilot();

    /// True once the droid has reached the green light.
    bool ReachedGoal() const { return _reached; }
    /// True while a finger holds the droid.
    bool IsDragged() const { return _dragging; }
    /// The watched drone's angle about the screen axis, 0 to 360.
    float DronAngle() const;

private:
    eng::Routine AutopilotSequence();
    bool IsRay(const eng::GameObject& object) const;
    bool InPlay() const;
    void ReachGoal();
    void Respawn();

    bool _dragging = false;
    bool _reached = false;
    bool _respawning = false;
    bool _autopilot = false;
};

} // namespace vr
