#pragma once
#include "engine/core/Component.h"
#include "engine/data/CallbackList.h"

namespace eng {
class Registry;
}

namespace vr {

/// Relays two events placed in its object's animations to callbacks the room's data binds.
class AnimationEventsHandler : public eng::Component {
public:
    eng::CallbackList _onAlphaEvent;
    eng::CallbackList _onBetaEvent;

    static void Register(eng::Registry& r);

    /// Called by the animation: invokes `_onAlphaEvent`.
    void OnAlpha();
    /// Called by the animation: invokes `_onBetaEvent`.
    void OnBeta();
};

} // namespace vr
