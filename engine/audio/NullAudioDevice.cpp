/*
 * Ends silent voices by the base class's clock test, since no playback exists to ask.
 */
#include "engine/audio/NullAudioDevice.h"

namespace eng {

bool NullAudioDevice::VoiceEnded(const Voice& v) const {
    return EndedOnClock(v);
}

} // namespace eng
