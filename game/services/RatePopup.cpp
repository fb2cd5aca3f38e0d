/*
 * Drives the star rating popup from two sides: a request event shows it through the base popup,
 * and a completed room may show it when nothing was rated yet and the session is long enough. Show
 * clears the look, Vote records the choice and unlocks the button, and Rate stores the answer and
 * closes. The rated flag only gates the automatic prompt, so a direct request still opens the
 * popup.
 */
#include "game/services/RatePopup.h"

#include "engine/app/Engine.h"
#include "engine/platform/Store.h"
#include "game/services/ServicesSettings.h"

#include <algorithm>
#include <cmath>

namespace vr {

void RatePopup::Register(eng::Registry& r) {
    auto b = r.Add<RatePopup>("RatePopup");
    b.Field("_grayColor", &RatePopup::_grayColor)
        .Field("_buttonsGradient", &RatePopup::_buttonsGradient)
        .Field("_starsImages", &RatePopup::_starsImages)
        .Field("_rateButton", &RatePopup::_rateButton)
        .Method("Vote", &RatePopup::Vote)
        .Method("Rate", &RatePopup::Rate);
    Popup<OnRateRequestedEvent>::RegisterFields(b);
}

void RatePopup::Awake() {
    Popup<OnRateRequestedEvent>::Awake();
    _marketLink = ServicesSettings::Load().storeLink;
}

void RatePopup::OnEnable() {
    Popup<OnRateRequestedEvent>::OnEnable();
    Listen<OnLevelCompletedEvent>(this);
}

void RatePopup::OnDisable() {
    Popup<OnRateRequestedEvent>::OnDisable();
    StopListening<OnLevelCompletedEvent>(this);
}

void RatePopup::OnGameEvent(const OnLevelCompletedEvent&) {
    eng::Engine& engine = eng::Engine::Get();
    if (engine.GetStore().GetInt(RATED_PREFS_KEY, 0) > 0) return;
    if (engine.GetClock().RealTimeSinceStartup() < PROMPT_AFTER_SECONDS) return;
    Show(OnRateRequestedEvent{});
}

void RatePopup::Show(const OnRateRequestedEvent& e) {
    if (auto* button = _rateButton.Get()) button->SetInteractable(false);
    for (auto& star : _starsImages)
        if (auto* image = star.Get()) image->SetColor(_grayColor);
    Popup<OnRateRequestedEvent>::Show(e);
}

void RatePopup::Vote(int stars) {
    PlayTapSound();
    _stars = stars;
    // With three stars, indices 0, 1 and 2 take the gradient at 0, 0.2 and 0.4 and the rest turn
    // grey, so a lower second vote also undoes a higher first one.
    for (size_t i = 0; i < _starsImages.size(); ++i)
        if (auto* image = _starsImages[i].Get())
            image->SetColor(int(i) < stars ? GradientAt(float(i) * 0.2f) : _grayColor);
    if (auto* button = _rateButton.Get()) button->SetInteractable(true);
}

void RatePopup::Rate() {
    PlayTapSound();
    eng::Engine& engine = eng::Engine::Get();
    // The flag is saved before the link opens, whatever the star count, so leaving for the store
    // page can't lose it.
    engine.GetStore().SetInt(RATED_PREFS_KEY, 1);
    engine.GetStore().Save();
    if (_stars >= 5 && !_marketLink.empty()) engine.GetPlatform().OpenUrl(_marketLink);
    Close();
}

eng::Color RatePopup::GradientAt(float t) const {
    if (_buttonsGradient.empty()) return eng::Color::White();
    if (_buttonsGradient.size() == 1) return _buttonsGradient.front();
    const float at = std::clamp(t, 0.0f, 1.0f) * float(_buttonsGradient.size() - 1);
    // With three keys, t = 0.6 gives at = 1.2, so keys 1 and 2 are mixed by 0.2. At t = 1 the
    // floor is 2, and the cap of size - 2 keeps i + 1 on the last key. The early returns above
    // keep that subtraction from wrapping.
    const size_t i = std::min(size_t(std::floor(at)), _buttonsGradient.size() - 2);
    return eng::Lerp(_buttonsGradient[i], _buttonsGradient[i + 1], at - float(i));
}

} // namespace vr
