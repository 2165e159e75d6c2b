/*
 * Plays one music voice and a fixed set of effect voices, mixed together in SDL's audio callback.
 * Both players open the device on the first play, get their samples from Samples and touch the
 * voices inside Locked, because the callback uses the same voices on SDL's audio thread. A voice
 * holds a bare pointer into the clips map; entries there do not move and are not erased, so the
 * pointer holds as long as the SdlAudio does. The destructor closes the device first, which ends
 * the callback before the members it reads go away.
 */
#include "platform/sdl/SdlAudio.h"

#include <algorithm>
#include <cstring>

#include "platform/assets/SynthesisedSounds.h"
#include "platform/base/Log.h"

namespace {
// The device, the synthesised sounds and the converted WAV files share this rate and channel
// count, so voices are mixed without resampling.
constexpr int sampleRate = 44100;
constexpr int channelCount = 2;

// Each mono sample is written twice, for left and right. The clamp keeps a loud sample in range:
// 1.5 becomes 32767 instead of overflowing 16 bits.
std::vector<Sint16> InterleavedS16(const std::vector<float>& mono) {
    std::vector<Sint16> samples;
    samples.reserve(mono.size() * channelCount);
    for (float sample : mono)
        for (int c = 0; c < channelCount; ++c)
            samples.push_back(static_cast<Sint16>(std::clamp(sample, -1.0f, 1.0f) * 32767));
    return samples;
}

// SDL's full volume is 128, so 0.5 gives 64; values outside 0 to 1 are clamped.
int MixVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * SDL_MIX_MAXVOLUME);
}

// Mixes as much of the voice as fits into bytes of stream, going round again when it loops.
void MixVoice(SdlAudio::Voice& voice, Uint8* stream, int bytes) {
    while (voice.samples && bytes > 0) {
        const std::vector<Sint16>& samples = *voice.samples;
        // With 4096 bytes wanted and 1000 left, 1000 are mixed and the position returns to 0; a
        // looping voice goes on with the other 3096, another one ends. A looping voice must not
        // have empty samples, or this loop would not finish; Samples returns nullptr for those.
        const int left = static_cast<int>((samples.size() - voice.position) * sizeof(Sint16));
        const int now = std::min(bytes, left);
        SDL_MixAudioFormat(stream, reinterpret_cast<const Uint8*>(samples.data() + voice.position), AUDIO_S16SYS,
                           static_cast<Uint32>(now), voice.volume);
        voice.position += static_cast<std::size_t>(now) / sizeof(Sint16);
        stream += now;
        bytes -= now;
        if (voice.position < samples.size()) continue;
        voice.position = 0;
        if (!voice.loop) voice.samples = nullptr;
    }
}

class EffectsPlayer : public AudioPlayer {
public:
    explicit EffectsPlayer(SdlAudio& audio) : audio(audio) {}
    void PlayOneShot(const SoundClip& clip, float volume) override {
        if (!audio.Open()) return;
        const std::vector<Sint16>* samples = audio.Samples(clip);
        if (!samples) return;
        // With every voice busy the new sound is left out, as a full mixer does.
        audio.Locked([&] {
            // The return inside leaves only the lambda, once the first free voice is taken.
            for (SdlAudio::Voice& voice : audio.voices) {
                if (voice.samples) continue;
                voice = {samples, 0, MixVolume(volume), false};
                return;
            }
        });
    }
    // The loop flag is ignored: through this player a clip plays once, at full volume, beside the
    // effects already playing.
    void Play(const SoundClip& clip, bool) override { PlayOneShot(clip, 1); }
    void Stop() override {
        audio.Locked([&] {
            for (SdlAudio::Voice& voice : audio.voices) voice.samples = nullptr;
        });
    }
    // Reaches the voices as they are now; a later PlayOneShot sets the volume of the voice it
    // takes.
    void SetVolume(float volume) override {
        audio.Locked([&] {
            for (SdlAudio::Voice& voice : audio.voices) voice.volume = MixVolume(volume);
        });
    }
    bool IsPlaying() const override {
        bool playing = false;
        audio.Locked([&] {
            playing = std::any_of(audio.voices.begin(), audio.voices.end(),
                                  [](const SdlAudio::Voice& voice) { return voice.samples != nullptr; });
        });
        return playing;
    }

private:
    SdlAudio& audio;
};

