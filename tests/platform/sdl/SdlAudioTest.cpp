// The sound players on SDL's audio: sounds made or read once into 16-bit stereo, mixed at their
// volumes, looping music going round, a sound that cannot be read named once.
#include "platform/sdl/SdlAudio.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/assets/SynthesisedSounds.h"
#include "platform/base/Log.h"
#include "tests/support/SavedEnvironment.h"
#include "tests/support/TempDir.h"

namespace {

// A PCM WAV file of the given sample bytes.
std::string Wav(int channels, int bitsPerSample, int rate, const std::string& data) {
    std::string file;
    auto text = [&](const char* four) { file.append(four, 4); };
    // Appends the lowest bytes of value, least significant first, as WAV requires: 44100 in four
    // bytes becomes 44 AC 00 00 in hexadecimal.
    auto little = [&](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) file.push_back(static_cast<char>(value >> (8 * i)));
    };
    // One frame is a sample for each channel; both mono 16-bit and stereo 8-bit come to 2 bytes.
    const int frameBytes = channels * bitsPerSample / 8;
    text("RIFF");
    // The RIFF size counts all that follows this field: 4 bytes of WAVE, 24 of the format chunk
    // with its header and 8 of the data header make 36, plus the samples. Three mono 16-bit
    // samples give 42.
    little(36 + static_cast<std::uint32_t>(data.size()), 4);
    text("WAVE");
    text("fmt ");
    little(16, 4);
    // Format tag 1 stands for uncompressed PCM.
    little(1, 2);
    little(channels, 2);
    little(rate, 4);
    // Bytes per second: 44100 * 2 = 88200 for both files made here.
    little(rate * frameBytes, 4);
    little(frameBytes, 2);
    little(bitsPerSample, 2);
    text("data");
    little(static_cast<std::uint32_t>(data.size()), 4);
    return file + data;
}

// The samples' bytes as they lie in memory, which on a little-endian machine is the order a WAV
// file uses.
std::string S16(const std::vector<Sint16>& samples) {
    return std::string(reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(Sint16));
}

std::vector<Sint16> Mixed(SdlAudio& audio, int frames) {
    std::vector<Sint16> out(frames * 2, 12345);  // not silence: the mix must clear it first
    // MixInto takes its length in bytes, while frames counts left and right pairs: 5 frames are 10
    // samples, or 20 bytes.
    audio.MixInto(reinterpret_cast<Uint8*>(out.data()), static_cast<int>(out.size() * sizeof(Sint16)));
    return out;
}

TEST(SdlAudioTest, SoundFilesAreReadIntoSixteenBitStereo) {
    TempDir sounds;
    TempDir::WriteBytes(sounds.File("mono16.wav"), Wav(1, 16, 44100, S16({1000, -2000, 32767})));
    // The length is given because the data contains a zero byte, at which a plain C string would
    // end.
    TempDir::WriteBytes(sounds.File("stereo8.wav"), Wav(2, 8, 44100, std::string("\x80\xC0\x00\xFF", 4)));
    struct Case {
        const char* file;
        std::vector<Sint16> samples;
    };
    // The mono file's samples are each expected twice, once for the left and once for the right.
    const Case cases[] = {
        {"mono16.wav", {1000, 1000, -2000, -2000, 32767, 32767}},
        // Unsigned 8-bit: 0x80 is silence, each step 256 of 16-bit.
        {"stereo8.wav", {0, 0x40 * 256, -0x80 * 256, 0x7F * 256}},
    };
    SdlAudio audio(sounds.path);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::vector<Sint16>* samples = audio.Samples(SoundClip{c.file});
        ASSERT_NE(samples, nullptr);
        // SDL converts by way of floating point: a step off either way is its rounding.
        ASSERT_EQ(samples->size(), c.samples.size());
        for (std::size_t i = 0; i < c.samples.size(); ++i) EXPECT_NEAR((*samples)[i], c.samples[i], 1) << i;
        // The same pointer shows that the samples were kept and not converted again.
        EXPECT_EQ(audio.Samples(SoundClip{c.file}), samples);  // made once
    }
    const std::vector<Sint16>* click = audio.Samples(SynthesisedSounds::Click());
    ASSERT_NE(click, nullptr);
    // The synthesised click has one channel, so its stereo form holds twice as many samples at the
    // same rate.
    EXPECT_EQ(click->size(), SynthesisedSounds::Samples(SynthesisedSounds::Click(), 44100).size() * 2);
}

