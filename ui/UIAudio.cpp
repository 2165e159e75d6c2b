/*
 * Plays the background music and the effects, and keeps the volume button, sliders and stored
 * preferences in step with the global settings. SetPreferense applies those settings and starts
 * the music, which the constructor left silent; Update then raises it to the chosen volume. While
 * Global::volumeState is off, neither effects nor the fade run.
 */
#include "ui/UIAudio.h"

#include <algorithm>

#include "platform/assets/SynthesisedSounds.h"
#include "platform/base/Random.h"
#include "platform/store/PreferenceStore.h"
#include "state/Global.h"
#include "state/StoreOpening.h"
#include "ui/WidgetHelpers.h"

namespace {
// UIAudio keeps pointers to these pictures, so they must live as long as the program.
const Sprite enabledPicture{"ui/volume_enabled.png"};
const Sprite disabledPicture{"ui/volume_disabled.png"};
}  // namespace

UIAudio::UIAudio(AudioPlayer& effects, AudioPlayer& music)
    : musicList{&SynthesisedSounds::CalmLoop()},
      musicSourse(&music),
      soundSourse(&effects),
      soundButtonClick(&SynthesisedSounds::Click()),
      volumeEnabled(&enabledPicture),
      volumeDisabled(&disabledPicture) {
    if (!singleton) singleton = this;
    // The music always comes in from silence.
    SetMusicVolume(0);
}

UIAudio::~UIAudio() {
    if (singleton == this) singleton = nullptr;
}

void UIAudio::SetPreferense() {
    ShowVolumeState();
    // Set without notifying, so showing the stored value does not run the change handler, which
    // would end the fade at once and write the preference again.
    if (sliderMusic) sliderMusic->SetValueWithoutNotify(Global::musicVolume);
    if (sliderSounds) sliderSounds->SetValueWithoutNotify(Global::soundsVolume);
    if (useRandomMusic && !musicList.empty())
        music = musicList[Random::Range(0, static_cast<int>(musicList.size()))];
    soundSourse->SetVolume(Global::soundsVolume);
    if (Global::volumeState) StartMusic();
    if (sliderMusic)
        Extensions::SetListener(sliderMusic->onValueChanged, [this](float v) { OnMusicVolumeChanged(v); });
    if (sliderSounds)
        Extensions::SetListener(sliderSounds->onValueChanged, [this](float v) { OnSoundsVolumeChanged(v); });
}

void UIAudio::Update(float /*dt*/) {
    if (!Global::volumeState) return;
    // Update only raises the volume. With a step of 0.25 and a target of 0.6 it goes 0.25, 0.5,
    // 0.6; lowering is done by the slider handler.
    const float target = std::min(1.0f, Global::musicVolume);
    // Stops exactly at the chosen volume rather than a step past it.
    if (musicPlayerVolume_ < target) SetMusicVolume(std::min(target, musicPlayerVolume_ + musicDown));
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

void UIAudio::OnClickButtonVolume() {
    // Played before the switch flips, so turning the sound off still clicks, while turning it on
    // is silent.
    PlaySoundButtonClick();
    Global::volumeState = !Global::volumeState;
    ShowVolumeState();
    Global::Preferences().SetInt("VolumeState", Global::volumeState ? 1 : 0);
    if (!Global::volumeState) {
        musicSourse->Stop();
        return;
    }
    // Back to zero before playing, so the music fades in again through Update.
    SetMusicVolume(0);
    StartMusic();
}

void UIAudio::OnMusicVolumeChanged(float value) {
    Global::musicVolume = value;
    // Takes effect at once, without the fade, so the player hears the slider while moving it.
    SetMusicVolume(value);
    Global::Preferences().SetFloat("MusicVolume", value);
}

void UIAudio::OnSoundsVolumeChanged(float value) {
    Global::soundsVolume = value;
    soundSourse->SetVolume(value);
    Global::Preferences().SetFloat("SoundsVolume", value);
}

void UIAudio::SetMusicVolume(float volume) {
    musicPlayerVolume_ = volume;
    musicSourse->SetVolume(volume);
}

void UIAudio::StartMusic() {
    if (music) musicSourse->Play(*music, true);
}

void UIAudio::ShowVolumeState() {
    if (buttonVolume) buttonVolume->sprite = Global::volumeState ? volumeEnabled : volumeDisabled;
}
