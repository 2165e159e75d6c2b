// SaveAllData and LoadAllData against the same work done with raw SQLite in the same run: a
// transaction writing the very rows a save writes, and point queries reading the same keys.
// Content as shipped, ten and a hundred times larger, and the cold first call of a game's start
// (nothing hashed yet, the store just opened). The counters "ratio" are ours / raw in wall time
// (goals: save within 1.5, load within 2, at every size); "cpu_ratio" is the same in the
// thread's processor time, which leaves out the waits for the disk (each save ends in a sync).
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "state/ContentCatalogue.h"
#include "state/Global.h"
#include "state/SaveStore.h"
#include "state/content/ContentLoader.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Row {
    std::string key;
    int type;
    sqlite3_int64 integer;
    std::string text;  // for strings
};

fs::path MakeTempDir() {
    std::string pattern = (fs::temp_directory_path() / "dustmere-bench-XXXXXX").string();
    return mkdtemp(pattern.data()) ? pattern : "";
}

// The shipped content `copies` times over, every copy with its own names and references; `tag`
// makes names no earlier run of the process has used.
ContentSet Synthetic(const ContentSet& shipped, int copies, const std::string& tag = "") {
    ContentSet set;
    for (int copy = 0; copy < copies; ++copy) {
        std::string suffix = " #" + tag + std::to_string(copy);
        std::vector<const ScriptableItem*> items;
        for (const auto& item : shipped.items) {
            std::unique_ptr<ScriptableItem> made;
            if (dynamic_cast<const ScriptableBoost*>(item.get()))
                made = std::make_unique<ScriptableBoost>();
            else if (dynamic_cast<const ScriptablePeople*>(item.get()))
                made = std::make_unique<ScriptablePeople>();
            else if (dynamic_cast<const ScriptableInstrument*>(item.get()))
                made = std::make_unique<ScriptableInstrument>();
            else
                made = std::make_unique<ScriptableResource>();
            made->name = item->name + suffix;
            items.push_back(made.get());
            set.items.push_back(std::move(made));
        }
        auto sameItem = [&](const ScriptableItem* original) -> const ScriptableItem* {
            for (size_t i = 0; i < shipped.items.size(); ++i)
                if (shipped.items[i].get() == original) return items[i];
            return nullptr;
        };
        std::vector<const ScriptableRecipe*> recipes;
        for (const auto& recipe : shipped.recipes) {
            auto made = std::make_unique<ScriptableRecipe>();
            made->name = recipe->name + suffix;
            made->resultItem = sameItem(recipe->resultItem);
            recipes.push_back(made.get());
            set.recipes.push_back(std::move(made));
        }
        for (const auto& building : shipped.buildings) {
            auto made = std::make_unique<ScriptableBuilding>();
            made->name = building->name + suffix;
            for (const auto& mined : building->minedResources)
                made->minedResources.push_back({sameItem(mined.item), mined.yield, mined.amount});
            for (const ScriptableRecipe* recipe : building->craft)
                for (size_t r = 0; r < shipped.recipes.size(); ++r)
                    if (shipped.recipes[r].get() == recipe) made->craft.push_back(recipes[r]);
            set.buildings.push_back(std::move(made));
        }
        for (const auto& research : shipped.researches) {
            auto made = std::make_unique<ScriptableResearch>();
            made->name = research->name + suffix;
            set.researches.push_back(std::move(made));
        }
        for (const auto& quest : shipped.quests) {
            auto made = std::make_unique<ScriptableQuest>();
            made->name = quest->name + suffix;
            set.quests.push_back(std::move(made));
        }
    }
    return set;
}

// The content (1 untagged: as shipped; otherwise synthetic copies) installed with a fresh state
// and a store opened in `folder`, and the raw baseline's file beside it.
struct Town {
    explicit Town(int copies, const std::string& tag = "", fs::path in = MakeTempDir()) : folder(std::move(in)) {
        LoadedContent loaded = LoadContent(fs::path(DUSTMERE_SOURCE_DIR) / "assets");
        if (!loaded.problems.empty()) std::abort();
        InstallContent(copies == 1 && tag.empty() ? std::move(loaded.content)
                                                  : Synthetic(loaded.content, copies, tag));
        Global::Reset();
        Global::CreateNullLists();
        for (auto& [name, held] : Global::boosts) Global::boostsActive[name] = 100;
        Global::OpenStore(folder.string());
    }
    ~Town() {
        sqlite3_finalize(upsert);
        sqlite3_finalize(select);
        sqlite3_close(raw);
        Global::CloseStore();
        fs::remove_all(folder);
    }

