#include "Kit.h"

namespace soundgen {

namespace {

/// A chord of the progression: a bass note and the pad's notes (MIDI numbers).
struct Chord {
    int bass;
    std::vector<int> pad;
};

/// Renders a looping piece: a pad per chord, a bass pluck on beats one and three, and a plucked melody.
///
/// The buffer wraps, so tails of the last bar ring on into the first and the loop has no seam.
Buffer Piece(double bpm, const std::vector<Chord>& chords, int beatsPerChord, const std::vector<int>& melody,
             int stepsPerBeat, double melodyBrightness) {
    const double beat = 60.0 / bpm;
    const double chordLength = beat * beatsPerChord;
    Buffer b(chordLength * double(chords.size()), true);
    for (size_t c = 0; c < chords.size(); ++c) {
        double at = chordLength * double(c);
        for (int n : chords[c].pad)
            Pad(b, at, Note(n), chordLength, 0.11);
        for (int k = 0; k < beatsPerChord; k += 2)
            Pluck(b, at + k * beat, Note(chords[c].bass), beat * 2, 0.45, 0.5);
    }
    const double step = beat / stepsPerBeat;
    for (size_t i = 0; i < melody.size(); ++i)
        if (melody[i] > 0) Pluck(b, step * double(i), Note(melody[i]), beat * 1.8, 0.3, melodyBrightness);
    b.Normalize(0.7);
    return b;
}

} // namespace

/// The menu: an easy-going loop in C major, 96 beats a minute, 10 s.
Buffer MenuMusic() {
    std::vector<Chord> chords{
        {48, {60, 64, 67, 71}}, // Cmaj7
        {45, {57, 60, 64, 67}}, // Am7
        {41, {53, 57, 60, 64}}, // Fmaj7
        {43, {55, 59, 62, 64}}, // G6
    };
    // Eighth notes on the major pentatonic; 0 is a rest.
    std::vector<int> melody{
        76, 0, 79, 0,  81, 79, 76, 0,  //
        72, 0, 76, 0,  74, 0,  72, 0,  //
        69, 0, 72, 74, 76, 0,  74, 72, //
        74, 0, 0,  79, 76, 0,  74, 0,  //
    };
    return Piece(96, chords, 4, melody, 2, 0.75);
}

/// A room: a calm, slightly mysterious loop in D minor, 80 beats a minute, 12 s.
Buffer RoomMusic() {
    std::vector<Chord> chords{
        {38, {53, 57, 60, 64}}, // Dm9 (no root in the pad)
        {34, {50, 53, 57, 62}}, // Bbmaj7
        {41, {53, 57, 60, 64}}, // Fmaj7
        {36, {52, 55, 57, 60}}, // C6 / Am over C
    };
    // Quarter notes on the minor pentatonic, sparse; 0 is a rest.
    std::vector<int> melody{
        69, 0, 72, 0,  //
        74, 0, 69, 0,  //
        67, 0, 65, 67, //
        69, 0, 0,  0,  //
    };
    return Piece(80, chords, 4, melody, 1, 0.55);
}

} // namespace soundgen
