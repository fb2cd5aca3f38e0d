/*
 * Holds the list of toggles that have joined and switches the others off when one reports that it
 * is on. It changes them through SetIsOn, so their own callbacks fire.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/data/Registry.h"
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace eng {

void ToggleGroup::Register(Registry& r) {
    r.Add<ToggleGroup>("ToggleGroup")
        .Field("allowSwitchOff", &ToggleGroup::allowSwitchOff)
        .Method("SetAllTogglesOff", &ToggleGroup::SetAllTogglesOff);
}

void ToggleGroup::Add(Toggle& toggle) {
    // Adding a toggle twice leaves one entry.
    if (std::find(_toggles.begin(), _toggles.end(), &toggle) == _toggles.end()) _toggles.push_back(&toggle);
}

void ToggleGroup::Remove(Toggle& toggle) {
    _toggles.erase(std::remove(_toggles.begin(), _toggles.end(), &toggle), _toggles.end());
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle) {
    // Callbacks run by SetIsOn may add or remove toggles, so the loop walks a copy of the list.
    std::vector<Toggle*> others = _toggles;
    for (Toggle* t : others)
        if (t != &toggle && t->IsOn()) t->SetIsOn(false);
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(_toggles.begin(), _toggles.end(), [](Toggle* t) { return t->IsOn(); });
}

void ToggleGroup::SetAllTogglesOff() {
    std::vector<Toggle*> all = _toggles;
    for (Toggle* t : all)
        t->SetIsOn(false);
}

} // namespace eng