    // Our save, and the rows it wrote for the raw side to write and read.
    void Save() {
        Global::SaveAllData();
        rows = ReadRows();
    }

    std::vector<Row> ReadRows() {
        std::vector<Row> read;
        sqlite3* db = nullptr;
        sqlite3_open((folder / "prefs.sqlite3").c_str(), &db);
        sqlite3_stmt* all = nullptr;
        sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs", -1, &all, nullptr);
        while (sqlite3_step(all) == SQLITE_ROW) {
            Row row{reinterpret_cast<const char*>(sqlite3_column_text(all, 0)), sqlite3_column_int(all, 1),
                    sqlite3_column_int64(all, 2), ""};
            if (row.type == 2) row.text = reinterpret_cast<const char*>(sqlite3_column_text(all, 2));
            read.push_back(std::move(row));
        }
        sqlite3_finalize(all);
        sqlite3_close(db);
        return read;
    }

    // The raw baseline's own file, opened as the store opens its own: checked, then the same
    // journal and durability settings.
    void OpenRaw() {
        sqlite3_open((folder / "raw.sqlite3").c_str(), &raw);
        sqlite3_exec(raw,
                     "PRAGMA quick_check; PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; CREATE TABLE IF NOT "
                     "EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID",
                     nullptr, nullptr, nullptr);
        sqlite3_prepare_v2(
            raw,
            "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) ON CONFLICT(key) DO UPDATE "
            "SET type = excluded.type, value = excluded.value",
            -1, &upsert, nullptr);
        sqlite3_prepare_v2(raw, "SELECT type, value FROM prefs WHERE key = ?1", -1, &select, nullptr);
    }

    void RawSave() {
        sqlite3_exec(raw, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (const Row& row : rows) {
            sqlite3_bind_text(upsert, 1, row.key.data(), static_cast<int>(row.key.size()), SQLITE_STATIC);
            sqlite3_bind_int(upsert, 2, row.type);
            if (row.type == 2)
                sqlite3_bind_text(upsert, 3, row.text.data(), static_cast<int>(row.text.size()),
                                  SQLITE_STATIC);
            else
                sqlite3_bind_int64(upsert, 3, row.integer);
            sqlite3_step(upsert);
            sqlite3_reset(upsert);
        }
        sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
    }

    sqlite3_int64 RawLoad() {
        sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);  // one snapshot for the whole read
        sqlite3_int64 sum = 0;
        for (const Row& row : rows) {
            sqlite3_bind_text(select, 1, row.key.data(), static_cast<int>(row.key.size()), SQLITE_STATIC);
            if (sqlite3_step(select) == SQLITE_ROW) {
                if (sqlite3_column_int(select, 0) == 2)
                    sum += sqlite3_column_bytes(select, 1);
                else
                    sum += sqlite3_column_int64(select, 1);
            }
            sqlite3_reset(select);
        }
        sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
        return sum;
    }

    fs::path folder;
    std::vector<Row> rows;
    sqlite3* raw = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* select = nullptr;
};

std::chrono::nanoseconds ThreadCpuTime() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

// Wall and processor time spent by one side.
struct Spent {
    Clock::duration wall{};
    std::chrono::nanoseconds cpu{};

    template <class Work>
    void Add(Work work) {
        auto startCpu = ThreadCpuTime();
        auto start = Clock::now();
        work();
        wall += Clock::now() - start;
        cpu += ThreadCpuTime() - startCpu;
    }
};

// Time spent by ours and by raw over the iterations, reported per iteration and as ratios.
struct Tally {
    Spent ours, raw;

    void Report(benchmark::State& state, size_t keys) const {
        auto perIteration = [&](auto total) {
            return std::chrono::duration<double, std::micro>(total).count() /
                   static_cast<double>(state.iterations());
        };
        state.counters["keys"] = static_cast<double>(keys);
        state.counters["ours_us"] = perIteration(ours.wall);
        state.counters["raw_us"] = perIteration(raw.wall);
        state.counters["ratio"] = perIteration(ours.wall) / perIteration(raw.wall);
        state.counters["cpu_ratio"] = perIteration(ours.cpu) / perIteration(raw.cpu);
    }
};

