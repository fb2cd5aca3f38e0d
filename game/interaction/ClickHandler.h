#pragma once
#include "engine/data/CallbackList.h"
#include "game/interaction/InputHandler.h"

namespace vr {

/// A tap handler whose callbacks the room's data binds: the tap and the finger's down and up.
///
/// The tap fires at touch-down, before the touch-down callbacks, not at release.
class ClickHandler : public InputHandler {
public:
    eng::CallbackList _onClick;
    eng::CallbackList _onTouchDown;
    eng::CallbackList _onTouchUp;

    static void Register(eng::Registry& r);

    void OnTouchDown(eng::Vec3 position) override;
    void OnTouchUp(eng::Vec3 position) override;
    using InputHandler::OnDrag;
};

} // namespace vr
