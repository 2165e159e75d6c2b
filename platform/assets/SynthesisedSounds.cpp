#include "platform/assets/SynthesisedSounds.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace SynthesisedSounds {

namespace {
// A path that cannot be a file under assets/sounds, so a clip is never taken for both.
const SoundClip click{"<synthesised>/click"};
const SoundClip calmLoop{"<synthesised>/calm-loop"};

std::vector<float> ClickSamples(int sampleRate) {
    // 60 ms of a 1.2 kHz tone with a touch of its octave, falling off exponentially;
    // a 2 ms rise keeps the start from popping.
    const float duration = 0.06f;
    const int count = static_cast<int>(duration * static_cast<float>(sampleRate));
    std::vector<float> samples(count);
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(sampleRate);
        const float envelope = std::min(1.0f, t / 0.002f) * std::exp(-t * 70.0f);
        const float phase = 2 * std::numbers::pi_v<float> * 1200.0f * t;
        samples[i] = 0.5f * envelope * (std::sin(phase) + 0.3f * std::sin(2 * phase));
    }
    return samples;
}
float Tone(float frequency, float t) {
    return std::sin(2 * std::numbers::pi_v<float> * frequency * t);
}

std::vector<float> CalmLoopSamples(int sampleRate) {
    // C, A minor, F, G: four seconds each, the chord held softly under eight plucked notes.
    constexpr float chords[4][3] = {{261.63f, 329.63f, 392.00f},
                                    {220.00f, 261.63f, 329.63f},
                                    {174.61f, 220.00f, 261.63f},
                                    {196.00f, 246.94f, 293.66f}};
    constexpr int arpeggio[8] = {0, 1, 2, 1, 0, 2, 1, 2};
    constexpr float chordSeconds = 4;
    constexpr float noteSeconds = chordSeconds / 8;
    const float rate = static_cast<float>(sampleRate);
    const int count = static_cast<int>(4 * chordSeconds * rate);
    std::vector<float> samples(count);
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / rate;
        const int chord = std::min(3, static_cast<int>(t / chordSeconds));
        const float inChord = t - static_cast<float>(chord) * chordSeconds;
        // Each chord swells in and dies out within its own four seconds: silent at every seam.
        const float pad = std::sin(std::numbers::pi_v<float> * inChord / chordSeconds);
        float sample = 0;
        for (float frequency : chords[chord]) sample += 0.07f * pad * pad * Tone(frequency / 2, t);
        const int note = std::min(7, static_cast<int>(inChord / noteSeconds));
        const float inNote = inChord - static_cast<float>(note) * noteSeconds;
        const float pluck = std::min(1.0f, inNote / 0.005f) * std::exp(-inNote * 7.0f) *
                            std::min(1.0f, (noteSeconds - inNote) / 0.05f);
        const float frequency = chords[chord][arpeggio[note]];
        sample += 0.16f * pluck * (Tone(frequency, t) + 0.25f * Tone(2 * frequency, t));
        samples[i] = sample;
    }
    return samples;
}
}  // namespace

const SoundClip& Click() {
    return click;
}

const SoundClip& CalmLoop() {
    return calmLoop;
}

std::vector<float> Samples(const SoundClip& clip, int sampleRate) {
    if (clip.path == click.path) return ClickSamples(sampleRate);
    if (clip.path == calmLoop.path) return CalmLoopSamples(sampleRate);
    return {};
}

}  // namespace SynthesisedSounds
