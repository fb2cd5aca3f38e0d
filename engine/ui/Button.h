#pragma once
#include "engine/data/CallbackList.h"
#include "engine/ui/Selectable.h"

namespace eng {

/// A button: a tap while interactable runs its onClick list (calls bound in data, then code listeners).
class Button : public Selectable, public IPointerClickHandler {
public:
    static void Register(Registry& r);

    CallbackList onClick;

    /// Presses the button as a tap would (does nothing when it cannot be interacted with).
    void Press();
    void OnPointerClick(PointerEventData& e) override;
};

} // namespace eng
