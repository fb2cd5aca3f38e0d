/*
 * Sound is made by addition: each generator hands Render a function of time since the note began,
 * and Render adds its values into a Buffer on top of what is already there. Layers can therefore
 * sum past full scale, so a finished mix is levelled with Normalize before WriteWav clamps it to
 * 16 bits. Glide and Noise carry state from one sample to the next and rely on Render calling them
 * once per sample, in time order.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace soundgen {

void Buffer::Add(size_t i, double v) {
    if (i >= _samples.size()) {
        if (!_loop) return;
        i %= _samples.size();
    }
    _samples[i] += v;
}

void Buffer::Normalize(double peak) {
    double loudest = 0;
    for (double s : _samples)
        loudest = std::max(loudest, std::abs(s));
    // A silent buffer has no peak to scale by; returning here avoids dividing by zero.
    if (loudest <= 0) return;
    for (double& s : _samples)
        s *= peak / loudest;
}

namespace {
// Emits the lowest byte first, the order WAV needs whatever the host's own byte order.
void Put(std::FILE* f, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        std::fputc(int((v >> (8 * i)) & 0xff), f);
}

/// Seconds of a note to sample indices, with a fade-in to avoid clicks.
template <class Fn> void Render(Buffer& b, double start, double length, Fn sample) {
    size_t first = size_t(start * kRate), count = size_t(length * kRate);
    for (size_t n = 0; n < count; ++n) {
        double t = double(n) / kRate;
        // The ramp lasts 4 ms, about 88 samples at kRate.
        double fadeIn = std::min(1.0, t / 0.004);
        b.Add(first + n, fadeIn * sample(t));
    }
}
} // namespace

bool Buffer::WriteWav(const std::string& path) const {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    uint32_t dataBytes = uint32_t(_samples.size() * 2);
    std::fputs("RIFF", f);
    // The RIFF size leaves out its own first 8 bytes, so it is the 44-byte header less 8, plus the
    // data. A 0.22 s buffer has 4851 samples, giving 9702 data bytes and 9738 here.
    Put(f, 36 + dataBytes, 4);
    std::fputs("WAVEfmt ", f);
    Put(f, 16, 4);
    Put(f, 1, 2);
    Put(f, 1, 2);
    Put(f, kRate, 4);
    Put(f, kRate * 2, 4);
    Put(f, 2, 2);
    Put(f, 16, 2);
    std::fputs("data", f);
    Put(f, dataBytes, 4);
    for (double s : _samples)
        Put(f, uint32_t(int16_t(std::lround(std::clamp(s, -1.0, 1.0) * 32767))), 2);
    return std::fclose(f) == 0;
}

double Note(double midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12);
}

void Pluck(Buffer& b, double start, double freq, double length, double gain, double brightness) {
    Render(b, start, length, [&](double t) {
        double v = 0;
        for (int k = 1; k <= 6; ++k) {
            // Harmonics above 8820 Hz are left out, keeping clear of the 11025 Hz limit where they
            // would fold back as false pitches.
            if (freq * k > kRate / 2.5) break;
            double amp = std::pow(double(k), -1.6) * std::pow(brightness, k - 1);
            v += amp * std::exp(-t * (2.5 + 2.2 * k)) * std::sin(2 * kPi * freq * k * t);
        }
        double tail = std::min(1.0, (length - t) / 0.05); // no click where the note is cut
        return gain * v * tail;
    });
}

void Bell(Buffer& b, double start, double freq, double length, double gain) {
    const double ratios[] = {1, 2.0, 2.76, 4.07, 5.4};
    const double amps[] = {1, 0.35, 0.45, 0.15, 0.1};
    const double decays[] = {2.2, 3.5, 4.5, 7, 9};
    Render(b, start, length, [&](double t) {
        double v = 0;
        for (int k = 0; k < 5; ++k)
            if (freq * ratios[k] < kRate / 2.5)
                v += amps[k] * std::exp(-t * decays[k]) * std::sin(2 * kPi * freq * ratios[k] * t);
        double tail = std::min(1.0, (length - t) / 0.05);
        return gain * v * tail;
    });
}

void Pad(Buffer& b, double start, double freq, double length, double gain) {
    const double attack = std::min(0.9, length / 3), release = std::min(1.2, length / 2);
    // The release runs on after `length`: a 3 s pad sounds for 4.2 s.
    Render(b, start, length + release, [&](double t) {
        double env = t < attack ? 0.5 - 0.5 * std::cos(kPi * t / attack) : 1.0;
        if (t > length) env *= 0.5 + 0.5 * std::cos(kPi * (t - length) / release);
        double v = std::sin(2 * kPi * (freq - 0.4) * t) + std::sin(2 * kPi * (freq + 0.4) * t) +
                   0.3 * std::sin(2 * kPi * freq * 2 * t) + 0.08 * std::sin(2 * kPi * freq * 3 * t);
        // The four partials' amplitudes sum to 2.38, so dividing by 2.4 keeps the peak within
        // `gain`.
        return gain * env * v / 2.4;
    });
}

void Tone(Buffer& b, double start, double freq, double length, double gain, double decay) {
    Render(b, start, length, [&](double t) {
        double tail = std::min(1.0, (length - t) / 0.01);
        return gain * std::exp(-t * decay) * tail * std::sin(2 * kPi * freq * t);
    });
}

void Glide(Buffer& b, double start, double from, double to, double length, double gain) {
    double phase = 0;
    Render(b, start, length, [&](double t) {
        double f = from * std::pow(to / from, t / length);
        // Phase is accumulated because the frequency changes at each sample; sin(2 * kPi * f * t)
        // would bend the pitch wrongly.
        phase += 2 * kPi * f / kRate;
        double env = std::sin(kPi * t / length);
        return gain * env * std::sin(phase);
    });
}

void Buzz(Buffer& b, double start, double freq, double length, double gain) {
    Render(b, start, length, [&](double t) {
        double edge = std::min({1.0, t / 0.01, (length - t) / 0.02});
        double v = 0;
        for (int k = 1; k <= 9; k += 2)
            v += std::sin(2 * kPi * freq * k * t) / k;
        return gain * edge * v;
    });
}

void Noise(Buffer& b, double start, double length, double gain, double cutoff, uint32_t seed) {
    double low = 0, low2 = 0;
    // Smoothing factor of a one-pole low-pass, applied twice below for a steeper cut; a 900 Hz
    // cutoff gives about 0.23.
    double a = 1 - std::exp(-2 * kPi * cutoff / kRate);
    Render(b, start, length, [&](double t) {
        seed = seed * 1664525u + 1013904223u;
        // Drops the generator's low 8 bits, its least random, and maps the rest to -1..1. The same
        // seed repeats the same noise.
        double white = double(seed >> 8) / double(1u << 24) * 2 - 1;
        low += a * (white - low);
        low2 += a * (low - low2);
        return gain * std::sin(kPi * t / length) * low2;
    });
}

} // namespace soundgen
