#pragma once
// A sound player as the game sees it. The desktop build plays through the sound card; tests
// and runs without a sound device use the silent player, which only remembers what it was asked.
#include <string>
#include <vector>

#include "platform/assets/Sprite.h"

class AudioPlayer {
public:
    virtual ~AudioPlayer() = default;
    // Effects: plays the clip once over whatever is already playing. volume is 0..1.
    virtual void PlayOneShot(const SoundClip& clip, float volume) = 0;
    // Music: replaces the current clip, looping it when asked.
    virtual void Play(const SoundClip& clip, bool loop) = 0;
    virtual void Stop() = 0;
    virtual void SetVolume(float volume) = 0;  // 0..1, for Play
    virtual bool IsPlaying() const = 0;
};

class SilentAudioPlayer : public AudioPlayer {
public:
    void PlayOneShot(const SoundClip& clip, float volume) override;
    void Play(const SoundClip& clip, bool loop) override;
    void Stop() override { playing = false; }
    void SetVolume(float newVolume) override;
    bool IsPlaying() const override { return playing; }

    std::vector<std::string> oneShots;  // paths of the clips played once, in order
    std::string current;                // path of the clip Play was last given
    float volume = 1;
    bool playing = false;
};

// The two players of the process: background music and sound effects. Both start silent;
// the desktop shell installs the real ones once the sound device is open.
namespace Audio {
AudioPlayer& Music();
AudioPlayer& Effects();
// Passing nullptr goes back to the silent players. The caller keeps the players alive.
void Install(AudioPlayer* music, AudioPlayer* effects);
}  // namespace Audio
