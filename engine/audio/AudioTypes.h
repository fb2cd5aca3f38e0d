#pragma once
#include <memory>

namespace eng {

class AudioDevice;
class Clock;
class Registry;
class Resources;

/// Registers the audio component types (AudioSource).
void RegisterAudioTypes(Registry& registry);
/// Registers the loader of sound clips (WAV and OGG) for `std::shared_ptr<AudioClip>` fields.
void RegisterAudioLoaders(Resources& resources);
/// The null device when headless, else the mixer, which opens the sound device on another thread (and, when
/// it cannot be opened, says so on stderr and stays silent).
std::unique_ptr<AudioDevice> CreateAudioDevice(bool headless, const Clock& clock);

} // namespace eng