class MusicPlayer : public AudioPlayer {
public:
    explicit MusicPlayer(SdlAudio& audio) : audio(audio) {}
    // The volume set here stays on the track for later calls of Play.
    void PlayOneShot(const SoundClip& clip, float volume) override {
        SetVolume(volume);
        Play(clip, false);
    }
    void Play(const SoundClip& clip, bool loop) override {
        if (!audio.Open()) return;
        const std::vector<Sint16>* samples = audio.Samples(clip);
        if (!samples) return;
        // Replaces whatever was playing and starts from the beginning, carrying over the track's
        // volume.
        audio.Locked([&] { audio.track = {samples, 0, audio.track.volume, loop}; });
    }
    void Stop() override {
        audio.Locked([&] { audio.track.samples = nullptr; });
    }
    void SetVolume(float volume) override {
        audio.Locked([&] { audio.track.volume = MixVolume(volume); });
    }
    bool IsPlaying() const override {
        bool playing = false;
        audio.Locked([&] { playing = audio.track.samples != nullptr; });
        return playing;
    }

private:
    SdlAudio& audio;
};
}  // namespace

SdlAudio::SdlAudio(std::string soundsDir)
    : soundsDir(std::move(soundsDir)),
      music(std::make_unique<MusicPlayer>(*this)),
      effects(std::make_unique<EffectsPlayer>(*this)) {}

SdlAudio::~SdlAudio() {
    if (device) SDL_CloseAudioDevice(device);
    if (tried) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::Open() {
    // A failed opening is not tried again; later calls just return false.
    if (tried) return device != 0;
    tried = true;
    SDL_AudioSpec wanted{};
    wanted.freq = sampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = channelCount;
    // Counted in stereo frames: 1024 at 44100 Hz is about 23 ms of sound, or 4096 bytes.
    wanted.samples = 1024;
    wanted.callback = &SdlAudio::Callback;
    wanted.userdata = this;
    // No changes allowed: SDL converts to the device, so the samples stay 16-bit stereo.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (!device) {
        Log::Warning(std::string("No sound: ") + SDL_GetError());
        Log::Warning("Playing without sound");
        return false;
    }
    // SDL opens a device paused, so the callback starts running from here.
    SDL_PauseAudioDevice(device, 0);
    return true;
}

void SdlAudio::Callback(void* self, Uint8* stream, int bytes) {
    static_cast<SdlAudio*>(self)->MixInto(stream, bytes);
}

void SdlAudio::MixInto(Uint8* stream, int bytes) {
    // Mixing adds to what the buffer holds, so it has to start as silence.
    std::memset(stream, 0, static_cast<std::size_t>(bytes));
    MixVoice(track, stream, bytes);
    for (Voice& voice : voices) MixVoice(voice, stream, bytes);
}

const std::vector<Sint16>* SdlAudio::Samples(const SoundClip& clip) {
    // The entry is made before loading, so a clip that fails stays as an empty vector and is
    // neither read nor logged again.
    auto [at, added] = clips.try_emplace(clip.path);
    if (added) {
        std::string error;
        const std::vector<float> mono = SynthesisedSounds::Samples(clip, sampleRate);
        // The file is read only when the synthesiser returns nothing for the clip.
        at->second = mono.empty() ? ReadWav(soundsDir + "/" + clip.path, error) : InterleavedS16(mono);
        if (at->second.empty())
            Log::Warning("Cannot load the sound " + clip.path + ": " + (error.empty() ? "it holds no sound" : error));
    }
    return at->second.empty() ? nullptr : &at->second;
}

std::vector<Sint16> SdlAudio::ReadWav(const std::string& file, std::string& error) {
    SDL_AudioSpec spec{};
    Uint8* data = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(file.c_str(), &spec, &data, &bytes)) {
        error = SDL_GetError();
        return {};
    }
    SDL_AudioCVT convert{};
    std::vector<Sint16> samples;
    // The result is 0 when no conversion is needed and 1 when one is, so only a negative value is
    // a failure.
    if (SDL_BuildAudioCVT(&convert, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, channelCount, sampleRate) <
        0) {
        error = SDL_GetError();
    } else {
        // SDL converts in place, so the buffer needs room for the largest step: 8-bit mono at
        // 22050 Hz grows eightfold. The length that counts afterwards is len_cvt.
        std::vector<Uint8> buffer(static_cast<std::size_t>(bytes) * static_cast<std::size_t>(convert.len_mult));
        std::memcpy(buffer.data(), data, bytes);
        convert.buf = buffer.data();
        convert.len = static_cast<int>(bytes);
        if (SDL_ConvertAudio(&convert) == 0) {
            samples.resize(static_cast<std::size_t>(convert.len_cvt) / sizeof(Sint16));
            std::memcpy(samples.data(), buffer.data(), samples.size() * sizeof(Sint16));
        } else {
            error = SDL_GetError();
        }
    }
    SDL_FreeWAV(data);
    return samples;
}
