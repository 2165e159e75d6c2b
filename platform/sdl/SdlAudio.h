#pragma once
// The two players on SDL's own audio device: one music track and up to 16 effects at a time,
// mixed in the device's callback. Sounds are made (or read, WAV files) on their first play and
// kept in the device's format: 16-bit stereo at 44.1 kHz.
#include <SDL.h>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/AudioPlayer.h"

class SdlAudio {
public:
    explicit SdlAudio(std::string soundsDir);
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Opens the sound device the first time it is called; false when there is none (said once,
    // and the game stays silent). The players call it themselves, so a sound played before the
    // shell asked for the device still plays.
    bool Open();
    AudioPlayer& Music() { return *music; }
    AudioPlayer& Effects() { return *effects; }

    // Interleaved stereo samples of the clip, made once per path; nullptr (logged once) when the
    // file cannot be read.
    const std::vector<Sint16>* Samples(const SoundClip& clip);

    // A sound being played: its samples, where it is, and its volume (0..SDL_MIX_MAXVOLUME).
    struct Voice {
        const std::vector<Sint16>* samples = nullptr;
        std::size_t position = 0;
        int volume = SDL_MIX_MAXVOLUME;
        bool loop = false;
    };
    // Changes what plays while the device's callback is kept out.
    template <typename Change>
    void Locked(Change change) {
        SDL_LockAudioDevice(device);
        change();
        SDL_UnlockAudioDevice(device);
    }
    Voice track;
    std::array<Voice, 16> voices;
    // Writes the next bytes of what plays into stream (the device's callback runs it), moving
    // each voice on and letting a voice go at its end unless it loops.
    void MixInto(Uint8* stream, int bytes);

private:
    static void Callback(void* self, Uint8* stream, int bytes);
    static std::vector<Sint16> ReadWav(const std::string& file, std::string& error);

    std::string soundsDir;
    bool tried = false;
    SDL_AudioDeviceID device = 0;
    std::map<std::string, std::vector<Sint16>> clips;  // empty: the clip could not be made
    std::unique_ptr<AudioPlayer> music;
    std::unique_ptr<AudioPlayer> effects;
};
