#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace soundgen {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

/// A mono buffer of samples in -1..1 at kRate; a looping buffer wraps what is written past its end to the
/// start.
class Buffer {
public:
    Buffer(double seconds, bool loop) : _samples(size_t(seconds * kRate + 0.5)), _loop(loop) {}
    size_t Size() const { return _samples.size(); }
    double Seconds() const { return double(Size()) / kRate; }
    /// Adds `v` at sample `i`; past the end it wraps (looping) or is dropped.
    void Add(size_t i, double v);
    /// Scales the buffer so its loudest sample reaches `peak`.
    void Normalize(double peak);
    /// Writes 16-bit mono PCM.
    bool WriteWav(const std::string& path) const;

private:
    std::vector<double> _samples;
    bool _loop;
};

/// The frequency of a MIDI note (69 = A4 = 440 Hz).
double Note(double midi);

/// A plucked string: harmonics that fade faster the higher they are.
void Pluck(Buffer& b, double start, double freq, double length, double gain, double brightness = 1);
/// A bell: slightly inharmonic partials with long, separate decays.
void Bell(Buffer& b, double start, double freq, double length, double gain);
/// A soft pad tone: two detuned sines and an octave, slow attack and release over `length`.
void Pad(Buffer& b, double start, double freq, double length, double gain);
/// A pure tone with a short fade in and an exponential fade out.
void Tone(Buffer& b, double start, double freq, double length, double gain, double decay);
/// A tone gliding from `from` to `to` Hz.
void Glide(Buffer& b, double start, double from, double to, double length, double gain);
/// A buzz: a few odd harmonics (a soft square) with a flat envelope and short edges.
void Buzz(Buffer& b, double start, double freq, double length, double gain);
/// Low-passed noise swelling and fading over `length`; `cutoff` in Hz.
void Noise(Buffer& b, double start, double length, double gain, double cutoff, uint32_t seed);

} // namespace soundgen
