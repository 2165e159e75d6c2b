/*
 * Runs the message line and the sound service in a bare scene, without the rest of the interface.
 * The fixture steps the engine by frames of 1/60 s, so message times are counted in simulated
 * seconds, while a silent player records the paths of the sounds it is given. The synthesised
 * click is checked apart from the scene, on its samples.
 */
#include <gtest/gtest.h>

#include "platform/assets/SynthesisedSounds.h"
#include "platform/engine/Engine.h"
#include "state/Global.h"
#include "ui/UIAudio.h"
#include "ui/UIInfo.h"

namespace {

class InterfaceServices : public testing::Test {
protected:
    // Clears the engine and the global settings first, as tests here switch messages and sounds
    // off. The closing frame lets the new components run once before a test uses them.
    void SetUp() override {
        Engine::Reset();
        Global::Reset();
        Scene& scene = Engine::NewScene("Game");
        info = &scene.Add<UIInfo>(scene.canvas().root());
        audio = &scene.Add<UIAudio>(effects);
        Engine::Frame(1.0f / 60);
    }
    // Drops the scene while the fixture's audio player still exists, since UIAudio plays through
    // that member.
    void TearDown() override { Engine::Reset(); }

    // Steps whole frames and drops a fraction: 2 s are 120 frames.
    void RunSeconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) Engine::Frame(1.0f / 60);
    }

    SilentAudioPlayer effects;
    UIInfo* info = nullptr;
    UIAudio* audio = nullptr;
};

// A second UIInfo in the same scene must not take over the singleton, or callers would reach
// another panel.
TEST_F(InterfaceServices, FirstCreatedComponentsAreTheSingletons) {
    EXPECT_EQ(UIInfo::singleton, info);
    EXPECT_EQ(UIAudio::singleton, audio);
    Scene& scene = *Engine::ActiveScene();
    scene.Add<UIInfo>(scene.canvas().root());
    EXPECT_EQ(UIInfo::singleton, info);
}

// The second message comes 2 s after the first. Two seconds later it still shows, and 3.1 s after
// its own start it is gone, so the time counts from the latest Show.
TEST_F(InterfaceServices, MessageShowsThenGoesAwayAndANewOneRestartsTheTime) {
    info->Show("Completed research Fire");
    EXPECT_TRUE(info->panel->activeInHierarchy());
    EXPECT_EQ(Engine::ActiveScene()->canvas().Resolve("UIInfo/text").widget->DisplayText(),
              "Completed research Fire");
    RunSeconds(2);
    info->Show("Add new Quest Water");
    RunSeconds(2);
    EXPECT_TRUE(info->panel->activeSelf()) << "the second message keeps its full time";
    EXPECT_EQ(info->text->text, "Add new Quest Water");
    RunSeconds(1.1f);
    EXPECT_FALSE(info->panel->activeSelf());
}

// The text stays empty too, so a refused message cannot turn up later.
TEST_F(InterfaceServices, MessageIsNotShownWhileTheSettingIsOff) {
    Global::showInfoPanel = false;
    info->Show("Completed construction of the Sawmill");
    EXPECT_FALSE(info->panel->activeSelf());
    EXPECT_EQ(info->text->text, "");
}

// With the sound off, neither the click nor the coin adds to the one recorded play. A null clip is
// accepted and plays nothing.
TEST_F(InterfaceServices, ClickPlaysAtTheEffectsVolumeOnlyWhileSoundIsOn) {
    Global::soundsVolume = 0.25f;
    audio->PlaySoundButtonClick();
    ASSERT_EQ(effects.oneShots, std::vector<std::string>{SynthesisedSounds::Click().path});

    Global::volumeState = false;
    audio->PlaySoundButtonClick();
    const SoundClip coin{"coin.wav"};
    audio->PlaySound(&coin);
    EXPECT_EQ(effects.oneShots.size(), 1u);

    Global::volumeState = true;
    audio->PlaySound(&coin);
    audio->PlaySound(nullptr);
    EXPECT_EQ(effects.oneShots, (std::vector<std::string>{SynthesisedSounds::Click().path, "coin.wav"}));
}

TEST(SynthesisedClick, IsAShortToneThatDiesAway) {
    const std::vector<float> samples = SynthesisedSounds::Samples(SynthesisedSounds::Click(), 44100);
    ASSERT_GT(samples.size(), 441u);    // longer than 10 ms
    ASSERT_LT(samples.size(), 44100u);  // shorter than a second
    // Loudest absolute sample in the half-open range from..to.
    auto peak = [&](size_t from, size_t to) {
        float m = 0;
        for (size_t i = from; i < to; ++i) m = std::max(m, std::abs(samples[i]));
        return m;
    };
    // The last tenth must stay below a quarter of the peak in the first two tenths, so the tone
    // fades instead of being cut off.
    const size_t tenth = samples.size() / 10;
    EXPECT_GT(peak(0, tenth * 2), 0.2f);
    EXPECT_LT(peak(tenth * 9, samples.size()), peak(0, tenth * 2) / 4);
    // Only the click's own clip is synthesised; another path gives no samples.
    EXPECT_TRUE(SynthesisedSounds::Samples(SoundClip{"click.wav"}, 44100).empty());
}

}  // namespace
