#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/platform/AdNetwork.h"
#include "game/shell/BackHandler.h"

#include <optional>

namespace eng {
class Registry;
class Canvas;
class CanvasGroup;
class GraphicRaycaster;
class GameObject;
class Image;
class LocalAdNetwork;
class Text;
} // namespace eng

namespace vr {

/// Draws the ads of the desktop stand-in network: the bottom banner while the network shows it, and a
/// full-screen interstitial or rewarded video with a countdown and a close button. A full-screen ad closes
/// by itself when its countdown ends (watched to the end); the close button ends it early, which gives a
/// rewarded video no reward. A closed ad fades out for a moment and takes the taps of that moment.
class AdsOverlay : public eng::Component, public BackHandler {
public:
    static void Register(eng::Registry& r);

    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    /// Close button: ends the full-screen ad now.
    void CloseAd();
    /// Lets the full-screen ad on screen run out on the next frame, as if its time had passed (scripts that
    /// watch an ad to its end without waiting out its seconds).
    void RunOut();

    /// A full-screen ad covers everything: the Back key reaches nothing behind it.
    std::optional<int> BackPriority() const override;
    void OnBack() override {}

    /// The full-screen ad on screen, if any.
    std::optional<eng::AdFamily> Showing() const { return _showing; }
    /// Seconds until the full-screen ad on screen runs out (0 when none is shown).
    float RemainingSeconds() const;
    bool BannerShown() const;
    /// The moment after a full-screen ad closed, while it fades out and still takes every tap.
    bool Closing() const;
    /// The close button of the full-screen ad.
    eng::GameObject* CloseButton() const { return _closeButton.Get(); }

    float interstitialSeconds = 5;
    float rewardedSeconds = 15;

private:
    eng::LocalAdNetwork* Network() const;
    void Begin(eng::AdFamily family);
    void End(bool finished);
    void SetFullscreenOn(bool on);
    void ShowCountdown();

    eng::Ref<eng::Canvas> _bannerCanvas;
    eng::Ref<eng::GraphicRaycaster> _bannerRaycaster;
    eng::Ref<eng::Canvas> _fullscreenCanvas;
    eng::Ref<eng::GraphicRaycaster> _fullscreenRaycaster;
    eng::Ref<eng::CanvasGroup> _fullscreenGroup;
    eng::Ref<eng::GameObject> _interstitialView;
    eng::Ref<eng::GameObject> _rewardedView;
    eng::Ref<eng::Text> _countdown;
    eng::Ref<eng::Image> _progress;
    eng::Ref<eng::GameObject> _closeButton;

    bool _attached = false;
    std::optional<eng::AdFamily> _showing;
    float _elapsed = 0;
};

} // namespace vr
