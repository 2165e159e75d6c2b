#pragma once
// The effects side of the game's sound: the click every button plays first, and any other clip.
// Both are silent while the sound is switched off, and play at the effects volume.
#include "platform/assets/Sprite.h"
#include "platform/engine/AudioPlayer.h"
#include "platform/engine/Component.h"

class UIAudio : public Component {
public:
    static inline UIAudio* singleton = nullptr;

    explicit UIAudio(AudioPlayer& effects = Audio::Effects());
    ~UIAudio() override;

    void PlaySoundButtonClick();
    // The click every button handler starts with; silent when the scene has no audio.
    static void Click();
    // nullptr plays nothing.
    void PlaySound(const SoundClip* clip);

    AudioPlayer* soundSourse;
    const SoundClip* soundButtonClick;
    const SoundClip* soundBuy = nullptr;
    const SoundClip* soundSell = nullptr;
};
