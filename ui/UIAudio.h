#pragma once
// The game's sound: the background music, faded in slowly, and the effects, above all the click
// every button plays first. Nothing sounds while the sound is switched off. The mute button and
// the two volume sliders live on the settings panel, which hands them over when it is built.
#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/engine/AudioPlayer.h"
#include "platform/engine/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"

class UIAudio : public Component {
public:
    static inline UIAudio* singleton = nullptr;

    explicit UIAudio(AudioPlayer& effects = Audio::Effects(), AudioPlayer& music = Audio::Music());
    ~UIAudio() override;

    void Update(float dt) override;

    // Shows the saved sound settings on the controls and starts the music when sound is on.
    void SetPreferense();
    void PlaySoundButtonClick();
    // The click every button handler starts with; silent when the scene has no audio.
    static void Click();
    // nullptr plays nothing.
    void PlaySound(const SoundClip* clip);

    // Handlers of the mute button and the sliders.
    void OnClickButtonVolume();
    void OnMusicVolumeChanged(float value);
    void OnSoundsVolumeChanged(float value);

    bool useRandomMusic = true;
    std::vector<const SoundClip*> musicList;
    const SoundClip* music = nullptr;  // the track the music player plays
    AudioPlayer* musicSourse;
    AudioPlayer* soundSourse;
    const SoundClip* soundButtonClick;
    const SoundClip* soundBuy = nullptr;
    const SoundClip* soundSell = nullptr;
    const Sprite* volumeEnabled;
    const Sprite* volumeDisabled;
    float musicDown = 0.00005f;
    Button* buttonVolume = nullptr;
    Slider* sliderMusic = nullptr;
    Slider* sliderSounds = nullptr;

private:
    void SetMusicVolume(float volume);
    void StartMusic();
    void ShowVolumeState();

    float musicPlayerVolume_ = 0;  // what the music player was last set to: it cannot be asked
};
