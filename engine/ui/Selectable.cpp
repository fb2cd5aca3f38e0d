/*
 * Turns pointer events and interactability into one state, and that state into a tint on the
 * target graphic. The pointer handlers set the pressed and hovered flags, CurrentState ranks them,
 * and RefreshTint multiplies out the matching colour. Changes made through the methods show at
 * once; Update catches the rest.
 */
#include "engine/ui/Selectable.h"

#include "engine/data/Registry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace eng {

void Selectable::Register(Registry& r) {
    r.Add<Selectable>("Selectable")
        .Field("interactable", &Selectable::_interactable)
        .Field("targetGraphic", &Selectable::_targetGraphic)
        .Enum("transition", &Selectable::transition,
              {{"None", Transition::None}, {"ColorTint", Transition::ColorTint}})
        .Field("normalColor", &Selectable::normalColor)
        .Field("highlightedColor", &Selectable::highlightedColor)
        .Field("pressedColor", &Selectable::pressedColor)
        .Field("disabledColor", &Selectable::disabledColor)
        .Field("colorMultiplier", &Selectable::colorMultiplier)
        .Method("SetInteractable", &Selectable::SetInteractable);
}

void Selectable::Awake() {
    // A graphic already set is kept; otherwise the one on the same object is taken.
    if (!_targetGraphic) _targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    RefreshTint();
}

void Selectable::OnDisable() {
    // Both flags are cleared so the widget does not come back pressed or highlighted when enabled
    // again.
    _pressed = _hovered = false;
    if (auto* g = _targetGraphic.Get(); g && transition == Transition::ColorTint) g->SetTint(Color::White());
}

void Selectable::Update() {
    // A canvas group or a public colour can change without telling this widget, so the tint is
    // worked out again on each update.
    RefreshTint();
}

void Selectable::SetTargetGraphic(Graphic* g) {
    _targetGraphic = g;
    RefreshTint();
}

void Selectable::SetInteractable(bool v) {
    _interactable = v;
    RefreshTint();
}

bool Selectable::IsInteractable() const {
    return _interactable && CanvasGroup::Resolve(GetGameObject()).interactable;
}

Selectable::State Selectable::CurrentState() const {
    // The order is the priority: disabled hides a press, and a press hides hovering. The flags are
    // still kept while disabled.
    if (!IsInteractable()) return State::Disabled;
    if (_pressed) return State::Pressed;
    if (_hovered) return State::Highlighted;
    return State::Normal;
}

void Selectable::RefreshTint() {
    Graphic* g = _targetGraphic.Get();
    if (!g || transition != Transition::ColorTint) return;
    Color c = normalColor;
    switch (CurrentState()) {
    case State::Normal:
        break;
    case State::Highlighted:
        c = highlightedColor;
        break;
    case State::Pressed:
        c = pressedColor;
        break;
    case State::Disabled:
        c = disabledColor;
        break;
    }
    // Alpha is multiplied too. With a multiplier of 2, the default disabled colour (0.78, alpha
    // 0.5) becomes 1 with alpha 1.
    g->SetTint({Clamp01(c.r * colorMultiplier), Clamp01(c.g * colorMultiplier),
                Clamp01(c.b * colorMultiplier), Clamp01(c.a * colorMultiplier)});
}

void Selectable::OnPointerDown(PointerEventData&) {
    _pressed = true;
    RefreshTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
    _pressed = false;
    RefreshTint();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    _hovered = true;
    RefreshTint();
}

void Selectable::OnPointerExit(PointerEventData&) {
    _hovered = false;
    RefreshTint();
}

} // namespace eng
