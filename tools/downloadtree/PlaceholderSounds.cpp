/*
 * Synthesises short tones and little tunes in memory and returns each as the bytes of a complete
 * WAV file. ToneWav and MusicWav size a buffer of samples, mix notes into it with AddNote at
 * pitches from Frequency, and hand it to Wav, which clips and packs it. Notes are added to what
 * the buffer already holds, so they may overlap. No state outlives a call: the tune's generator is
 * seeded from the index each time.
 */
#include "tools/downloadtree/PlaceholderSounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace placeholder {

namespace {

constexpr int c_rate = 22050;
constexpr double c_pi = 3.14159265358979323846;

// Low byte first, as WAV wants it whatever the machine's own byte order.
void Put16(std::string& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}
void Put32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

std::string Wav(const std::vector<double>& samples) {
    std::string out;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out += "RIFF";
    // This size counts what follows it: 4 bytes of WAVE, 24 of format chunk and 8 of data header
    // make the 36.
    Put32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, c_rate);
    Put32(out, c_rate * 2);
    Put16(out, 2);
    Put16(out, 16);
    out += "data";
    Put32(out, dataBytes);
    for (double s : samples) {
        // Overlapping notes can sum past 1, so the clamp comes first; 32000 then stays inside the
        // 16-bit limit of 32767.
        const long v = std::lround(std::clamp(s, -1.0, 1.0) * 32000.0);
        Put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
    }
    return out;
}

double Frequency(int semitonesFromA4) {
    return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
}

// A soft voice: a sine with a little of its octave, under an attack-and-decay envelope.
void AddNote(std::vector<double>& out, double start, double length, double freq, double gain) {
    const auto first = static_cast<size_t>(start * c_rate);
    const auto count = static_cast<size_t>(length * c_rate);
    // A note that runs past the buffer is cut: a tone's third note would last from 0.16 to 0.32 s,
    // but the tone ends at 0.28 s.
    for (size_t i = 0; i < count && first + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / c_rate;
        // The 10 ms rise avoids a click; the decay is down to about 5 percent (e to the -3) at the
        // note's end.
        const double env = std::min(1.0, t / 0.01) * std::exp(-3.0 * t / length);
        const double wave = std::sin(2 * c_pi * freq * t) + 0.3 * std::sin(4 * c_pi * freq * t);
        out[first + i] += gain * env * wave;
    }
}

}  // namespace

std::string ToneWav(int index) {
    const double length = 0.28;
    std::vector<double> samples(static_cast<size_t>(length * c_rate), 0.0);
    // Index 1 gives base 8 and step -5, so its three notes lie 8, 3 and -2 semitones from A4.
    const int base = 3 + (index * 5) % 12;
    // Rising pairs for even numbers, falling for odd ones, a third note now and then.
    const int step = index % 2 == 0 ? 4 : -5;
    const int notes = 2 + index % 2;
    for (int n = 0; n < notes; ++n)
        AddNote(samples, n * 0.08, 0.12 + 0.04 * (n == notes - 1), Frequency(base + step * n), 0.45);
    return Wav(samples);
}

std::string MusicWav(int index, float seconds) {
    std::vector<double> samples(static_cast<size_t>(seconds * c_rate), 0.0);
    static const int c_scale[] = {0, 2, 4, 7, 9, 12, 14, 16};
    const int key = -9 + (index * 7) % 12;                   // from C4 upwards, by fifths
    const double beat = 60.0 / (96.0 + 12.0 * (index % 4));  // seconds per beat
    std::uint32_t state = 2166136261u ^ static_cast<std::uint32_t>(index * 16777619);
    auto next = [&state]() {
        state = state * 1664525u + 1013904223u;
        return static_cast<int>(state >> 24);
    };
    const int beats = static_cast<int>(seconds / beat);
    int degree = 2;
    for (int b = 0; b < beats; ++b) {
        const double at = b * beat;
        if (b % 4 == 0) {
            // A bass note per bar, walking I - VI - IV - V.
            static const int c_roots[] = {0, 9, 5, 7};
            const int root = key - 12 + c_roots[(b / 4) % 4];
            AddNote(samples, at, beat * 3.8, Frequency(root), 0.22);
            AddNote(samples, at, beat * 3.8, Frequency(root + 7), 0.12);
        }
        // The melody moves at most two scale steps per beat, and the clamp keeps it inside the
        // eight entries of c_scale.
        degree = std::clamp(degree + (next() % 5) - 2, 0, 7);
        AddNote(samples, at, beat * 0.9, Frequency(key + c_scale[degree]), 0.3);
        if (next() % 3 == 0)
            AddNote(samples, at + beat * 0.5, beat * 0.45, Frequency(key + c_scale[degree] + 12), 0.12);
    }
    // A short fade at the end so the loop joins softly.
    const auto fade = static_cast<size_t>(0.2 * c_rate);
    // Counts back from the last sample, which becomes exactly 0.
    for (size_t i = 0; i < fade && i < samples.size(); ++i)
        samples[samples.size() - 1 - i] *= static_cast<double>(i) / static_cast<double>(fade);
    return Wav(samples);
}

}  // namespace placeholder
