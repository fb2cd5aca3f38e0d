#pragma once
#include "engine/core/Component.h"

#include <vector>

namespace eng {

class Registry;
class Toggle;

/// Keeps at most one of its toggles on; with allowSwitchOff false, the one that is on stays on when tapped.
class ToggleGroup : public Component {
public:
    static void Register(Registry& r);

    bool allowSwitchOff = false;

    /// Called by a toggle that just switched on: the others switch off.
    void NotifyToggleOn(Toggle& toggle);
    void Add(Toggle& toggle);
    void Remove(Toggle& toggle);
    bool AnyTogglesOn() const;
    /// Switches every toggle of the group off (allowed even without allowSwitchOff).
    void SetAllTogglesOff();

private:
    std::vector<Toggle*> _toggles;
};

} // namespace eng
