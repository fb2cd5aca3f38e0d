/*
 * Runs the onClick list when a pointer click or a Press call arrives while the button is active,
 * enabled and interactable.
 */
#include "engine/ui/Button.h"

#include "engine/data/Registry.h"

namespace eng {

void Button::Register(Registry& r) {
    r.Add<Button>("Button")
        .Base<Selectable>()
        .Field("onClick", &Button::onClick)
        .Method("Press", &Button::Press);
}

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData&) {
    Press();
}

} // namespace eng
