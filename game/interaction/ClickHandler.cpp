/*
 * Forwards touches to the callback lists bound in data and ignores their position; a finger that
 * goes down and then slides away has already fired `_onClick`.
 */
#include "game/interaction/ClickHandler.h"

#include "engine/data/Registry.h"

namespace vr {

void ClickHandler::Register(eng::Registry& r) {
    r.Add<ClickHandler>("ClickHandler")
        .Base<InputHandler>()
        .Field("_onClick", &ClickHandler::_onClick)
        .Field("_onTouchDown", &ClickHandler::_onTouchDown)
        .Field("_onTouchUp", &ClickHandler::_onTouchUp);
}

void ClickHandler::OnTouchDown(eng::Vec3) {
    _onClick.Invoke();
    _onTouchDown.Invoke();
}

void ClickHandler::OnTouchUp(eng::Vec3) {
    _onTouchUp.Invoke();
}

} // namespace vr
