#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/data/CallbackList.h"
#include "engine/input/PointerEvents.h"

#include <memory>

namespace eng {
class Registry;
class AudioClip;
} // namespace eng

namespace vr {

class AudioManager;

/// Room 2's carpet: dragged sideways between two world x limits; near the left limit it uncovers the key.
class Level002Carpet : public eng::Component, public eng::IBeginDragHandler, public eng::IDragHandler {
public:
    float leftBounce = 0;
    float rightBounce = 0;
    eng::Vec3 initialPosition;
    eng::Vec3 touchPosition;
    eng::Vec3 targetPosition;
    std::shared_ptr<eng::AudioClip> onDragSound;
    eng::Ref<AudioManager> audioManager;

    static void Register(eng::Registry& r);

    void Start() override;
    void OnBeginDrag(eng::PointerEventData& e) override;
    void OnDrag(eng::PointerEventData& e) override;

    /// Starts a drag with the finger at `screen` (pixels).
    void BeginDragAt(eng::Vec2 screen);
    /// Follows the finger at `screen` (pixels) up to the limits, stopping at a limit the finger runs past;
    /// near the left limit runs the uncover callbacks.
    void DragTo(eng::Vec2 screen);

    /// The callbacks run on every drag event that ends near the left limit.
    eng::CallbackList& OnLeftBounceReached() { return _onLeftBounceReached; }

private:
    eng::CallbackList _onLeftBounceReached;
    float _leftBounceReachDelta = 0.5f;
};

} // namespace vr
