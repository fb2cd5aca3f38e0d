#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerAudioDevice.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/data/FileBytes.h"
#include "engine/data/Resources.h"

#include <cstdio>
#include <fstream>
#include <iterator>

namespace eng {

namespace {
/// The asset path of a file inside one of the asset folders ("sounds/tap.wav").
std::string AssetName(const Resources& resources, const std::string& fullPath) {
    for (const std::string& root : resources.Roots())
        if (fullPath.size() > root.size() + 1 && fullPath.compare(0, root.size(), root) == 0)
            return fullPath.substr(root.size() + 1);
    return fullPath;
}
} // namespace

void RegisterAudioTypes(Registry& registry) {
    AudioSource::Register(registry);
}

void RegisterAudioLoaders(Resources& resources) {
    resources.RegisterLoader<AudioClip>([&resources](const std::string& fullPath, std::string& error) {
        std::vector<uint8_t> bytes;
        if (!ReadFileBytes(fullPath, bytes)) {
            error = "cannot open the sound file";
            return std::shared_ptr<AudioClip>();
        }
        return AudioClip::FromMemory(std::move(bytes), AssetName(resources, fullPath), error);
    });
}

std::unique_ptr<AudioDevice> CreateAudioDevice(bool headless, const Clock& clock) {
    if (!headless) {
        std::string error;
        if (auto mixer = MixerAudioDevice::Open(clock, error)) return mixer;
        std::fprintf(stderr, "audio: cannot open the sound device (%s); playing without sound\n",
                     error.c_str());
    }
    return std::make_unique<NullAudioDevice>(clock);
}

} // namespace eng
