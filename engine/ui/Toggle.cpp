/*
 * Flips a value on click, shows a graphic while it is on and keeps a toggle group informed. The
 * setters and clicks all end in Set, which does nothing when the value stays the same. The toggle
 * belongs to its group's list while it is active and enabled.
 */
#include "engine/ui/Toggle.h"

#include "engine/data/Registry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace eng {

void Toggle::Register(Registry& r) {
    r.Add<Toggle>("Toggle")
        .Base<Selectable>()
        .Field("isOn", &Toggle::_isOn)
        .Field("graphic", &Toggle::_graphic)
        .Field("group", &Toggle::_group)
        .Field("onValueChanged", &Toggle::onValueChanged)
        .Method("SetIsOn", &Toggle::SetIsOn)
        .Method("SetIsOnWithoutNotify", &Toggle::SetIsOnWithoutNotify);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (auto* g = _group.Get()) g->Add(*this);
    ShowGraphic();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (auto* g = _group.Get()) g->Remove(*this);
}

void Toggle::SetGroup(ToggleGroup* group) {
    // An inactive toggle has already left the old group's list, and OnEnable will add it to the
    // new one.
    if (auto* old = _group.Get(); old && IsActiveAndEnabled()) old->Remove(*this);
    _group = group;
    if (group && IsActiveAndEnabled()) {
        group->Add(*this);
        if (_isOn) group->NotifyToggleOn(*this);
    }
}

void Toggle::SetGraphic(Graphic* g) {
    _graphic = g;
    ShowGraphic();
}

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
    ToggleGroup* group = _group.Get();
    if (_isOn == on) return;
    _isOn = on;
    // The value is stored first, and the group then switches the others off, so their callbacks
    // run before this toggle's own. Switching off does not call the group, which keeps this from
    // going round in circles.
    if (on && group && IsActiveAndEnabled()) group->NotifyToggleOn(*this);
    ShowGraphic();
    if (notify) onValueChanged.Invoke(MethodArg::Bool(on));
}

void Toggle::ShowGraphic() {
    if (auto* g = _graphic.Get()) g->SetEnabled(_isOn);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    ToggleGroup* group = _group.Get();
    // Without allowSwitchOff, a click cannot turn off the toggle that is on.
    if (_isOn && group && !group->allowSwitchOff) return;
    SetIsOn(!_isOn);
}

} // namespace eng