// Each side goes first every other iteration, so neither always finds the disk or the caches
// as the other left them.
template <class Ours, class Raw>
void Compare(benchmark::State& state, Town& town, Ours ours, Raw raw) {
    Tally tally;
    bool oursFirst = true;
    for (auto _ : state) {
        if (oursFirst) tally.ours.Add(ours);
        tally.raw.Add(raw);
        if (!oursFirst) tally.ours.Add(ours);
        oursFirst = !oursFirst;
    }
    tally.Report(state, town.rows.size());
}

// A town both sides have saved once, so every later save replaces rows, as in play.
void BM_SaveAllData(benchmark::State& state) {
    Town town(static_cast<int>(state.range(0)));
    town.Save();
    town.OpenRaw();
    town.RawSave();
    Compare(
        state, town, [] { benchmark::DoNotOptimize(Global::SaveAllData()); }, [&] { town.RawSave(); });
}

void BM_LoadAllData(benchmark::State& state) {
    Town town(static_cast<int>(state.range(0)));
    town.Save();
    town.OpenRaw();
    town.RawSave();
    Compare(
        state, town, [] { benchmark::DoNotOptimize(Global::LoadAllData()); },
        [&] { benchmark::DoNotOptimize(town.RawLoad()); });
}

// 1: the shipped content; 10 and 100: synthetic content that much larger.
BENCHMARK(BM_SaveAllData)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadAllData)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

// Names no iteration has used before, so nothing of them is hashed yet.
std::string FreshTag() {
    static int runs = 0;
    return "cold" + std::to_string(++runs) + "/";
}

// The first save of a new player: the shipped amount of content under fresh names, into a store
// just created; raw writes the same rows into a table just created.
void BM_SaveAllDataCold(benchmark::State& state) {
    Tally tally;
    size_t keys = 0;
    for (auto _ : state) {
        Town town(1, FreshTag());
        tally.ours.Add([] { benchmark::DoNotOptimize(Global::SaveAllData()); });
        town.rows = town.ReadRows();
        town.OpenRaw();
        tally.raw.Add([&] { town.RawSave(); });
        keys = town.rows.size();
    }
    tally.Report(state, keys);
}

constexpr const char* kWriteSaves = "--write-saves";

// Both saves of a fresh town, written into `folder` by another run of this program (main below):
// nothing of their keys is hashed in this process, and its memory stays its own (a forked copy
// would share its pages, and every first write to one afterwards would fault, which a game's
// start does not pay).
bool WriteSavesElsewhere(const fs::path& folder, const std::string& tag) {
    std::vector<std::string> args = {fs::read_symlink("/proc/self/exe").string(), kWriteSaves, folder.string(), tag};
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The other run's work: our save and raw's of the same rows.
[[noreturn]] void WriteSaves(const fs::path& folder, const std::string& tag) {
    Town town(1, tag, folder);
    town.Save();
    town.OpenRaw();
    town.RawSave();
    sqlite3_close(town.raw);
    Global::CloseStore();
    _exit(0);  // the town's destructor would remove the folder
}

// The load at a game's start: the save was written by another process, so nothing of its keys is
// hashed in this one; the store and the raw file have just been opened and checked.
void BM_LoadAllDataCold(benchmark::State& state) {
    Tally tally;
    size_t keys = 0;
    for (auto _ : state) {
        std::string tag = FreshTag();
        fs::path folder = MakeTempDir();
        if (!WriteSavesElsewhere(folder, tag)) {
            state.SkipWithError("the saving process failed");
            break;
        }
        Town town(1, tag, folder);
        town.rows = town.ReadRows();
        town.OpenRaw();
        tally.ours.Add([] { benchmark::DoNotOptimize(Global::LoadAllData()); });
        tally.raw.Add([&] { benchmark::DoNotOptimize(town.RawLoad()); });
        keys = town.rows.size();
    }
    tally.Report(state, keys);
}

// Many iterations: a cold call is a few milliseconds, much of it a wait for the disk.
BENCHMARK(BM_SaveAllDataCold)->Iterations(60)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadAllDataCold)->Iterations(60)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == kWriteSaves) WriteSaves(argv[2], argv[3]);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
