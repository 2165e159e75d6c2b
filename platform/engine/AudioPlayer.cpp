/*
 * Supplies the recording player and the two process-wide pointers through which music and effects
 * are reached.
 */
#include "platform/engine/AudioPlayer.h"

#include <algorithm>

void SilentAudioPlayer::PlayOneShot(const SoundClip& clip, float) {
    oneShots.push_back(clip.path);
}

void SilentAudioPlayer::Play(const SoundClip& clip, bool) {
    current = clip.path;
    playing = true;
}

void SilentAudioPlayer::SetVolume(float newVolume) {
    volume = std::clamp(newVolume, 0.0f, 1.0f);
}

namespace {
SilentAudioPlayer silentMusic;
SilentAudioPlayer silentEffects;
// These pointers start at the silent players and Install swaps null for them, so Music and Effects
// can dereference without a check.
AudioPlayer* music = &silentMusic;
AudioPlayer* effects = &silentEffects;
}  // namespace

namespace Audio {

AudioPlayer& Music() {
    return *music;
}
AudioPlayer& Effects() {
    return *effects;
}

void Install(AudioPlayer* newMusic, AudioPlayer* newEffects) {
    music = newMusic ? newMusic : &silentMusic;
    effects = newEffects ? newEffects : &silentEffects;
}

}  // namespace Audio
