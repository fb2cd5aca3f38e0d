#pragma once
#include "engine/data/CallbackList.h"
#include "engine/ui/Selectable.h"

namespace eng {

class ToggleGroup;

/// An on/off switch: a tap flips it, onValueChanged hears the new value, its graphic shows while it is on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    static void Register(Registry& r);

    CallbackList onValueChanged;

    bool IsOn() const { return _isOn; }
    /// Switches on or off and tells onValueChanged when the value changed.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    ToggleGroup* Group() const { return _group.Get(); }
    void SetGroup(ToggleGroup* group);
    Graphic* GetGraphic() const { return _graphic.Get(); }
    void SetGraphic(Graphic* g);

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerClick(PointerEventData& e) override;

private:
    void Set(bool on, bool notify);
    void ShowGraphic();

    bool _isOn = true;
    Ref<Graphic> _graphic;
    Ref<ToggleGroup> _group;
};

} // namespace eng
