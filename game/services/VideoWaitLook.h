#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <vector>

namespace eng {
class Registry;
class CanvasGroup;
class GameObject;
} // namespace eng

namespace vr {

/// The look of a button paid with a rewarded video: dimmed, with a spinner and "Loading video…", while no
/// video is ready, and itself again once one is. It starts waiting: no video is ready when the game starts.
class VideoWaitLook : public eng::Component {
public:
    static void Register(eng::Registry& r);

    void Awake() override;
    /// Called when a rewarded video is ready: the button comes alive.
    void ShowReady();
    /// Called when none is: the button dims and shows that a video is on its way.
    void ShowWaiting();
    /// Called by the button's tap: while waiting, the button gives a small shake, so the tap is seen.
    void Nudge();
    bool Waiting() const { return _waitingNow; }

private:
    void Set(bool waiting);

    eng::Ref<eng::CanvasGroup> _group;
    std::vector<eng::Ref<eng::GameObject>> _waiting;
    std::vector<eng::Ref<eng::GameObject>> _ready;
    float _dimmedAlpha = 0.5f;
    bool _waitingNow = false;
};

} // namespace vr