TEST(SdlAudioTest, ASoundThatCannotBeReadIsNamedOnceAndStaysSilent) {
    TempDir sounds;
    // Starts with the mark of a RIFF file but has no valid content behind it, so it fails in the
    // reading and not for want of a file.
    TempDir::WriteBytes(sounds.File("noise.wav"), "RIFF and nothing more");
    std::vector<std::string> warnings;
    Log::SetListener([&](Log::Level level, const std::string& line) {
        if (level == Log::Level::Warning) warnings.push_back(line);
    });
    SdlAudio audio(sounds.path);
    // Four failed requests must leave two warnings, one for each file, in the order they were
    // first asked for.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(audio.Samples(SoundClip{"missing.wav"}), nullptr);
        EXPECT_EQ(audio.Samples(SoundClip{"noise.wav"}), nullptr);
    }
    Log::SetListener({});
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("Cannot load the sound missing.wav: "), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[1].find("Cannot load the sound noise.wav: "), std::string::npos) << warnings[1];
}

TEST(SdlAudioTest, VoicesAreMixedAtTheirVolumesAndLetGoAtTheirEndUnlessTheyLoop) {
    SdlAudio audio("");
    const std::vector<Sint16> once = {1000, -1000, 2000, -2000, 3000, -3000};  // three frames
    const std::vector<Sint16> loop = {100, 200, 300, 400};                     // two frames
    const std::vector<Sint16> loud = {30000, -30000, 30000, -30000, 30000, -30000, 30000, -30000, 30000, -30000};

    // The voices are filled in by hand and the device is not opened, so sound is mixed only when
    // the test calls Mixed. A voice points at its samples without owning them, so the vectors
    // above must outlive their use here.
    audio.voices[0] = {&once, 0, SDL_MIX_MAXVOLUME, false};
    EXPECT_EQ(Mixed(audio, 5), (std::vector<Sint16>{1000, -1000, 2000, -2000, 3000, -3000, 0, 0, 0, 0}));
    // A null samples pointer marks a free voice; the mix cleared it when the sound ran out after
    // three of the five frames.
    EXPECT_EQ(audio.voices[0].samples, nullptr);

    audio.track = {&loop, 0, SDL_MIX_MAXVOLUME / 2, true};
    // Half volume turns 100, 200, 300, 400 into 50, 100, 150, 200, and the third frame is the
    // first one again. That leaves the loop at its second frame, where the next mix begins.
    EXPECT_EQ(Mixed(audio, 3), (std::vector<Sint16>{50, 100, 150, 200, 50, 100}));
    EXPECT_EQ(Mixed(audio, 1), (std::vector<Sint16>{150, 200}));  // went on where it stood
    EXPECT_EQ(audio.track.samples, &loop);

    audio.track.samples = nullptr;
    audio.voices[3] = {&loud, 0, SDL_MIX_MAXVOLUME, false};
    audio.voices[7] = {&loud, 0, SDL_MIX_MAXVOLUME, false};
    // 30000 + 30000 = 60000 does not fit into 16 bits and is held at 32767; the negative side is
    // held at -32768 instead of wrapping round.
    EXPECT_EQ(Mixed(audio, 1), (std::vector<Sint16>{32767, -32768}));  // summed, clipped
}

TEST(SdlAudioTest, ThePlayersStartAndStopWhatTheyPlay) {
    SavedEnvironment driver{"SDL_AUDIODRIVER"};
    // SDL's dummy driver needs no sound hardware. It has to be chosen before Open, which starts
    // the audio.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlAudio audio("");
    ASSERT_TRUE(audio.Open());
    // The sixteen-second loop, so nothing ends on its own while the test looks.
    const SoundClip& loop = SynthesisedSounds::CalmLoop();

    audio.Music().SetVolume(0.5f);
    audio.Music().Play(loop, true);
    EXPECT_TRUE(audio.Music().IsPlaying());
    // With the device open, SDL calls for sound on a thread of its own, so the voices' fields are
    // looked at only inside Locked.
    audio.Locked([&] {
        EXPECT_TRUE(audio.track.loop);
        EXPECT_EQ(audio.track.volume, SDL_MIX_MAXVOLUME / 2);
    });
    audio.Music().Stop();
    EXPECT_FALSE(audio.Music().IsPlaying());

    // The check below expects this volume in every voice, so there must be at least as many calls
    // as voices. 0.25 of SDL's full volume of 128 is 32.
    for (int i = 0; i < 20; ++i) audio.Effects().PlayOneShot(loop, 0.25f);
    EXPECT_TRUE(audio.Effects().IsPlaying());
    audio.Locked([&] {
        for (const SdlAudio::Voice& voice : audio.voices) EXPECT_EQ(voice.volume, SDL_MIX_MAXVOLUME / 4);
    });
    // One Stop must silence all the voices that the loop above started.
    audio.Effects().Stop();
    EXPECT_FALSE(audio.Effects().IsPlaying());
}

}  // namespace
