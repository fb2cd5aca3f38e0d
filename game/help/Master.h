#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/shell/Events.h"

#include <string>

namespace eng {
class Registry;
class Text;
class Image;
} // namespace eng

namespace vr {

/// The guide character: a figure with a speech balloon that says a short translated text and fades away.
class Master : public eng::Component {
public:
    static constexpr float FADE_TIME = 0.5f;

    static void Register(eng::Registry& r);
    /// The guide character created first (empty once it is destroyed).
    static Master* Instance();

    /// Gives back the full colours, shows the object and puts the translation of `helpID` in the balloon.
    void Show(const std::string& helpID);
    /// Fades the balloon, the figure and the label out over FADE_TIME, then hides the object.
    void Hide();

    void OnGameEvent(const OnLevelLeftEvent&);
    void OnGameEvent(const OnLevelRequestedEvent&);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    eng::Ref<eng::Text> helpLabel;
    eng::Ref<eng::Image> balloonImage;
    eng::Ref<eng::Image> viewImage;

private:
    eng::Color _defaultTextColor;
    eng::Color _defaultViewColor;
    eng::Color _defaultBallonColor;
};

} // namespace vr
