#include "platform/assets/SynthesisedSounds.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace SynthesisedSounds {

namespace {
// A path that cannot be a file under assets/sounds, so a clip is never taken for both.
const SoundClip click{"<synthesised>/click"};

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
}  // namespace

const SoundClip& Click() {
    return click;
}

std::vector<float> Samples(const SoundClip& clip, int sampleRate) {
    if (clip.path == click.path) return ClickSamples(sampleRate);
    return {};
}

}  // namespace SynthesisedSounds
