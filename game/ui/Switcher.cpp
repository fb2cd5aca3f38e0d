/*
 * Links a toggle to either the sound or the music setting. Awake fills in missing references, sets
 * the toggle from the store and runs UpdateState, which carries the toggle's state to the pictures
 * and the game manager.
 */
#include "game/ui/Switcher.h"

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"
#include "engine/platform/Store.h"
#include "engine/ui/Toggle.h"
#include "game/shell/GameManager.h"

namespace vr {

void Switcher::Register(eng::Registry& r) {
    r.Add<Switcher>("Switcher")
        .Field("stateOn", &Switcher::stateOn)
        .Field("stateOff", &Switcher::stateOff)
        .Field("soundControl", &Switcher::soundControl)
        .Field("toggle", &Switcher::toggle)
        .Field("gameManager", &Switcher::gameManager)
        .Method("UpdateState", &Switcher::UpdateState);
}

void Switcher::Awake() {
    if (!toggle) toggle = GetComponent<eng::Toggle>();
    if (!gameManager)
        if (eng::GameObject* go = GetScene().Find("GameManager", true))
            gameManager = go->GetComponent<GameManager>();
    const char* key = soundControl ? GameManager::SOUND_KEY : GameManager::MUSIC_KEY;
    // A setting that was never stored reads as on.
    int state = eng::Engine::Get().GetStore().GetInt(key, GameManager::AUDIO_STATE_ON);
    // Set without notifying, so the change does not call UpdateState by itself; the call below
    // does it once.
    if (auto* t = toggle.Get()) t->SetIsOnWithoutNotify(state == GameManager::AUDIO_STATE_ON);
    UpdateState();
}

void Switcher::UpdateState() {
    // A missing toggle counts as off, and that state is passed to the game manager too.
    bool on = toggle && toggle->IsOn();
    if (auto* go = stateOn.Get()) go->SetActive(on);
    if (auto* go = stateOff.Get()) go->SetActive(!on);
    GameManager* game = gameManager.Get();
    // Without a game manager the pictures still switch, but no setting is changed.
    if (!game) return;
    int state = on ? GameManager::AUDIO_STATE_ON : GameManager::AUDIO_STATE_OFF;
    if (soundControl)
        game->SetSound(state);
    else
        game->SetMusic(state);
    game->UpdateAudio();
}

} // namespace vr
