#include "platform/sdl/SdlAudio.h"

#include <algorithm>

#include "platform/assets/SynthesisedSounds.h"
#include "platform/base/Log.h"

namespace {
constexpr int sampleRate = 44100;
constexpr int channelCount = 2;

std::vector<Sint16> InterleavedS16(const std::vector<float>& mono) {
    std::vector<Sint16> samples;
    samples.reserve(mono.size() * channelCount);
    for (float sample : mono)
        for (int c = 0; c < channelCount; ++c)
            samples.push_back(static_cast<Sint16>(std::clamp(sample, -1.0f, 1.0f) * 32767));
    return samples;
}

// The mixer's music stream only reads files, so a synthesised track goes in as a WAV in memory.
std::vector<Uint8> WavFile(const std::vector<Sint16>& samples) {
    const Uint32 dataBytes = static_cast<Uint32>(samples.size() * sizeof(Sint16));
    std::vector<Uint8> file;
    auto text = [&](const char* four) { file.insert(file.end(), four, four + 4); };
    auto little = [&](Uint32 value, int bytes) {
        for (int i = 0; i < bytes; ++i) file.push_back(static_cast<Uint8>(value >> (8 * i)));
    };
    text("RIFF");
    little(36 + dataBytes, 4);
    text("WAVE");
    text("fmt ");
    little(16, 4);
    little(1, 2);  // PCM
    little(channelCount, 2);
    little(sampleRate, 4);
    little(sampleRate * channelCount * 2, 4);
    little(channelCount * 2, 2);
    little(16, 2);
    text("data");
    little(dataBytes, 4);
    const auto* bytes = reinterpret_cast<const Uint8*>(samples.data());
    file.insert(file.end(), bytes, bytes + dataBytes);
    return file;
}

int MixVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
}

class EffectsPlayer : public AudioPlayer {
public:
    explicit EffectsPlayer(SdlAudio& audio) : audio(audio) {}
    void PlayOneShot(const SoundClip& clip, float volume) override {
        Mix_Chunk* chunk = audio.Chunk(clip);
        if (!chunk) return;
        const int channel = Mix_PlayChannel(-1, chunk, 0);
        if (channel >= 0) Mix_Volume(channel, MixVolume(volume));
    }
    void Play(const SoundClip& clip, bool) override { PlayOneShot(clip, 1); }
    void Stop() override { Mix_HaltChannel(-1); }
    void SetVolume(float volume) override { Mix_Volume(-1, MixVolume(volume)); }
    bool IsPlaying() const override { return Mix_Playing(-1) > 0; }

private:
    SdlAudio& audio;
};

class MusicPlayer : public AudioPlayer {
public:
    explicit MusicPlayer(SdlAudio& audio) : audio(audio) {}
    void PlayOneShot(const SoundClip& clip, float volume) override {
        SetVolume(volume);
        Play(clip, false);
    }
    void Play(const SoundClip& clip, bool loop) override {
        if (Mix_Music* track = audio.Track(clip)) Mix_PlayMusic(track, loop ? -1 : 1);
    }
    void Stop() override { Mix_HaltMusic(); }
    void SetVolume(float volume) override { Mix_VolumeMusic(MixVolume(volume)); }
    bool IsPlaying() const override { return Mix_PlayingMusic() != 0; }

private:
    SdlAudio& audio;
};
}  // namespace

SdlAudio::SdlAudio(std::string soundsDir)
    : soundsDir(std::move(soundsDir)),
      music(std::make_unique<MusicPlayer>(*this)),
      effects(std::make_unique<EffectsPlayer>(*this)) {}

SdlAudio::~SdlAudio() {
    if (!open) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [path, entry] : chunks)
        if (entry.chunk) Mix_FreeChunk(entry.chunk);
    for (auto& [path, track] : tracks)
        if (track) Mix_FreeMusic(track);
    Mix_CloseAudio();
}

bool SdlAudio::Open() {
    // No changes allowed: SDL converts to the device, so synthesised samples can be S16 stereo.
    if (Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, channelCount, 1024, nullptr, 0) != 0) {
        Log::Warning(std::string("No sound: ") + Mix_GetError());
        return false;
    }
    Mix_AllocateChannels(16);
    open = true;
    return true;
}

Mix_Chunk* SdlAudio::Chunk(const SoundClip& clip) {
    if (!open) return nullptr;
    auto found = chunks.find(clip.path);
    if (found != chunks.end()) return found->second.chunk;
    LoadedChunk& entry = chunks[clip.path];
    const std::vector<float> mono = SynthesisedSounds::Samples(clip, sampleRate);
    if (!mono.empty()) {
        entry.samples = InterleavedS16(mono);
        entry.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(entry.samples.data()),
                                        static_cast<Uint32>(entry.samples.size() * sizeof(Sint16)));
    } else {
        entry.chunk = Mix_LoadWAV((soundsDir + "/" + clip.path).c_str());
    }
    if (!entry.chunk) Log::Warning("Cannot load the sound " + clip.path + ": " + Mix_GetError());
    return entry.chunk;
}

Mix_Music* SdlAudio::Track(const SoundClip& clip) {
    if (!open) return nullptr;
    auto found = tracks.find(clip.path);
    if (found != tracks.end()) return found->second;
    const std::vector<float> mono = SynthesisedSounds::Samples(clip, sampleRate);
    Mix_Music* track = nullptr;
    if (!mono.empty()) {
        std::vector<Uint8>& file = trackFiles[clip.path] = WavFile(InterleavedS16(mono));
        track = Mix_LoadMUS_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1);
    } else {
        track = Mix_LoadMUS((soundsDir + "/" + clip.path).c_str());
    }
    if (!track) Log::Warning("Cannot load the music " + clip.path + ": " + Mix_GetError());
    tracks[clip.path] = track;
    return track;
}
