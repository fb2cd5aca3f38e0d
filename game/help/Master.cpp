/*
 * Shows a translated line of help and fades it away again. Awake stores the colours set in the
 * data and hides the object; Show puts those colours back, and Hide fades the three graphics to
 * transparent. Level events call Hide while the component is listening, between OnEnable and
 * OnDisable.
 */
#include "game/help/Master.h"

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"
#include "engine/i18n/Localization.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vr {

namespace {
eng::Ref<Master>& MasterSlot() {
    static eng::Ref<Master> instance;
    return instance;
}

// Works for both texts and images; a graphic that is not bound or no longer exists is skipped.
template <class G> void Restore(const eng::Ref<G>& graphic, eng::Color color) {
    if (auto* g = graphic.Get()) g->SetColor(color);
}
} // namespace

void Master::Register(eng::Registry& r) {
    r.Add<Master>("Master")
        .Field("helpLabel", &Master::helpLabel)
        .Field("balloonImage", &Master::balloonImage)
        .Field("viewImage", &Master::viewImage)
        .Method("Show", &Master::Show)
        .Method("Hide", &Master::Hide);
}

Master* Master::Instance() {
    return MasterSlot().Get();
}

void Master::Awake() {
    if (!MasterSlot()) MasterSlot() = this;
    // The colours must be read before any fade has changed them, since Show restores exactly these
    // values.
    if (auto* t = helpLabel.Get()) _defaultTextColor = t->GetColor();
    if (auto* v = viewImage.Get()) _defaultViewColor = v->GetColor();
    if (auto* b = balloonImage.Get()) _defaultBallonColor = b->GetColor();
    GetGameObject().SetActive(false);
}

void Master::OnEnable() {
    Listen<OnLevelLeftEvent, OnLevelRequestedEvent>(this);
}

void Master::OnDisable() {
    StopListening<OnLevelLeftEvent, OnLevelRequestedEvent>(this);
}

void Master::Show(const std::string& helpID) {
    // A fade-out still running would hide the character again right after it was shown.
    eng::tw::Kill(balloonImage.Get());
    eng::tw::Kill(viewImage.Get());
    eng::tw::Kill(helpLabel.Get());
    // Hide leaves the graphics at zero alpha, or somewhere in between if its fade was cut short,
    // so activating the object alone would not make them visible.
    Restore(balloonImage, _defaultBallonColor);
    Restore(viewImage, _defaultViewColor);
    Restore(helpLabel, _defaultTextColor);
    GetGameObject().SetActive(true);
    if (auto* t = helpLabel.Get()) t->SetText(eng::Engine::Get().GetLocalization().Get(helpID));
}

void Master::Hide() {
    // The fade may end after the character is destroyed, so the callback holds a reference it can
    // test instead of a bare `this`.
    eng::Ref<Master> self(this);
    // The balloon's fade alone decides when the object is hidden; the other two run for the same
    // FADE_TIME. Without a balloon there is no callback to wait for, and the object is hidden at
    // once.
    if (auto* b = balloonImage.Get())
        eng::tw::Fade(*b, 0.0f, FADE_TIME).OnComplete([self] {
            if (auto* m = self.Get()) m->GetGameObject().SetActive(false);
        });
    else
        GetGameObject().SetActive(false);
    if (auto* v = viewImage.Get()) eng::tw::Fade(*v, 0.0f, FADE_TIME);
    if (auto* t = helpLabel.Get()) eng::tw::Fade(*t, 0.0f, FADE_TIME);
}

void Master::OnGameEvent(const OnLevelLeftEvent&) {
    Hide();
}

void Master::OnGameEvent(const OnLevelRequestedEvent&) {
    Hide();
}

} // namespace vr
