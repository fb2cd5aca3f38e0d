/*
 * Plays a sound and hides the microscope view on a click; without a microscope it does neither.
 * Hiding only scales the view down, so atoms already seated stay in their rings for the next look.
 */
#include "game/rooms/room056/Level056MicroscopeCloseButton.h"

#include "engine/audio/AudioClip.h"
#include "engine/data/Registry.h"
#include "game/audio/AudioManager.h"
#include "game/rooms/room056/Level056Microscope.h"

namespace vr {

void Level056MicroscopeCloseButton::Register(eng::Registry& r) {
    r.Add<Level056MicroscopeCloseButton>("Level056MicroscopeCloseButton")
        .Field("microscope", &Level056MicroscopeCloseButton::microscope)
        .Field("sound", &Level056MicroscopeCloseButton::sound);
}

void Level056MicroscopeCloseButton::OnPointerClick(eng::PointerEventData&) {
    if (!microscope) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(sound);
    microscope->Hide();
}

} // namespace vr
