#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/input/PointerEvents.h"

#include <memory>

namespace eng {
class Registry;
class AudioClip;
} // namespace eng

namespace vr {

class AudioManager;

/// A cover dragged sideways between two world x bounds.
class SubmarineCover : public eng::Component, public eng::IBeginDragHandler, public eng::IDragHandler {
public:
    float leftBounce = 0;
    float rightBounce = 0;
    eng::Vec3 initialPosition;
    eng::Vec3 touchPosition;
    eng::Vec3 targetPosition;
    eng::Ref<AudioManager> audioManager;
    std::shared_ptr<eng::AudioClip> dragSound;

    static void Register(eng::Registry& r);

    void Start() override;
    void OnBeginDrag(eng::PointerEventData& e) override;
    void OnDrag(eng::PointerEventData& e) override;

    /// Starts a drag with the finger at `screen` (pixels).
    void BeginDragAt(eng::Vec2 screen);
    /// Follows the finger at `screen` (pixels) within the bounds.
    void DragTo(eng::Vec2 screen);
};

} // namespace vr
