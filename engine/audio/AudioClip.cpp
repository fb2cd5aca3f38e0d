/*
 * Turns WAV or Ogg Vorbis bytes into clips that know their length, frequency and channel count and
 * keep the encoded bytes. FromFile and Silence both end in FromMemory, which picks the reader by
 * the leading tags and not by the file name. On failure the result is null and the reason is in
 * error.
 */
#include "engine/audio/AudioClip.h"

#include "engine/platform/AssetFiles.h"

#include <SDL2/SDL.h>
#include <cstring>
#include <iterator>

namespace eng {

namespace {

// Assembling the value byte by byte works for any host byte order and alignment. The caller must
// make sure four bytes are there.
uint32_t Le32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

int64_t Le64(const uint8_t* p) {
    uint64_t v = 0;
    for (int i = 7; i >= 0; --i)
        v = v << 8 | p[i];
    return int64_t(v);
}

bool Fail(std::string& error, const char* why) {
    error = why;
    return false;
}

bool StartsWith(const std::vector<uint8_t>& b, size_t at, const char* tag) {
    size_t n = std::strlen(tag);
    // The size test comes first, so memcmp cannot read past the end; a short file simply does not
    // match.
    return b.size() >= at + n && std::memcmp(b.data() + at, tag, n) == 0;
}

/// Decodes the WAV with SDL to learn its exact length from the sample data.
bool ReadWav(const std::vector<uint8_t>& bytes, double& length, int& freq, int& channels,
             std::string& error) {
    SDL_AudioSpec wav;
    Uint8* buffer = nullptr;
    Uint32 size = 0;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    // The 1 tells SDL to close rw itself, even when loading fails.
    if (!rw || !SDL_LoadWAV_RW(rw, 1, &wav, &buffer, &size)) {
        error = std::string("broken WAV file: ") + SDL_GetError();
        return false;
    }
    // Only the size and the format are needed, so the samples are freed before the check that may
    // return early.
    SDL_FreeWAV(buffer);
    int bytesPerSample = SDL_AUDIO_BITSIZE(wav.format) / 8;
    if (wav.freq <= 0 || wav.channels == 0 || bytesPerSample <= 0)
        return Fail(error, "WAV file with an unusable format");
    freq = wav.freq;
    channels = wav.channels;
    // The size covers all channels: 176400 bytes of 16-bit stereo at 44100 Hz last one second.
    length = double(size) / (double(freq) * channels * bytesPerSample);
    return true;
}

/// Reads the Vorbis identification header and the last page's sample position.
bool ReadOgg(const std::vector<uint8_t>& b, double& length, int& freq, int& channels, std::string& error) {
    const size_t header = 27;
    if (b.size() < header + 1) return Fail(error, "truncated OGG file");
    // Byte 26 of an Ogg page counts the entries of the segment table, and the first packet follows
    // that table: with one entry it starts at 28.
    size_t segments = b[26];
    size_t packet = header + segments;
    // Sixteen bytes reach just to the end of the sample rate: type 1, "vorbis" 6, version 4,
    // channels 1, rate 4.
    if (b.size() < packet + 16 || b[packet] != 0x01 || !StartsWith(b, packet + 1, "vorbis"))
        return Fail(error, "OGG file without a Vorbis stream");
    channels = b[packet + 11];
    freq = int(Le32(&b[packet + 12]));
    if (channels == 0 || freq <= 0) return Fail(error, "OGG file with an unusable format");
    // Searching backwards finds the last page first. Starting a full header before the end keeps
    // the read of the position in bounds.
    for (size_t at = b.size() - header; at > 0; --at) {
        if (!StartsWith(b, at, "OggS")) continue;
        int64_t granule = Le64(&b[at + 6]);
        if (granule < 0) continue; // a page on which no packet ends
        // The position counts samples per channel, so channels do not enter: 88200 at 44100 Hz is
        // two seconds.
        length = double(granule) / freq;
        return true;
    }
    return Fail(error, "OGG file without audio pages");
}

void Put16(std::vector<uint8_t>& b, uint32_t v) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}

void Put32(std::vector<uint8_t>& b, uint32_t v) {
    Put16(b, v & 0xffff);
    Put16(b, v >> 16);
}

void PutTag(std::vector<uint8_t>& b, const char* tag) {
    b.insert(b.end(), tag, tag + 4);
}

} // namespace

std::shared_ptr<AudioClip> AudioClip::FromMemory(std::vector<uint8_t> bytes, std::string name,
                                                 std::string& error) {
    auto clip = std::make_shared<AudioClip>();
    bool ok = false;
    if (StartsWith(bytes, 0, "RIFF") && StartsWith(bytes, 8, "WAVE")) {
        clip->_format = Format::Wav;
        ok = ReadWav(bytes, clip->_length, clip->_frequency, clip->_channels, error);
    } else if (StartsWith(bytes, 0, "OggS")) {
        clip->_format = Format::Ogg;
        ok = ReadOgg(bytes, clip->_length, clip->_frequency, clip->_channels, error);
    } else {
        error = "not a WAV or OGG file";
    }
    if (!ok) return nullptr;
    clip->_name = std::move(name);
    // Moved only now, because the readers above work on bytes.
    clip->_bytes = std::move(bytes);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromFile(const std::string& path, std::string& error) {
    std::vector<uint8_t> bytes;
    if (!AssetFiles::ReadFile(path, bytes)) {
        error = "cannot open sound file '" + path + "'";
        return nullptr;
    }
    // The reason is collected apart so that the path can be put in front of it.
    std::string why;
    auto clip = FromMemory(std::move(bytes), path, why);
    if (!clip) error = "'" + path + "': " + why;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Silence(double seconds, std::string name) {
    const uint32_t rate = 8000;
    // Rounds to the nearest sample of two bytes: 0.5 seconds gives 4000 samples, or 8000 bytes.
    // The duration must not be negative.
    uint32_t dataBytes = uint32_t(seconds * rate + 0.5) * 2;
    std::vector<uint8_t> b;
    PutTag(b, "RIFF");
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make 36.
    Put32(b, 36 + dataBytes);
    PutTag(b, "WAVE");
    PutTag(b, "fmt ");
    Put32(b, 16);
    Put16(b, 1); // PCM
    Put16(b, 1); // mono
    Put32(b, rate);
    Put32(b, rate * 2);
    Put16(b, 2);
    Put16(b, 16);
    PutTag(b, "data");
    Put32(b, dataBytes);
    // Zero is silence in signed 16-bit samples.
    b.resize(b.size() + dataBytes, 0);
    std::string error;
    return FromMemory(std::move(b), std::move(name), error);
}

} // namespace eng
