/*
 * Exposes OnAlpha and OnBeta by name, so that animation data can call them, and passes each call
 * to its own callback list, which is filled through the registered fields.
 */
#include "game/interaction/AnimationEventsHandler.h"

#include "engine/data/Registry.h"

namespace vr {

void AnimationEventsHandler::Register(eng::Registry& r) {
    r.Add<AnimationEventsHandler>("AnimationEventsHandler")
        .Field("_onAlphaEvent", &AnimationEventsHandler::_onAlphaEvent)
        .Field("_onBetaEvent", &AnimationEventsHandler::_onBetaEvent)
        .Method("OnAlpha", &AnimationEventsHandler::OnAlpha)
        .Method("OnBeta", &AnimationEventsHandler::OnBeta);
}

void AnimationEventsHandler::OnAlpha() {
    _onAlphaEvent.Invoke();
}

void AnimationEventsHandler::OnBeta() {
    _onBetaEvent.Invoke();
}

} // namespace vr
