#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

/// A sound asset (WAV or OGG): the encoded file, its format and its length in seconds.
///
/// Decoding for playback is left to the audio device, which keeps its own copy in `DeviceData()`.
class AudioClip {
public:
    enum class Format { Wav, Ogg };

    /// Reads a clip from bytes; null with `error` set when they are not a readable WAV or OGG.
    static std::shared_ptr<AudioClip> FromMemory(std::vector<uint8_t> bytes, std::string name,
                                                 std::string& error);
    /// Reads a clip from a file; null with `error` naming the path when it is missing or broken.
    static std::shared_ptr<AudioClip> FromFile(const std::string& path, std::string& error);
    /// A silent clip of the given length, for tests and placeholders.
    static std::shared_ptr<AudioClip> Silence(double seconds, std::string name = "silence");

    const std::string& Name() const { return _name; }
    Format GetFormat() const { return _format; }
    double Length() const { return _length; }
    int Frequency() const { return _frequency; }
    int Channels() const { return _channels; }
    const std::vector<uint8_t>& Bytes() const { return _bytes; }

    /// What the audio device made of this clip (a decoded chunk), created on first play on the main thread.
    std::shared_ptr<void>& DeviceData() const { return _deviceData; }

private:
    std::string _name;
    Format _format = Format::Wav;
    double _length = 0;
    int _frequency = 0;
    int _channels = 0;
    std::vector<uint8_t> _bytes;
    mutable std::shared_ptr<void> _deviceData;
};

} // namespace eng
