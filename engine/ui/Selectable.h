#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/input/PointerEvents.h"

namespace eng {

class Registry;
class Graphic;

/// Base of the widgets the player presses: interactability and the colour-tint transition on a target
/// graphic (normal, highlighted, pressed, disabled).
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class Transition { None, ColorTint };
    enum class State { Normal, Highlighted, Pressed, Disabled };

    static void Register(Registry& r);

    bool Interactable() const { return _interactable; }
    /// Lets the widget react to the pointer (true) or not.
    void SetInteractable(bool v);
    /// Interactable itself and inside no canvas group that blocks interaction.
    bool IsInteractable() const;
    State CurrentState() const;
    Graphic* TargetGraphic() const { return _targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* g);

    Color normalColor = Color::White();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    Transition transition = Transition::ColorTint;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;

protected:
    /// Applies the transition for the current state.
    void RefreshTint();

    bool _interactable = true;
    Ref<Graphic> _targetGraphic;

private:
    bool _pressed = false;
    bool _hovered = false;
};

} // namespace eng
