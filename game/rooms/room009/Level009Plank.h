#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/input/PointerEvents.h"

#include <functional>
#include <memory>

namespace eng {
class Registry;
class AudioClip;
} // namespace eng

namespace vr {

class AudioManager;
class LevelController;

/// Room 9's plank on its hooks over the exit: lifted or slid far enough, it drops and the exit opens.
class Level009Plank : public eng::Component,
                      public eng::IBeginDragHandler,
                      public eng::IDragHandler,
                      public eng::IEndDragHandler {
public:
    /// How far from its hooks the plank must be let go to fall off them.
    static constexpr float DROP_DISTANCE = 0.7f;
    /// Where the plank lands, in world y and z (x stays under the hooks).
    static constexpr float DROP_Y = -1;
    static constexpr float DROP_Z = -2;
    /// Seconds of the fall and of the spring back.
    static constexpr float MOVE_TIME = 0.5f;
    /// Degrees the plank hangs askew once it has been shifted and let go too soon: it has come loose.
    static constexpr float LOOSE_ANGLE = 4;

    float leftBounce = 0;
    float rightBounce = 0;
    float topBounce = 0;
    eng::Vec3 initialPosition;
    eng::Vec3 touchPosition;
    eng::Vec3 targetPosition;
    eng::Vec3 defaultPosition;
    eng::Ref<LevelController> controller;
    std::function<void()> onDropComplete;
    eng::Ref<AudioManager> audioManager;
    std::shared_ptr<eng::AudioClip> dragSound;
    std::shared_ptr<eng::AudioClip> hitSound;

    static void Register(eng::Registry& r);

    void Start() override;
    void OnBeginDrag(eng::PointerEventData& e) override;
    void OnDrag(eng::PointerEventData& e) override;
    void OnEndDrag(eng::PointerEventData& e) override;

    /// Takes hold of the plank with the finger at `world`.
    void BeginDragAt(eng::Vec3 world);
    /// Follows the finger at `world`: sideways within the bounds, upwards only.
    void DragTo(eng::Vec3 world);
    /// Lets go: far enough from the hooks it falls, otherwise it swings back onto them.
    void EndDrag();
    /// The plank has landed: opens the exit with a thud.
    void OnDropComplete();
};

} // namespace vr
