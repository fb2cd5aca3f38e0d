/*
 * Joins the audio code to the engine: it registers the component type, gives the resource system a
 * loader for clips, and picks the device to play on.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerAudioDevice.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/data/Resources.h"
#include "engine/platform/AssetFiles.h"

#include <cstdio>
#include <iterator>

namespace eng {

namespace {
/// The asset path of a file inside one of the asset folders ("sounds/tap.wav").
std::string AssetName(const Resources& resources, const std::string& fullPath) {
    return resources.Files().AssetPathOf(fullPath);
}
} // namespace

void RegisterAudioTypes(Registry& registry) {
    AudioSource::Register(registry);
}

void RegisterAudioLoaders(Resources& resources) {
    // The loader keeps a reference to the resources it is registered with, which must still exist
    // whenever it runs. The clip is named by its asset path, not its full path.
    resources.RegisterLoader<AudioClip>([&resources](const std::string& fullPath, std::string& error) {
        std::vector<uint8_t> bytes;
        if (!AssetFiles::ReadFile(fullPath, bytes)) {
            error = "cannot open the sound file";
            return std::shared_ptr<AudioClip>();
        }
        return AudioClip::FromMemory(std::move(bytes), AssetName(resources, fullPath), error);
    });
}

std::unique_ptr<AudioDevice> CreateAudioDevice(bool headless, const Clock& clock) {
    if (headless) return std::make_unique<NullAudioDevice>(clock);
    // The device is returned before it has opened, so a failure arrives later through this
    // callback, during an Update or WaitUntilOpen.
    return MixerAudioDevice::OpenInBackground(clock, [](const std::string& error) {
        std::fprintf(stderr, "audio: cannot open the sound device (%s); playing without sound\n",
                     error.c_str());
    });
}

} // namespace eng
