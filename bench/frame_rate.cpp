// The game's frames, start and peak memory under the software renderer at 540x960 (offscreen),
// each against the bare SDL + ImGui program bare_window.
//
// The game's scene is reached as a session reaches it: a save folder opened, the loading scene
// reading the settings and the language, then the game scene with its start dialogs closed.
// A frame where nothing changed is measured beside frames that change: clouds drifting, then
// also carriers walking and a construction counting down, and all that with the camera panning.
// Start (to the first frame shown) and peak memory are measured in fresh processes: this
// program run again with --first-frame or --peak-memory, and bare_window.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/ContentStartup.h"
#include "platform/base/Clock.h"
#include "platform/base/Input.h"
#include "platform/engine/Engine.h"
#include "platform/sdl/Desktop.h"
#include "session/Scenes.h"
#include "state/Global.h"
#include "state/SaveFormat.h"
#include "state/StoreOpening.h"

namespace {

constexpr float frameSeconds = 1.0f / 60;
constexpr int measuredFrames = 300;
constexpr int memoryFrames = 120;
const Vec2 panCentre{270, 480};

using Stopwatch = std::chrono::steady_clock;

double Milliseconds(Stopwatch::time_point since) {
    return std::chrono::duration<double, std::milli>(Stopwatch::now() - since).count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

std::unique_ptr<Desktop> OpenOffscreen() {
    DesktopOptions options;
    options.headless = true;
    options.assetsDir = DUSTMERE_SOURCE_DIR "/assets";
    std::string error;
    std::unique_ptr<Desktop> desktop = Desktop::Open(options, error);
    if (!desktop) std::fprintf(stderr, "%s\n", error.c_str());
    return desktop;
}

// The shipped content, scene data and languages, read and checked as the game does at start.
bool PrepareShippedContent() {
    LaunchOptions options;
    options.assetsDir = DUSTMERE_SOURCE_DIR "/assets";
    return !PrepareContent(options).has_value();
}

// A fresh save folder, as a first start of the game has, and the wall clock moving with the
// frames as in a scripted run, so the game's timers follow the frames however fast they run.
struct Session {
    std::filesystem::path folder;
    Session() {
        char name[] = "/tmp/dustmere-bench-XXXXXX";
        folder = mkdtemp(name);
        Engine::Reset();
        Global::Reset();
        Clock::SetManual(Clock::UtcNow());
        Global::OpenStore(folder.string());
        Global::PrepareSaveFormat();
    }
    ~Session() {
        Engine::Reset();
        Global::CloseStore();
        Clock::UseSystemTime();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

// A frame of the game drawn and shown; the game stands still when not run (nothing changes).
void Frame(Desktop& desktop, bool run = true) {
    if (run) {
        Clock::Advance(frameSeconds);
        Engine::Frame(frameSeconds);
    }
    desktop.Render(Engine::ActiveScene());
    desktop.Present();
}

bool Click(const char* path) {
    const ActionResult result = Engine::ActiveScene()->canvas().Click(path, true);
    if (!result.ok) std::fprintf(stderr, "%s: %s\n", path, result.error.c_str());
    return result.ok;
}

void Run(Desktop& desktop, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / frameSeconds); ++i) Frame(desktop);
}

void StartLoading(Desktop& desktop) {
    desktop.SyncScreenSize();
    Scenes::Register(DUSTMERE_SOURCE_DIR "/assets");
    Engine::LoadScene(Scenes::loading);
}

// From the loading screen to the map with the start notice, the chapter and the first quest closed.
bool EnterGameScene(Desktop& desktop) {
    StartLoading(desktop);
    Frame(desktop);
    for (int i = 0; i < 600 && Engine::ActiveScene()->name() != Scenes::game; ++i) Frame(desktop);
    Run(desktop, 1);
    if (!Click("UIGameHelper/panelBetaEng/buttonClose")) return false;
    Run(desktop, 0.5f);
    if (!Click("UIGameHelper/panelChapterEng/buttonContinue")) return false;
    Run(desktop, 4);
    if (!Click("UIQuests/buttonOk")) return false;
    Run(desktop, 1);
    return Engine::ActiveScene()->name() == Scenes::game;
}

// The town at work: a construction counting down on the map, every mining building built with
// miners and carriers on duty, and the sky given a minute to fill with clouds.
bool BringTheMapToLife(Desktop& desktop) {
    for (const char* path : {"UIMenu/buttonBuild", "UIBuild/content/0/button", "UIBuild/buttonInfoBuild",
                             "UIBuild/buttonBuildUpgradeApply"}) {
        if (!Click(path)) return false;
        Run(desktop, 0.5f);
    }
    for (Buildings& record : Global::buildings) {
        if (record.item->minedResources.empty() || record.level > 0) continue;
        record.level = 1;
        record.workersMining = 4;
        record.workersTransportation = 2;
        for (int64_t& stock : record.resources) stock = 500;
    }
    for (int i = 0; i < 3600; ++i) {
        Clock::Advance(frameSeconds);
        Engine::Frame(frameSeconds);
    }
    return true;
}

// What moves on the map now: carriers on duty and clouds in the sky.
void CountMovers(benchmark::State& state) {
    const World& world = Engine::ActiveScene()->world();
    int carriers = 0, clouds = 0;
    for (std::size_t i = 0; i < world.rootCount(); ++i) {
        const WorldObject& object = *world.root(i);
        if (object.name == "carrier" && object.activeSelf()) ++carriers;
        if (object.name == "cloud") ++clouds;
    }
    state.counters["carriers_walking"] = carriers;
    state.counters["clouds"] = clouds;
}

// A finger held on the map, moving a few pixels each frame, to and fro.
class Panning {
public:
    Panning() {
        Input::PushMouseMove(panCentre);
        Input::PushMouseButton(0, true, panCentre);
    }
    ~Panning() { Input::PushMouseButton(0, false, at); }
    void Step() {
        ++step;
        at = panCentre + Vec2{40 * std::sin(step * 0.05f), 60 * std::sin(step * 0.03f)};
        Input::PushMouseMove(at);
    }

private:
    int step = 0;
    Vec2 at = panCentre;
};

// unchanged: the map as it stands, nothing moving; idle: the map as a session shows it, clouds
// drifting; moving: the town at work, carriers walking and a countdown running; panning: the
// same while a finger drags the map.
enum class Scene { unchanged, idle, moving, panning };

// Median milliseconds of a frame over measuredFrames.
double MeasureFrames(Desktop& desktop, Scene scene) {
    std::unique_ptr<Panning> finger = scene == Scene::panning ? std::make_unique<Panning>() : nullptr;
    std::vector<double> times;
    for (int i = 0; i < measuredFrames; ++i) {
        if (finger) finger->Step();
        const auto start = Stopwatch::now();
        Frame(desktop, scene != Scene::unchanged);
        times.push_back(Milliseconds(start));
    }
    return Median(times);
}

// Runs a program and reads its lines; the time until the first line is the start.
struct ProcessRun {
    bool ok = false;
    double firstLineMs = 0;
    std::vector<std::string> lines;
};

ProcessRun RunProcess(const std::string& command) {
    ProcessRun run;
    const auto start = Stopwatch::now();
    FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r");
    if (!pipe) return run;
    char line[256];
    while (std::fgets(line, sizeof line, pipe)) {
        if (run.lines.empty()) run.firstLineMs = Milliseconds(start);
        run.lines.emplace_back(line);
    }
    run.ok = pclose(pipe) == 0 && !run.lines.empty();
    return run;
}

std::string Self() {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).string();
}

long PeakResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

// --first-frame: the game's start up to its first frame shown, as the game starts.
int FirstFrame() {
    if (!PrepareShippedContent()) return 1;
    Session session;
    std::unique_ptr<Desktop> desktop = OpenOffscreen();
    if (!desktop) return 1;
    StartLoading(*desktop);
    Frame(*desktop);
    std::printf("drawn\n");
    std::fflush(stdout);
    return 0;
}

// --peak-memory: the game scene at work, its frames changing.
int PeakMemory() {
    if (!PrepareShippedContent()) return 1;
    Session session;
    std::unique_ptr<Desktop> desktop = OpenOffscreen();
    if (!desktop || !EnterGameScene(*desktop) || !BringTheMapToLife(*desktop)) return 1;
    Panning finger;
    for (int i = 0; i < memoryFrames; ++i) {
        finger.Step();
        Frame(*desktop);
    }
    std::printf("%ld\n", PeakResidentKilobytes());
    return 0;
}

void FrameBenchmark(benchmark::State& state, Scene scene) {
    Session session;
    std::unique_ptr<Desktop> desktop = OpenOffscreen();
    if (!desktop) return state.SkipWithError("no offscreen window");
    const bool atWork = scene == Scene::moving || scene == Scene::panning;
    if (!EnterGameScene(*desktop) || (atWork && !BringTheMapToLife(*desktop)))
        return state.SkipWithError("the game scene could not be reached");
    std::unique_ptr<Panning> finger = scene == Scene::panning ? std::make_unique<Panning>() : nullptr;
    long pixels = 0;
    for (auto _ : state) {
        if (finger) finger->Step();
        Frame(*desktop, scene != Scene::unchanged);
        pixels += desktop->RedrawnPixels();
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["redrawn_pixels"] = static_cast<double>(pixels) / static_cast<double>(state.iterations());
    CountMovers(state);
}
BENCHMARK_CAPTURE(FrameBenchmark, unchanged, Scene::unchanged)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FrameBenchmark, idle_map, Scene::idle)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FrameBenchmark, moving_map, Scene::moving)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FrameBenchmark, panning, Scene::panning)->Unit(benchmark::kMillisecond);

