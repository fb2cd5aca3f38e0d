#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/input/PointerEvents.h"

namespace eng {
class Registry;
class GameObject;
} // namespace eng

namespace vr {

/// The dark backdrop behind popups: a tap on it stops there and reaches nothing behind.
class BlackHoverController : public eng::Component, public eng::IPointerClickHandler {
public:
    static void Register(eng::Registry& r);
    void OnPointerClick(eng::PointerEventData&) override {}

    eng::Ref<eng::GameObject> pauseDialog;
    eng::Ref<eng::GameObject> helpDialog;
    eng::Ref<eng::GameObject> achievementDialog;
    eng::Ref<eng::GameObject> rateDialog;
    eng::Ref<eng::GameObject> lastLevelDialog;
};

} // namespace vr
