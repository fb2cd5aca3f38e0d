/*
 * Switches a button between a waiting and a ready look. ShowReady and ShowWaiting both go through
 * Set, which changes the flag, the group's alpha and the two object lists together so they stay in
 * step; Nudge reads that flag to decide whether a tap gets a shake.
 */
#include "game/services/VideoWaitLook.h"

#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/CanvasGroup.h"

namespace vr {

void VideoWaitLook::Register(eng::Registry& r) {
    r.Add<VideoWaitLook>("VideoWaitLook")
        .Field("_group", &VideoWaitLook::_group)
        .Field("_waiting", &VideoWaitLook::_waiting)
        .Field("_ready", &VideoWaitLook::_ready)
        .Field("_dimmedAlpha", &VideoWaitLook::_dimmedAlpha)
        .Method("ShowReady", &VideoWaitLook::ShowReady)
        .Method("ShowWaiting", &VideoWaitLook::ShowWaiting)
        .Method("Nudge", &VideoWaitLook::Nudge);
}

void VideoWaitLook::Awake() {
    ShowWaiting();
}

void VideoWaitLook::ShowReady() {
    Set(false);
}

void VideoWaitLook::ShowWaiting() {
    Set(true);
}

void VideoWaitLook::Nudge() {
    if (!_waitingNow) return;
    eng::Transform& t = GetTransform();
    // The tween still running on this transform is ended first, so quick taps don't pile one punch
    // on another.
    eng::tw::Kill(&t, true);
    eng::tw::PunchScale(t, {0.12f, 0.12f, 0}, 0.35f, 6);
}

void VideoWaitLook::Set(bool waiting) {
    _waitingNow = waiting;
    if (auto* group = _group.Get()) group->SetAlpha(waiting ? _dimmedAlpha : 1.0f);
    for (auto& go : _waiting)
        if (go) go->SetActive(waiting);
    for (auto& go : _ready)
        if (go) go->SetActive(!waiting);
}

} // namespace vr
