#pragma once
// Sounds the game makes in code instead of shipping a file.
#include <vector>

#include "platform/assets/Sprite.h"

namespace SynthesisedSounds {

// The button click: a short tone that dies away quickly.
const SoundClip& Click();

// Mono samples in -1..1 for a synthesised clip; empty when the clip is an ordinary file.
std::vector<float> Samples(const SoundClip& clip, int sampleRate);

}  // namespace SynthesisedSounds
