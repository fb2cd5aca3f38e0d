#pragma once
#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ui/Popup.h"

#include <string>
#include <vector>

namespace vr {

/// Asks for a star rating and sends a five-star rater to the game's store page. Opens by itself after a
/// completed room once the game has run five minutes, until the rate button has been pressed once, and
/// whenever the menu asks for it.
class RatePopup : public Popup<OnRateRequestedEvent> {
public:
    static constexpr const char* RATED_PREFS_KEY = "Rated";
    /// Seconds of real time since start before a completed room may bring the popup.
    static constexpr double PROMPT_AFTER_SECONDS = 300;

    static void Register(eng::Registry& r);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnGameEvent(const OnLevelCompletedEvent&);
    using Popup<OnRateRequestedEvent>::OnGameEvent;

    /// Every star grey and the rate button off until a star is chosen, then the base show.
    void Show(const OnRateRequestedEvent& e) override;
    /// A star button: colours the first `stars` stars and lets the player rate.
    void Vote(int stars);
    /// Rate button: remembers that the player rated; five stars open the store page.
    void Rate();

    int Stars() const { return _stars; }
    /// The game's store page (from the settings).
    const std::string& MarketLink() const { return _marketLink; }
    /// The colour of the gradient at `t` (0..1), its keys spread evenly.
    eng::Color GradientAt(float t) const;

private:
    eng::Color _grayColor{0.55f, 0.61f, 0.72f, 1};
    std::vector<eng::Color> _buttonsGradient;
    std::vector<eng::Ref<eng::Image>> _starsImages;
    eng::Ref<eng::Button> _rateButton;
    int _stars = 0;
    std::string _marketLink;
};

} // namespace vr
