/*
 * Computes both sounds sample by sample from sums of decaying sine waves and a little noise. For
 * the music, small functions place the notes of one bar into a shared stereo buffer; each note is
 * a function of the time since its own start. The notes must all be mixed in before the ends are
 * faded, and the level is set last, because the sum of the voices has no fixed peak.
 */
#include "tools/datagen/Sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "tools/datagen/Geometry.h"

namespace {

constexpr int kRate = 44100;
constexpr double kBeat = 0.5;  // seconds, 120 beats per minute
constexpr int kBars = 16;

double midiToHz(int note) {
    // Twelve notes double the frequency, counted from note 69 at 440 Hz: note 57 gives 220 Hz.
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

// Mixes into a stereo buffer, wrapping past the end so the loop stays continuous.
class LoopMixer {
  public:
    explicit LoopMixer(double seconds) : frames_(static_cast<std::size_t>(seconds * kRate)) {
        audio_.channels = 2;
        audio_.samples.assign(frames_ * 2, 0.0f);
    }

    template <class Voice>
    void add(double start, double length, double pan, Voice voice) {
        const auto first = static_cast<std::size_t>(start * kRate);
        const auto count = static_cast<std::size_t>(length * kRate);
        // The squares of the two gains add up to 1, so the power stays the same across the pan: 0
        // is fully left, 0.5 gives about 0.71 on both sides, 1 is fully right.
        const double left = std::cos(pan * kPi / 2), right = std::sin(pan * kPi / 2);
        for (std::size_t i = 0; i < count; ++i) {
            const double v = voice(double(i) / kRate);
            // The last bar starts at 30 s and its pad lasts 2.6 s, so the final 0.6 s land on the
            // start of the loop. The buffer must hold at least one frame, or the remainder divides
            // by zero.
            const std::size_t frame = (first + i) % frames_;
            audio_.samples[frame * 2] += static_cast<float>(v * left);
            audio_.samples[frame * 2 + 1] += static_cast<float>(v * right);
        }
    }

    // Scales the stored buffer in place before returning a copy, so a second call would fade the
    // ends again. The gain rises from 0 along half a cosine and is applied to both ends at once;
    // the fade should be no longer than half the loop. At 0.015 s it covers 661 frames at each
    // end.
    Audio finish(double fadeSeconds) {
        const auto fade = static_cast<std::size_t>(fadeSeconds * kRate);
        for (std::size_t i = 0; i < fade; ++i) {
            const float gain = static_cast<float>(0.5 - 0.5 * std::cos(kPi * i / fade));
            for (int c = 0; c < 2; ++c) {
                audio_.samples[i * 2 + c] *= gain;
                audio_.samples[(frames_ - 1 - i) * 2 + c] *= gain;
            }
        }
        return audio_;
    }

  private:
    std::size_t frames_;
    Audio audio_;
};

double envelope(double t, double attack, double length, double release) {
    if (t < attack)
        return t / attack;
    if (t > length - release)
        return std::max(0.0, (length - t) / release);
    return 1.0;
}

struct Chord {
    int root;      // bass note
    int tones[3];  // triad in the pad's register
};

// Indexed by bar. Raising kBars without adding chords still compiles, but leaves the new entries
// filled with note 0.
const Chord kProgression[kBars] = {
    {45, {57, 60, 64}}, {41, {57, 60, 65}}, {48, {55, 60, 64}}, {43, {55, 59, 62}},
    {45, {57, 60, 64}}, {41, {57, 60, 65}}, {48, {55, 60, 64}}, {43, {55, 59, 62}},
    {41, {57, 60, 65}}, {43, {55, 59, 62}}, {40, {55, 59, 64}}, {45, {57, 60, 64}},
    {41, {57, 60, 65}}, {43, {55, 59, 62}}, {48, {55, 60, 64}}, {45, {57, 60, 64}},
};

void addPad(LoopMixer& mix, double start, const Chord& chord) {
    const double length = 4 * kBeat + 0.6;
    for (int i = 0; i < 3; ++i) {
        const double f = midiToHz(chord.tones[i]);
        mix.add(start, length, 0.25 + 0.25 * i, [=](double t) {
            // Adding i shifts the slow wobble for each tone, so the three do not drift in step.
            const double wobble = 1.0 + 0.002 * std::sin(2 * kPi * 0.3 * t + i);
            const double phase = 2 * kPi * f * wobble * t;
            const double tone =
                std::sin(phase) + 0.3 * std::sin(2 * phase) + 0.12 * std::sin(3 * phase);
            return 0.05 * tone * envelope(t, 0.4, length, 0.8);
        });
    }
}

void addArpeggio(LoopMixer& mix, double start, const Chord& chord, int bar) {
    const int pattern[8] = {0, 1, 2, 1, 0, 2, 1, 2};
    for (int step = 0; step < 8; ++step) {
        // The last two notes of every fourth bar jump a further octave. In bar 3, step 6 picks
        // tone 59 and plays 59 + 24 = 83.
        const int octaveUp = (bar % 4 == 3 && step >= 6) ? 24 : 12;
        const double f = midiToHz(chord.tones[pattern[step]] + octaveUp);
        const double pan = step % 2 == 0 ? 0.3 : 0.7;
        mix.add(start + step * kBeat / 2, 1.2, pan, [=](double t) {
            const double phase = 2 * kPi * f * t;
            const double pluck = std::sin(phase) + 0.35 * std::sin(2 * phase) * std::exp(-t * 8) +
                                 0.15 * std::sin(3 * phase) * std::exp(-t * 14);
            // The 4 ms ramp lets the note start from silence without a click; the upper partials
            // also decay faster than the base tone, which gives the plucked sound.
            return 0.09 * pluck * std::exp(-t * 3.2) * std::min(1.0, t / 0.004);
        });
    }
}

void addBass(LoopMixer& mix, double start, const Chord& chord) {
    for (int beat : {0, 2, 3}) {
        // Roots above 44 drop an octave, 45 to 33 and 48 to 36, while 40, 41 and 43 stay, which
        // holds the bass line between 33 and 43.
        const double f = midiToHz(chord.root - 12 * (chord.root > 44 ? 1 : 0));
        mix.add(start + beat * kBeat, 0.9, 0.5, [=](double t) {
            const double phase = 2 * kPi * f * t;
            const double tone = std::sin(phase) + 0.25 * std::sin(2 * phase);
            return 0.16 * tone * std::exp(-t * 2.5) * std::min(1.0, t / 0.01);
        });
    }
}

void addShaker(LoopMixer& mix, double start) {
    std::uint32_t noise = 12345u;
    for (int step = 1; step < 8; step += 2) {
        mix.add(start + step * kBeat / 2, 0.12, step % 4 == 1 ? 0.35 : 0.65,
                [noise](double t) mutable {
                    noise = noise * 1664525u + 1013904223u;
                    const double white = (noise >> 8) / double(1 << 24) * 2 - 1;
                    return 0.025 * white * std::exp(-t * 40);
                });
    }
}

}  // namespace

Audio synthesiseClink() {
    Audio audio;
    audio.sampleRate = kRate;
    audio.channels = 1;
    const double length = 0.55;
    audio.samples.assign(static_cast<std::size_t>(length * kRate), 0.0f);
    // Inharmonic partials of a small glass or metal body, each with its own decay.
    const double partials[][3] = {
        {2093, 1.0, 9}, {3520, 0.7, 12}, {5274, 0.5, 16}, {7040, 0.35, 22}, {9397, 0.2, 30}};
    for (std::size_t i = 0; i < audio.samples.size(); ++i) {
        const double t = double(i) / kRate;
        double v = 0;
        // The columns are frequency in Hz, level and decay rate per second.
        for (const auto& p : partials) {
            v += p[1] * std::sin(2 * kPi * p[0] * t) * std::exp(-t * p[2]);
            // The echo sets in after 70 ms at 35 % of the level, 1 % higher and decaying 1.3 times
            // as fast. Without the test below, negative times would make the exponential grow
            // instead of decay.
            const double echo = t - 0.07;  // a second, softer touch
            if (echo > 0)
                v += 0.35 * p[1] * std::sin(2 * kPi * p[0] * 1.01 * echo) *
                     std::exp(-echo * p[2] * 1.3);
        }
        const double attack = std::min(1.0, t / 0.002);
        const double tail = std::min(1.0, (length - t) / 0.05);
        audio.samples[i] = static_cast<float>(v * attack * tail);
    }
    // The levels alone add up to 2.75, so the sum has to be scaled once the whole sound is known.
    audio.normalise(0.79);
    return audio;
}

Audio synthesiseMusic() {
    LoopMixer mix(kBars * 4 * kBeat);
    for (int bar = 0; bar < kBars; ++bar) {
        const double start = bar * 4 * kBeat;
        addPad(mix, start, kProgression[bar]);
        addArpeggio(mix, start, kProgression[bar], bar);
        addBass(mix, start, kProgression[bar]);
        // The shaker joins at bar 4, 8 seconds into the loop.
        if (bar >= 4)
            addShaker(mix, start);
    }
    Audio audio = mix.finish(0.015);
    audio.sampleRate = kRate;
    audio.normalise(0.7);
    return audio;
}