// Every figure against bare_window, each side measured in turn three times, the medians compared.
void BM_AgainstBareProgram(benchmark::State& state) {
    std::vector<double> bareFrame, unchangedFrame, idleFrame, movingFrame, panningFrame, bareStart, gameStart, barePeak, gamePeak;
    for (auto _ : state) {
        for (int round = 0; round < 3; ++round) {
            const ProcessRun bare = RunProcess(std::string("'") + BARE_WINDOW + "' " + std::to_string(measuredFrames));
            const ProcessRun bareFirst = RunProcess(std::string("'") + BARE_WINDOW + "' 1");
            const ProcessRun gameFirst = RunProcess("'" + Self() + "' --first-frame");
            const ProcessRun gameMemory = RunProcess("'" + Self() + "' --peak-memory");
            if (!bare.ok || bare.lines.size() < 3 || !bareFirst.ok || !gameFirst.ok || !gameMemory.ok)
                return state.SkipWithError("a measuring process failed");
            bareFrame.push_back(std::stod(bare.lines[1]));
            barePeak.push_back(std::stod(bare.lines[2]));
            bareStart.push_back(bareFirst.firstLineMs);
            gameStart.push_back(gameFirst.firstLineMs);
            gamePeak.push_back(std::stod(gameMemory.lines[0]));

            Session session;
            std::unique_ptr<Desktop> desktop = OpenOffscreen();
            if (!desktop || !EnterGameScene(*desktop)) return state.SkipWithError("no game scene");
            unchangedFrame.push_back(MeasureFrames(*desktop, Scene::unchanged));
            idleFrame.push_back(MeasureFrames(*desktop, Scene::idle));
            if (!BringTheMapToLife(*desktop)) return state.SkipWithError("no town at work");
            movingFrame.push_back(MeasureFrames(*desktop, Scene::moving));
            panningFrame.push_back(MeasureFrames(*desktop, Scene::panning));
        }
    }
    const double bare = Median(bareFrame);
    state.counters["bare_frame_ms"] = bare;
    state.counters["unchanged_frame_ms"] = Median(unchangedFrame);
    state.counters["idle_frame_ms"] = Median(idleFrame);
    state.counters["moving_frame_ms"] = Median(movingFrame);
    state.counters["panning_frame_ms"] = Median(panningFrame);
    state.counters["unchanged_ratio"] = Median(unchangedFrame) / bare;
    state.counters["idle_ratio"] = Median(idleFrame) / bare;
    state.counters["moving_ratio"] = Median(movingFrame) / bare;
    state.counters["panning_ratio"] = Median(panningFrame) / bare;
    state.counters["bare_start_ms"] = Median(bareStart);
    state.counters["game_start_ms"] = Median(gameStart);
    state.counters["start_ratio"] = Median(gameStart) / Median(bareStart);
    state.counters["bare_peak_MiB"] = Median(barePeak) / 1024;
    state.counters["game_peak_MiB"] = Median(gamePeak) / 1024;
    state.counters["peak_memory_ratio"] = Median(gamePeak) / Median(barePeak);
}
BENCHMARK(BM_AgainstBareProgram)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--first-frame") == 0) return FirstFrame();
    if (argc == 2 && std::strcmp(argv[1], "--peak-memory") == 0) return PeakMemory();
    if (!PrepareShippedContent()) return 1;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
