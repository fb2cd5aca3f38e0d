/*
 * A tap asks the keypad on the same object to show itself, and OpenSafe, registered by name, swaps
 * the closed safe for the open one and plays the door's sound.
 */
#include "game/rooms/room051/Level051Safe.h"

#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"
#include "game/audio/AudioManager.h"
#include "game/interaction/LevelKeyboardController.h"

namespace vr {

namespace {
/// The door's creak waits for the keypad's success jingle to start.
constexpr float LEVEL051_SAFE_OPEN_SOUND_DELAY = 0.25f;
} // namespace

void Level051Safe::Register(eng::Registry& r) {
    r.Add<Level051Safe>("Level051Safe")
        .Field("safeClosed", &Level051Safe::safeClosed)
        .Field("safeOpened", &Level051Safe::safeOpened)
        .Field("openSound", &Level051Safe::openSound)
        .Method("OpenSafe", &Level051Safe::OpenSafe);
}

void Level051Safe::Start() {
    _keyboard = GetComponent<LevelKeyboardController>();
}

void Level051Safe::OnPointerClick(eng::PointerEventData&) {
    // With no keypad on this object a tap does nothing.
    if (_opened || !_keyboard) return;
    _keyboard->ShowKeyboard();
}

void Level051Safe::OpenSafe() {
    // Comes before the opened test, so a repeated call still puts the keypad away but leaves the
    // door and its sound alone.
    if (_keyboard) _keyboard->HideKeyboard();
    if (_opened) return;
    _opened = true;
    if (safeClosed) safeClosed->SetActive(false);
    if (safeOpened) safeOpened->SetActive(true);
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlaySound(openSound, LEVEL051_SAFE_OPEN_SOUND_DELAY);
}

} // namespace vr
