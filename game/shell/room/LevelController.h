#pragma once
#include "engine/core/Component.h"
#include "engine/core/Layers.h"

#include <cstdint>
#include <memory>

namespace eng {
class Registry;
class AudioClip;
class Animator;
class Physics2DRaycaster;
} // namespace eng

namespace vr {

/// The room's own controller on the room root: music, the exit opening, the tap lock and the room shake.
class LevelController : public eng::Component {
public:
    /// Layers that receive taps while the room is locked.
    static constexpr uint32_t LOCKED_MASK =
        eng::Layers::Mask(eng::Layers::Default) | eng::Layers::Mask(eng::Layers::UI);
    /// Layers that receive taps normally.
    static constexpr uint32_t UNLOCKED_MASK = LOCKED_MASK | eng::Layers::Mask(eng::Layers::Level) |
                                              eng::Layers::Mask(eng::Layers::LevelColliders) |
                                              eng::Layers::Mask(eng::Layers::Mirrors);

    std::shared_ptr<eng::AudioClip> _backgroundMusic;
    /// Set when the exit opens by the room's own animation (trigger "OpenDoors").
    eng::Ref<eng::Animator> roomAnimator;
    bool roomOpened = false;
    /// The main camera's world pointer caster, found at the room's start.
    eng::Ref<eng::Physics2DRaycaster> raycaster;
    /// The two door leaves that slide apart when there is no room animator.
    eng::Ref<eng::Transform> doorLeft;
    eng::Ref<eng::Transform> doorRight;

    static void Register(eng::Registry& r);

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

    /// Opens the exit: the room animation, or the door slide; then the room counts as completed. Acts once.
    void OpenRoom();
    /// Marks the room opened and publishes its completion (rooms that open through their own animation). Acts
    /// once.
    void SetRoomOpened();
    bool isRoomOpened() const { return roomOpened; }
    /// Keeps taps away from the room's layers (not counted: one Unlock undoes any number of Lock calls).
    void Lock();
    /// Lets taps reach the room's layers again.
    void Unlock();
    /// Shakes the room's own position for `duration` seconds with strength `power`.
    void Shake(float duration, float power);
    /// True from the first OpenRoom or SetRoomOpened of this visit.
    bool IsOpening() const { return _opening; }

private:
    eng::Physics2DRaycaster* Caster();

    bool _opening = false;
    bool _locked = false;
};

} // namespace vr
