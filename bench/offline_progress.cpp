// A return after 24 hours away: collecting the idle yield and applying it on closing the panel,
// measured against a plain loop drawing as many random numbers as the offline mining draws, in
// the same run. The goal is a ratio within 2.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/BenchContent.h"
#include "heroes/Heroes.h"
#include "platform/base/Random.h"
#include "platform/store/PreferenceStore.h"
#include "state/ContentCatalogue.h"
#include "state/Global.h"
#include "state/StoreOpening.h"
#include "town/OfflineProgress.h"

namespace {

constexpr double kDaySeconds = 86400;
const auto kNow = std::chrono::system_clock::time_point{} + std::chrono::hours{24 * 365 * 56};

using Steady = std::chrono::steady_clock;

// count mining buildings with three goods and periods of 5 to 15 s, all staffed, a seventh of
// them under construction and a research running.
void InstallSyntheticTown(int count) {
    ContentSet content;
    auto [wood, stone] = AddStarterGoods(content);
    ScriptableResource& iron = AddResource(content, "Iron", StorageType::warehouse);
    for (int i = 0; i < count; ++i) {
        content.buildings.push_back(std::make_unique<ScriptableBuilding>());
        ScriptableBuilding& b = *content.buildings.back();
        b.name = "Mine " + std::to_string(i);
        b.buildingType = BuildingsType::mining;
        b.maxLevel = 10;
        b.miningRate = {5 + static_cast<float>(i % 11), 0.99f};
        b.minedResources = {{&iron, 10, 1}, {&stone, 40, 2}, {&wood, 90, 3}};
    }
    content.researches.push_back(std::make_unique<ScriptableResearch>());
    content.researches.back()->name = "Picks";
    InstallContent(std::move(content));
    Global::Reset();
    Global::CreateNullLists();
    for (size_t k = 0; k < Global::buildings.size(); ++k) {
        Buildings& r = Global::buildings[k];
        r.level = 1 + static_cast<int>(k % 5);
        r.workersMining = 3;
        if (k % 7 == 0) {
            r.buildComplete = true;
            r.time = 3600;
        }
    }
    Global::researches[0].researching = true;
    Global::researches[0].time = 600;
}

// The shipped content as a busy town: every building at level 3 (or its top) with miners, hunters
// and water workers out, and every research running.
bool InstallShippedTown() {
    if (!InstallShippedContent()) return false;
    Global::inhabitantsCurrent = 500;
    Global::workersHunters = 5;
    Global::workersWater = 5;
    for (Buildings& r : Global::buildings) {
        r.level = std::min(3, r.item->maxLevel);
        r.workersMining = 3;
    }
    for (Research& r : Global::researches) {
        r.researching = true;
        r.time = 600;
    }
    return true;
}

// The draws the offline mining makes for the whole day, by its own rule of cycles.
int64_t DrawsForADay() {
    int64_t draws = 0;
    for (const Buildings& r : Global::buildings) {
        if (r.level < 1 || r.workersMining < 1 || r.item->minedResources.empty()) continue;
        float rate = r.item->miningRate.Get(r.level);
        float interval = rate - rate * Global::BonusForManager(r, HeroBonusType::miningSpeed);
        draws += static_cast<int64_t>(static_cast<float>(kDaySeconds) / interval);
    }
    return draws;
}

// Each iteration restores the town, then times the return with the closing of its panel, and
// the baseline loop; the reported time is the return's.
void MeasureReturn(benchmark::State& state) {
    const auto buildings = Global::buildings;
    const auto researches = Global::researches;
    const auto resources = Global::resources;
    const int64_t draws = DrawsForADay();
    Steady::duration offline{}, baseline{};
    for (auto _ : state) {
        Global::buildings = buildings;
        Global::researches = researches;
        Global::resources = resources;
        Global::Preferences().SetFloat("AvailableIdleAwayTime", static_cast<float>(kDaySeconds));

        auto start = Steady::now();
        Global::ReturnFromAbsence(kNow - std::chrono::hours{24}, kNow);
        Global::ApplyIdleTime();
        auto middle = Steady::now();
        int sum = 0;
        for (int64_t i = 0; i < draws; ++i) sum += Random::Range(0, 100);
        benchmark::DoNotOptimize(sum);
        auto end = Steady::now();

        offline += middle - start;
        baseline += end - middle;
        state.SetIterationTime(std::chrono::duration<double>(middle - start).count());
    }
    state.counters["draws"] = static_cast<double>(draws);
    state.counters["ratio_to_draws"] =
        std::chrono::duration<double>(offline).count() / std::chrono::duration<double>(baseline).count();
    Global::Reset();
    Global::CloseStore();
    InstallContent({});
}

void BM_OfflineDayShipped(benchmark::State& state) {
    if (!InstallShippedTown()) {
        state.SkipWithError("the shipped content has problems");
        return;
    }
    MeasureReturn(state);
}
BENCHMARK(BM_OfflineDayShipped)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_OfflineDaySynthetic(benchmark::State& state) {
    InstallSyntheticTown(static_cast<int>(state.range(0)));
    MeasureReturn(state);
}
BENCHMARK(BM_OfflineDaySynthetic)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
