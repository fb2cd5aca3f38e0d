/*
 * Applies the stored settings when the scene starts and changes them on request. Awake sets the
 * instance and the frame pacing; Start finds the music source, applies the audio state and picks
 * the language. Sound and music changes take two steps, since SetSound and SetMusic only write to
 * the store and UpdateAudio must follow before they are heard; ChangeLanguage applies and stores
 * in one go.
 */
#include "game/shell/GameManager.h"

#include "engine/app/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"
#include "game/audio/AudioManager.h"
#include "game/interaction/InventoryController.h"
#include "game/interaction/KeyboardController.h"
#include "game/shell/room/LevelController.h"

namespace vr {

namespace {
eng::Ref<GameManager> gGameManager;
}

GameManager* GameManager::Instance() {
    return gGameManager.Get();
}

void GameManager::Awake() {
    // A later manager doesn't take over while the first one is alive.
    if (!gGameManager) gGameManager = this;
    eng::Engine& engine = eng::Engine::Get();
    engine.SetTargetFrameRate(60);
    engine.GetRenderer().SetVSyncCount(1);
    engine.GetPlatform().SetNeverSleep(true);
}

void GameManager::Start() {
    // The source has to be found before UpdateAudio, which skips the music while the reference is
    // empty.
    musicAudioSource = GetComponent<eng::AudioSource>();
    UpdateAudio();
    eng::Engine& engine = eng::Engine::Get();
    eng::Store& store = engine.GetStore();
    std::string language = store.Has(LANGUAGE_KEY) ? store.GetString(LANGUAGE_KEY) : GetDefaultLanguage();
    // A language asked for on the command line (--lang) wins for this run; nothing is stored.
    if (!engine.Options().language.empty()) language = engine.Options().language;
    engine.GetLocalization().SetLanguage(language);
}

void GameManager::UpdateAudio() {
    eng::Store& store = eng::Engine::Get().GetStore();
    AudioManager* sounds = audioManager ? audioManager.Get() : AudioManager::Instance();
    // A key that was never stored counts as on. On is 0 and off is 1, so the stored number can't
    // be used as a truth value.
    if (sounds) sounds->soundOn = store.GetInt(SOUND_KEY, AUDIO_STATE_ON) == AUDIO_STATE_ON;
    if (musicAudioSource)
        musicAudioSource->SetMute(store.GetInt(MUSIC_KEY, AUDIO_STATE_ON) != AUDIO_STATE_ON);
}

void GameManager::SetSound(int state) {
    eng::Store& store = eng::Engine::Get().GetStore();
    store.SetInt(SOUND_KEY, state);
    store.Save();
}

void GameManager::SetMusic(int state) {
    eng::Store& store = eng::Engine::Get().GetStore();
    store.SetInt(MUSIC_KEY, state);
    store.Save();
}

std::string GameManager::DefaultLanguageFor(const std::string& systemLocale) {
    // The part before the first separator decides: "ru-RU" gives "ru", while "de", with no
    // separator, is kept whole and falls through to "en-US".
    std::string lang = systemLocale.substr(0, systemLocale.find_first_of("-_"));
    // The cast matters because tolower is undefined for a negative char.
    for (char& c : lang)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return lang == "ru" || lang == "be" || lang == "uk" ? "ru" : "en-US";
}

std::string GameManager::GetDefaultLanguage() const {
    return DefaultLanguageFor(eng::Localization::SystemLocale());
}

void GameManager::ChangeLanguage() {
    if (AudioManager* sounds = AudioManager::Instance()) sounds->PlayTapSound();
    eng::Engine& engine = eng::Engine::Get();
    // Any language other than "en-US" switches to it, so a run started in a third language from
    // the command line lands on English at the first toggle, and that choice is stored.
    std::string next = engine.GetLocalization().CurrentLanguage() == "en-US" ? "ru" : "en-US";
    engine.GetLocalization().SetLanguage(next);
    engine.GetStore().SetString(LANGUAGE_KEY, next);
    engine.GetStore().Save();
}

LevelController* GameManager::GetCurrentLevel() const {
    return currentLevel.Get();
}

InventoryController* GameManager::GetInventoryController() const {
    return inventoryController.Get();
}

void GameManager::HideKeyboard() {
    // The keypad overlay lives on the scene object "KeyboardWrapper" and hides through its Hide method.
    if (eng::GameObject* keypad = GetScene().Find("KeyboardWrapper", true)) keypad->SendMessage("Hide");
}

void GameManager::Register(eng::Registry& registry) {
    registry.Add<GameManager>("GameManager")
        .Field("inventoryController", &GameManager::inventoryController)
        .Field("audioManager", &GameManager::audioManager)
        .Field("_keyboardController", &GameManager::_keyboardController)
        .Method("UpdateAudio", &GameManager::UpdateAudio)
        .Method("SetSound", &GameManager::SetSound)
        .Method("SetMusic", &GameManager::SetMusic)
        .Method("ChangeLanguage", &GameManager::ChangeLanguage)
        .Method("HideKeyboard", &GameManager::HideKeyboard);
}

} // namespace vr
