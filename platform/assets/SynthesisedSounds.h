#pragma once
// Sounds the game makes in code instead of shipping a file.
#include <vector>

#include "platform/assets/Sprite.h"

namespace SynthesisedSounds {

// The button click: a short tone that dies away quickly.
const SoundClip& Click();
// The background music: a quiet 16-second loop of four chords with a slow arpeggio over them.
// It starts and ends in silence, so it loops without a click.
const SoundClip& CalmLoop();

// Mono samples in -1..1 for a synthesised clip; empty when the clip is an ordinary file.
std::vector<float> Samples(const SoundClip& clip, int sampleRate);

}  // namespace SynthesisedSounds
