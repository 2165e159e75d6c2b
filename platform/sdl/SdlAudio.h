#pragma once
// The two players on SDL_mixer: music on the mixer's music stream, effects on its channels.
#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/AudioPlayer.h"

class SdlAudio {
public:
    // Opens the sound device; when there is none, Open() returns false and the game stays silent.
    explicit SdlAudio(std::string soundsDir);
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool Open();
    AudioPlayer& Music() { return *music; }
    AudioPlayer& Effects() { return *effects; }

    // Loaded once per path; nullptr (logged once) when the file cannot be read.
    Mix_Chunk* Chunk(const SoundClip& clip);
    Mix_Music* Track(const SoundClip& clip);

private:
    struct LoadedChunk {
        std::vector<Sint16> samples;  // owns the memory of synthesised chunks
        Mix_Chunk* chunk = nullptr;
    };
    std::string soundsDir;
    bool open = false;
    std::map<std::string, LoadedChunk> chunks;
    std::map<std::string, std::vector<Uint8>> trackFiles;  // owns the memory of synthesised tracks
    std::map<std::string, Mix_Music*> tracks;
    std::unique_ptr<AudioPlayer> music;
    std::unique_ptr<AudioPlayer> effects;
};
