#include "engine/audio/NullAudioDevice.h"

namespace eng {

bool NullAudioDevice::VoiceEnded(const Voice& v) const {
    // The manual clock sums 1/60 s steps, so a clip of whole frames may end a hair short of its length.
    const double slack = 1e-6;
    return !v.settings.loop && Elapsed(v) + slack >= v.clip->Length();
}

} // namespace eng
