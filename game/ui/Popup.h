#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/data/Registry.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "game/shell/BackHandler.h"
#include "game/shell/Events.h"
#include "game/ui/TapSound.h"

namespace vr {

/// A popup opened by publishing its request record `T`: it fades in and its panel slides down into place.
///
/// The object stays enabled for the whole run (so it keeps listening); showing and hiding switch its canvas
/// and tap receiver. A derived popup registers itself with `Popup<T>::RegisterFields(builder)`.
template <class T> class Popup : public eng::Component, public BackHandler {
public:
    static constexpr float FADE_TIME = 0.5f;
    /// How far above its place the panel starts its slide, in canvas units.
    static constexpr float SLIDE_OFFSET = 200.0f;

    /// Adds the popup's data field and its Close method to a derived popup's registration.
    template <class D> static eng::TypeBuilder<D>& RegisterFields(eng::TypeBuilder<D>& b) {
        b.Field("_popupTransform", static_cast<eng::Ref<eng::RectTransform> D::*>(&D::_popupTransform));
        b.Method("Close", static_cast<void (D::*)()>(&D::Close));
        return b;
    }

    virtual void OnGameEvent(const T& e) { Show(e); }

    void Awake() override {
        _canvas = GetComponent<eng::Canvas>();
        _raycaster = GetComponent<eng::GraphicRaycaster>();
        _canvasGroup = GetComponent<eng::CanvasGroup>();
        if (auto* panel = _popupTransform.Get()) _defaultPosition = panel->AnchoredPosition();
        SetCanvasOn(false);
        SetRaycasterOn(false);
    }
    void OnEnable() override { Listen<T>(this); }
    void OnDisable() override { StopListening<T>(this); }

    /// Shows the popup: the canvas and tap receiver on, the alpha from 0 to 1, the panel sliding in.
    virtual void Show(const T& e) {
        (void)e;
        SetCanvasOn(true);
        SetRaycasterOn(true);
        if (auto* group = _canvasGroup.Get()) {
            eng::tw::Kill(group);
            group->SetAlpha(0);
            eng::tw::Fade(*group, 1.0f, FADE_TIME);
        }
        if (auto* panel = _popupTransform.Get()) {
            eng::tw::Kill(panel);
            panel->SetAnchoredPosition(_defaultPosition + eng::Vec2{0, SLIDE_OFFSET});
            eng::tw::AnchorPos(*panel, _defaultPosition, FADE_TIME).SetEase(eng::Ease::OutBack);
        }
    }
    /// Hides the popup: the tap receiver off at once, the alpha to 0, then the canvas off.
    virtual void Hide() {
        SetRaycasterOn(false);
        auto* group = _canvasGroup.Get();
        if (!group) {
            SetCanvasOn(false);
            return;
        }
        eng::tw::Kill(group);
        eng::Ref<Popup> self(this);
        eng::tw::Fade(*group, 0.0f, FADE_TIME).OnComplete([self] {
            if (auto* p = self.Get()) p->SetCanvasOn(false);
        });
    }
    /// Close button: the tap sound, then Hide().
    void Close() {
        PlayTapSound();
        Hide();
    }

    bool IsShown() const { return _canvas && _canvas->Enabled(); }

    /// A popup takes the Back key while it takes taps (shown, not on its way out), above every full screen.
    std::optional<int> BackPriority() const override {
        if (!_raycaster || !_raycaster->Enabled()) return std::nullopt;
        return POPUP_PRIORITY + (_canvas ? _canvas->OwnSortingOrder() : 0);
    }
    /// The Back key closes the popup, as its close button does.
    void OnBack() override { Close(); }

    eng::Ref<eng::RectTransform> _popupTransform;

protected:
    void SetCanvasOn(bool on) {
        if (auto* c = _canvas.Get()) c->SetEnabled(on);
    }
    void SetRaycasterOn(bool on) {
        if (auto* r = _raycaster.Get()) r->SetEnabled(on);
    }

    eng::Ref<eng::Canvas> _canvas;
    eng::Ref<eng::GraphicRaycaster> _raycaster;
    eng::Ref<eng::CanvasGroup> _canvasGroup;
    eng::Vec2 _defaultPosition;
};

} // namespace vr
