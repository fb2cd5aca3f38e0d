#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/shell/Notification.h"

#include <string>

namespace eng {
class Registry;
class AudioSource;
} // namespace eng

namespace vr {

class LevelController;
class InventoryController;
class KeyboardController;
class AudioManager;

/// The scene-wide shell: frame pacing, stored audio and language settings, and the services rooms reach.
class GameManager : public eng::Component {
public:
    static constexpr int AUDIO_STATE_ON = 0;
    static constexpr int AUDIO_STATE_OFF = 1;
    static constexpr const char* SOUND_KEY = "AUDIO_SOUND_STATE";
    static constexpr const char* MUSIC_KEY = "AUDIO_MUSIC_STATE";
    static constexpr const char* LANGUAGE_KEY = "lang";

    /// The first game manager created; null once it is destroyed.
    static GameManager* Instance();
    /// Raised around a full-screen advertisement (the sound player mutes and unmutes the music).
    static inline Notification OnFullscreenAdShown;
    static inline Notification OnFullscreenAdHidden;

    eng::Ref<InventoryController> inventoryController;
    /// The controller of the room on screen; the room loader sets it when it places a room.
    eng::Ref<LevelController> currentLevel;
    eng::Ref<eng::AudioSource> musicAudioSource;
    eng::Ref<AudioManager> audioManager;

    void Awake() override;
    void Start() override;

    /// Applies the two stored audio keys to the sound player and the music source.
    void UpdateAudio();
    /// Stores a sound state (AUDIO_STATE_ON / AUDIO_STATE_OFF) and saves; UpdateAudio applies it.
    void SetSound(int state);
    /// Stores a music state (AUDIO_STATE_ON / AUDIO_STATE_OFF) and saves; UpdateAudio applies it.
    void SetMusic(int state);
    /// The language used when none is stored: "ru" for Russian, Belarusian or Ukrainian devices, else
    /// "en-US".
    std::string GetDefaultLanguage() const;
    /// The default language for a device locale ("uk", "ru-RU", "de").
    static std::string DefaultLanguageFor(const std::string& systemLocale);
    /// Toggles between English and Russian and stores the choice.
    void ChangeLanguage();
    LevelController* GetCurrentLevel() const;
    InventoryController* GetInventoryController() const;
    /// Hides the code keypad.
    void HideKeyboard();

    static void Register(eng::Registry& registry);

private:
    eng::Ref<KeyboardController> _keyboardController;
};

} // namespace vr
