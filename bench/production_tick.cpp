// The production tick per frame, reported per building and as a share of a 60 Hz frame (goals:
// under 1 % at 1,000 buildings, the same cost per building at 10,000), and the first tick after
// loading a saved town (goal: within one frame).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/support/BenchContent.h"
#include "buildings/ProductionTick.h"
#include "state/ContentCatalogue.h"
#include "state/Global.h"
#include "state/SaveStore.h"
#include "state/StoreOpening.h"

namespace {

constexpr float kFrame = 1.0f / 60;

// A town of count buildings in four kinds, each busy the whole time: mines with two goods and
// carriers, workshops running a recipe, halls earning dollars, sites under construction.
// Periods differ per building so events spread over the frames, as they do in play.
void InstallSyntheticTown(int count) {
    ContentSet content;
    auto [wood, stone] = AddStarterGoods(content);
    ScriptableResource& water = AddResource(content, "Water", StorageType::waterTower);
    ScriptableRecipe& planks = Add(content.recipes, "Planks");
    planks.ingredients = {{&wood, 1}};
    planks.time = 6;
    planks.resultItem = &stone;
    for (int i = 0; i < count; ++i) {
        ScriptableBuilding& b = Add(content.buildings, "Building " + std::to_string(i));
        b.maxLevel = 10;
        float period = 5 + static_cast<float>(i % 11);
        b.miningRate = {period, 0.99f};
        b.deliverySpeed = {period + 2, 0.99f};
        switch (i % 4) {
            case 0:
                b.buildingType = BuildingsType::mining;
                b.minedResources = {{&wood, 60, 2}, {&stone, 30, 1}};
                break;
            case 1:
                b.buildingType = BuildingsType::factorys;
                b.craft = {&planks};
                break;
            case 2:
                b.dollarsBonus = {0.5f, 1.1f};
                break;
            case 3:
                b.minedResources = {{&water, 100, 3}};
                break;
        }
    }
    InstallContent(std::move(content));
    Global::Reset();
    Global::CreateNullLists();
    Global::inhabitantsCurrent = 50;
    // Room and wood for every run, so no recipe stops during the measurement.
    Global::itemsAmountMax = 2'000'000'000;
    Global::resources[Global::FindResourceIndexInGlobalList("Wood")].amount = 100'000'000;
    for (size_t k = 0; k < Global::buildings.size(); ++k) {
        Buildings& r = Global::buildings[k];
        r.level = 1 + static_cast<int>(k % 5);
        r.workersMining = 3;
        r.workersTransportation = 2;
        if (!r.craft.empty()) r.craft[0] = true;
        if (k % 7 == 0) {
            r.buildComplete = true;
            r.time = 1e9f;  // stays under construction for the whole run
        }
    }
}

// Runs the tick once per iteration and reports microseconds per building per frame and the
// share of a 16.7 ms frame in percent.
void MeasureTick(benchmark::State& state) {
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) ProductionTick(kFrame);
    std::chrono::duration<double, std::micro> elapsed = std::chrono::steady_clock::now() - start;
    double perFrame = elapsed.count() / static_cast<double>(state.iterations());
    state.counters["us_per_building"] = perFrame / static_cast<double>(Global::buildings.size());
    state.counters["frame_percent"] = perFrame / 16'700 * 100;
    Global::Reset();
    InstallContent({});
}

// The shipped content as a busy town: every building at level 3 (or its top), with miners,
// carriers and all its recipes running on ample stock.
bool InstallShippedTown() {
    if (!InstallShippedContent()) return false;
    Global::inhabitantsCurrent = 500;
    Global::itemsAmountMax = 2'000'000'000;
    Global::waterAmountMax = 2'000'000'000;
    for (Resource& resource : Global::resources) resource.amount = 1'000'000;
    for (Buildings& r : Global::buildings) {
        r.level = std::min(3, r.item->maxLevel);
        r.workersMining = 3;
        r.workersTransportation = 2;
        r.craft.assign(r.craft.size(), true);
    }
    return true;
}

void BM_ProductionTickShipped(benchmark::State& state) {
    if (!InstallShippedTown()) {
        state.SkipWithError("the shipped content has problems");
        return;
    }
    MeasureTick(state);
}
BENCHMARK(BM_ProductionTickShipped);

void BM_ProductionTickSynthetic(benchmark::State& state) {
    InstallSyntheticTown(static_cast<int>(state.range(0)));
    MeasureTick(state);
}
BENCHMARK(BM_ProductionTickSynthetic)->Arg(100)->Arg(1000)->Arg(10000);

// The town saved once; each iteration loads it as the game does at start and times the tick
// of the first frame after the load alone.
void BM_FirstTickAfterLoad(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "dustmere-tick-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    InstallSyntheticTown(static_cast<int>(state.range(0)));
    Global::OpenStore(pattern);
    Global::SaveAllData();
    double total = 0;
    for (auto _ : state) {
        Global::LoadAllData();
        auto start = std::chrono::steady_clock::now();
        ProductionTick(kFrame);
        std::chrono::duration<double, std::micro> elapsed = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(elapsed.count() / 1e6);
        total += elapsed.count();
    }
    double perTick = total / static_cast<double>(state.iterations());
    state.counters["first_tick_us"] = perTick;
    state.counters["frame_percent"] = perTick / 16'700 * 100;
    Global::CloseStore();
    std::filesystem::remove_all(pattern);
    Global::Reset();
    InstallContent({});
}
BENCHMARK(BM_FirstTickAfterLoad)->Arg(1000)->Arg(10000)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
