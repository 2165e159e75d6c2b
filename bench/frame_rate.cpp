// Frames per second and peak memory of the game scene under the software renderer at 540x960
// (offscreen), each against a bare SDL + ImGui program drawing an empty frame.
//
// Peak memory is measured in fresh processes (this program run again with --peak-memory-of),
// so neither side carries what the other allocated.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/sdl/Desktop.h"
#include "session/GameSceneData.h"
#include "session/Scenes.h"
#include "state/content/ContentLoader.h"
#include "state/Global.h"

namespace {

constexpr float frameSeconds = 1.0f / 60;
constexpr int memoryFrames = 120;

std::unique_ptr<Desktop> OpenOffscreen() {
    DesktopOptions options;
    options.headless = true;
    options.assetsDir = DUSTMERE_SOURCE_DIR "/assets";
    std::string error;
    std::unique_ptr<Desktop> desktop = Desktop::Open(options, error);
    if (!desktop) std::fprintf(stderr, "%s\n", error.c_str());
    return desktop;
}

// The game scene built in one go, the way it stands after the loading scene.
void EnterGameScene(Desktop& desktop) {
    Engine::Reset();
    desktop.SyncScreenSize();
    Scenes::Register(DUSTMERE_SOURCE_DIR "/assets");
    Engine::LoadScene(Scenes::game);
    Engine::Frame(frameSeconds);
}

// The shipped content and scene data, as the game starts with them.
void InstallShippedTown() {
    LoadedContent loaded = LoadContent(DUSTMERE_SOURCE_DIR "/assets");
    if (!loaded.problems.empty()) std::abort();
    InstallContent(std::move(loaded.content));
    Global::Reset();
    Global::CreateNullLists();
    if (!GameSceneData::Load(DUSTMERE_SOURCE_DIR "/assets").empty()) std::abort();
}

// The town at work: every mining building built with miners, carriers on duty and goods in its
// store, and the sky given a minute to fill with clouds.
void BringTheMapToLife() {
    for (Buildings& record : Global::buildings) {
        if (record.item->minedResources.empty()) continue;
        record.level = 1;
        record.workersMining = 4;
        record.workersTransportation = 2;
        for (int64_t& stock : record.resources) stock = 500;
    }
    for (int i = 0; i < 3600; ++i) Engine::Frame(frameSeconds);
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

void BareFrame(Desktop& desktop) {
    desktop.Render(nullptr);
    desktop.Present();
}

void GameFrame(Desktop& desktop) {
    Engine::Frame(frameSeconds);
    desktop.Render(Engine::ActiveScene());
    desktop.Present();
}

double FramesPerSecond(Desktop& desktop, void (*frame)(Desktop&), int frames) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) frame(desktop);
    return frames / std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

long PeakResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

// Runs this program again to measure one side; -1 when it could not.
long PeakMemoryOf(const char* side) {
    std::error_code error;
    const std::string self = std::filesystem::read_symlink("/proc/self/exe", error).string();
    if (error) return -1;
    const std::string command = "'" + self + "' --peak-memory-of=" + side + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return -1;
    long kilobytes = -1;
    if (std::fscanf(pipe, "%ld", &kilobytes) != 1) kilobytes = -1;
    return pclose(pipe) == 0 ? kilobytes : -1;
}

int MeasurePeakMemory(const std::string& side) {
    std::unique_ptr<Desktop> desktop = OpenOffscreen();
    if (!desktop) return 1;
    if (side == "game") EnterGameScene(*desktop);
    for (int i = 0; i < memoryFrames; ++i) side == "game" ? GameFrame(*desktop) : BareFrame(*desktop);
    std::printf("%ld\n", PeakResidentKilobytes());
    Engine::Reset();
    return 0;
}

void BM_BareFrame(benchmark::State& state) {
    std::unique_ptr<Desktop> desktop = OpenOffscreen();
    if (!desktop) return state.SkipWithError("no offscreen window");
    for (auto _ : state) BareFrame(*desktop);
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BareFrame)->Unit(benchmark::kMillisecond);

void BM_GameSceneFrame(benchmark::State& state) {
    std::unique_ptr<Desktop> desktop = OpenOffscreen();
    if (!desktop) return state.SkipWithError("no offscreen window");
    EnterGameScene(*desktop);
    for (auto _ : state) GameFrame(*desktop);
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    Engine::Reset();
}
BENCHMARK(BM_GameSceneFrame)->Unit(benchmark::kMillisecond);

void BM_MovingMapFrame(benchmark::State& state) {
    std::unique_ptr<Desktop> desktop = OpenOffscreen();
    if (!desktop) return state.SkipWithError("no offscreen window");
    InstallShippedTown();
    EnterGameScene(*desktop);
    BringTheMapToLife();
    for (auto _ : state) GameFrame(*desktop);
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    CountMovers(state);
    Engine::Reset();
    Global::Reset();
    InstallContent({});
}
BENCHMARK(BM_MovingMapFrame)->Unit(benchmark::kMillisecond);

// Both sides in turn on one window, so machine load affects them alike.
void BM_GameAgainstBare(benchmark::State& state) {
    std::unique_ptr<Desktop> desktop = OpenOffscreen();
    if (!desktop) return state.SkipWithError("no offscreen window");
    EnterGameScene(*desktop);
    double bareFps = 0, gameFps = 0;
    for (auto _ : state) {
        bareFps += FramesPerSecond(*desktop, BareFrame, 60);
        gameFps += FramesPerSecond(*desktop, GameFrame, 60);
    }
    Engine::Reset();
    desktop.reset();
    const double runs = static_cast<double>(state.iterations());
    state.counters["bare_fps"] = bareFps / runs;
    state.counters["game_fps"] = gameFps / runs;
    state.counters["fps_ratio"] = gameFps / bareFps;
    const long barePeak = PeakMemoryOf("bare"), gamePeak = PeakMemoryOf("game");
    if (barePeak <= 0 || gamePeak <= 0) return state.SkipWithError("could not measure the peak memory");
    state.counters["bare_peak_MiB"] = barePeak / 1024.0;
    state.counters["game_peak_MiB"] = gamePeak / 1024.0;
    state.counters["peak_memory_ratio"] = static_cast<double>(gamePeak) / barePeak;
}
BENCHMARK(BM_GameAgainstBare)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    const char* flag = "--peak-memory-of=";
    if (argc == 2 && std::strncmp(argv[1], flag, std::strlen(flag)) == 0)
        return MeasurePeakMemory(argv[1] + std::strlen(flag));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
