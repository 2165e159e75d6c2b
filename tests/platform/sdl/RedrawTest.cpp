// The window redraws only what changed since the last frame. Every frame of a walk through the
// game's screens, with the map panned and zoomed and a countdown running, must show the same
// pixels as the frame drawn whole.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "app/ContentStartup.h"
#include "platform/base/Clock.h"
#include "platform/base/Input.h"
#include "platform/engine/Engine.h"
#include "platform/sdl/Desktop.h"
#include "session/Scenes.h"
#include "state/Global.h"
#include "tests/support/FreshState.h"
#include "tests/support/SavedEnvironment.h"

namespace {

constexpr float frameSeconds = 1.0f / 60;

class RedrawTest : public testing::Test {
protected:
    void SetUp() override {
        ResetToFreshState();
        LaunchOptions launch;
        launch.assetsDir = DUSTMERE_SOURCE_DIR "/assets";
        ASSERT_FALSE(PrepareContent(launch).has_value()) << "the shipped content has problems";
        // The wall clock moves with the frames, as in a scripted run.
        Clock::SetManual(Clock::UtcNow());
        DesktopOptions options;
        options.headless = true;
        options.assetsDir = DUSTMERE_SOURCE_DIR "/assets";
        std::string error;
        desktop = Desktop::Open(options, error);
        ASSERT_TRUE(desktop) << error;
        desktop->SyncScreenSize();
        Scenes::Register(DUSTMERE_SOURCE_DIR "/assets");
        Engine::LoadScene(Scenes::loading);
    }
    void TearDown() override {
        Engine::Reset();
        desktop.reset();
        ResetToFreshState();
    }

    // Runs the game for some frames, each drawn, the first few and then every fifth compared with
    // the same frame drawn whole (a region left stale stays so until drawn over).
    void Run(const std::string& screen, float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds / frameSeconds) + 1; ++frame) {
            Clock::Advance(frameSeconds);
            Engine::Frame(frameSeconds);
            desktop->Render(Engine::ActiveScene());
            if (frame > 3 && frame % 5 != 0) continue;
            const long differing = desktop->CountDifferencesFromWholeRedraw();
            ASSERT_EQ(differing, 0) << screen << ", frame " << frame << ": " << differing
                                    << " pixels differ from the frame drawn whole";
            desktop->Present();
        }
    }
    // Every mining building built, with miners and carriers on duty and goods to carry.
    static void PutEveryMineToWork() {
        for (Buildings& record : Global::buildings) {
            if (record.item->minedResources.empty() || record.level > 0) continue;
            record.level = 1;
            record.workersMining = 4;
            record.workersTransportation = 2;
            for (int64_t& stock : record.resources) stock = 500;
        }
    }
    void Click(const std::string& path) {
        const ActionResult result = Engine::ActiveScene()->canvas().Click(path, true);
        ASSERT_TRUE(result.ok) << path << ": " << result.error;
    }

    SavedEnvironment video{"SDL_VIDEODRIVER"}, audio{"SDL_AUDIODRIVER"};
    std::unique_ptr<Desktop> desktop;
};

TEST_F(RedrawTest, EveryScreenLooksAsDrawnWhole) {
    Run("loading", 1);
    while (Engine::ActiveScene()->name() == Scenes::loading) {
        Run("loading", 0);
        ASSERT_FALSE(HasFailure());
    }
    Run("start notice", 1);

    const Vec2 middle{270, 480};
    struct Step {
        std::string screen;
        std::function<void()> act;
        float seconds;
    };
    const Step steps[] = {
        {"chapter", [&] { Click("UIGameHelper/panelBetaEng/buttonClose"); }, 0.5f},
        {"first quest", [&] { Click("UIGameHelper/panelChapterEng/buttonContinue"); }, 4},
        {"map", [&] { Click("UIQuests/buttonOk"); }, 0.5f},
        {"build list", [&] { Click("UIMenu/buttonBuild"); }, 0.5f},
        {"building information", [&] { Click("UIBuild/content/0/button"); }, 0.3f},
        {"build confirmation", [&] { Click("UIBuild/buttonInfoBuild"); }, 0.3f},
        // The construction's countdown runs on the map and on the screen.
        {"countdown", [&] { Click("UIBuild/buttonBuildUpgradeApply"); }, 1.5f},
        // Carriers walk to and fro past the buildings, under and over other pictures.
        {"town at work", [&] { PutEveryMineToWork(); }, 4},
        {"map panned",
         [&] {
             Input::PushMouseMove(middle);
             Input::PushMouseButton(0, true, middle);
         },
         0},
        {"map panning", [&] { Input::PushMouseMove(middle + Vec2{-60, 90}); }, 0.2f},
        {"map let go", [&] { Input::PushMouseButton(0, false, middle + Vec2{-60, 90}); }, 0.5f},
        {"map zoomed out", [&] { Input::PushWheel(-3); }, 0.5f},
        {"map zoomed in", [&] { Input::PushWheel(2); }, 0.5f},
        {"town", [&] { Click("UIMenu/buttonTown"); }, 0.5f},
        {"heroes", [&] { Click("UIMenu/buttonPeople"); }, 0.5f},
        {"boosts", [&] { Click("UIMenu/buttonBoosts"); }, 0.5f},
        {"shop", [&] { Click("UIMenu/buttonShop"); }, 0.5f},
        {"settings", [&] { Click("UISettings/buttonSettingsOpen"); }, 0.5f},
    };
    for (const Step& step : steps) {
        step.act();
        Run(step.screen, step.seconds);
        if (HasFailure()) return;
    }
}

}  // namespace
