#include "ui/UIAudio.h"

#include "platform/assets/SynthesisedSounds.h"
#include "state/Global.h"

UIAudio::UIAudio(AudioPlayer& effects)
    : soundSourse(&effects), soundButtonClick(&SynthesisedSounds::Click()) {
    if (!singleton) singleton = this;
}

UIAudio::~UIAudio() {
    if (singleton == this) singleton = nullptr;
}

void UIAudio::Click() {
    if (singleton) singleton->PlaySoundButtonClick();
}

void UIAudio::PlaySoundButtonClick() {
    PlaySound(soundButtonClick);
}

void UIAudio::PlaySound(const SoundClip* clip) {
    if (!Global::volumeState || !clip) return;
    soundSourse->PlayOneShot(*clip, Global::soundsVolume);
}
