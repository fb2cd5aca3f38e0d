#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/data/CallbackList.h"
#include "game/shell/BackHandler.h"

#include <memory>
#include <string>

namespace eng {
class Registry;
class Text;
} // namespace eng

namespace vr {

class AudioManager;

/// The shared code keypad overlay: collects typed characters and compares them with the room's code.
class KeyboardController : public eng::Component, public BackHandler {
public:
    static constexpr const char* CLEAR_KEY = "c";
    static constexpr const char* CLOSE_KEY = "x";
    static constexpr const char* SUCCESS_TEXT = "SUCCESS";
    static constexpr const char* ERROR_TEXT = "ERROR";

    static void Register(eng::Registry& registry);

    eng::Ref<eng::Text> passwordText;
    std::string validPassword;
    std::string currentPassword;
    eng::CallbackList onValidPasswordEntered;
    eng::CallbackList onInvalidPasswordEntered;
    eng::Ref<AudioManager> audioManager;
    std::shared_ptr<eng::AudioClip> showSound;
    std::shared_ptr<eng::AudioClip> tapSound;
    std::shared_ptr<eng::AudioClip> errorSound;
    std::shared_ptr<eng::AudioClip> successSound;

    void Start() override;

    /// Slides the overlay in with an empty label.
    void Show();
    /// Slides the overlay out, forgetting the attempt and both callbacks.
    void Hide();
    /// One key press: "c" clears, "x" closes, anything else is typed and checked at the code's length.
    void EnterChar(const std::string& character);
    void SetValidPassword(const std::string& code) { validPassword = code; }
    void SetOnValidPasswordEntered(const eng::CallbackList& callback) { onValidPasswordEntered = callback; }
    void SetOnInvalidPasswordEntered(const eng::CallbackList& callback) {
        onInvalidPasswordEntered = callback;
    }

    /// While it is shown, above the in-room screen and below the popups, the Back key closes it as its
    /// close key does.
    std::optional<int> BackPriority() const override;
    void OnBack() override { EnterChar(CLOSE_KEY); }

    bool Visible() const { return _visible; }
    void SetVisible(bool visible) { _visible = visible; }
    /// What the label shows now.
    std::string LabelText() const;

private:
    void SetLabel(const std::string& text);
    void Play(const std::shared_ptr<eng::AudioClip>& clip);
    void SetTrigger(const char* trigger, const char* opposite);

    bool _visible = false;
};

} // namespace vr
