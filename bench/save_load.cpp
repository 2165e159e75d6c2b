// SaveAllData and LoadAllData against the same work done with raw SQLite in the same run: a
// transaction writing the very rows a save writes, and point queries reading the same keys.
// The counters "ratio" are ours / raw (goals: save within 1.5, load within 2).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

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

// The shipped content ten times over, every copy with its own names and references.
ContentSet Synthetic(const ContentSet& shipped, int copies) {
    ContentSet set;
    for (int copy = 0; copy < copies; ++copy) {
        std::string suffix = " #" + std::to_string(copy);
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

// Installs the content (1: as shipped, 10: ten times larger) with a store in a temp dir.
struct Town {
    explicit Town(int copies) {
        LoadedContent loaded = LoadContent(fs::path(DUSTMERE_SOURCE_DIR) / "assets");
        if (!loaded.problems.empty()) std::abort();
        InstallContent(copies == 1 ? std::move(loaded.content) : Synthetic(loaded.content, copies));
        Global::Reset();
        Global::CreateNullLists();
        for (auto& [name, held] : Global::boosts) Global::boostsActive[name] = 100;
        Global::OpenStore(folder.string());
        Global::SaveAllData();
        rows = ReadRows();
        // The raw baseline runs against its own file with the same durability settings.
        sqlite3_open((folder / "raw.sqlite3").c_str(), &raw);
        sqlite3_exec(raw,
                     "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; CREATE TABLE prefs(key TEXT PRIMARY "
                     "KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID",
                     nullptr, nullptr, nullptr);
        sqlite3_prepare_v2(
            raw,
            "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) ON CONFLICT(key) DO UPDATE "
            "SET type = excluded.type, value = excluded.value",
            -1, &upsert, nullptr);
        sqlite3_prepare_v2(raw, "SELECT type, value FROM prefs WHERE key = ?1", -1, &select, nullptr);
        RawSave();
    }
    ~Town() {
        sqlite3_finalize(upsert);
        sqlite3_finalize(select);
        sqlite3_close(raw);
        Global::CloseStore();
        fs::remove_all(folder);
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

    fs::path folder = MakeTempDir();
    std::vector<Row> rows;
    sqlite3* raw = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* select = nullptr;
};

template <class Ours, class Raw>
void Compare(benchmark::State& state, Town& town, Ours ours, Raw raw) {
    Clock::duration oursTime{}, rawTime{};
    for (auto _ : state) {
        auto start = Clock::now();
        ours();
        auto middle = Clock::now();
        raw();
        oursTime += middle - start;
        rawTime += Clock::now() - middle;
    }
    auto perIteration = [&](Clock::duration total) {
        return std::chrono::duration<double, std::micro>(total).count() /
               static_cast<double>(state.iterations());
    };
    state.counters["keys"] = static_cast<double>(town.rows.size());
    state.counters["ours_us"] = perIteration(oursTime);
    state.counters["raw_us"] = perIteration(rawTime);
    state.counters["ratio"] = perIteration(oursTime) / perIteration(rawTime);
}

void BM_SaveAllData(benchmark::State& state) {
    Town town(static_cast<int>(state.range(0)));
    Compare(
        state, town, [] { benchmark::DoNotOptimize(Global::SaveAllData()); }, [&] { town.RawSave(); });
}

void BM_LoadAllData(benchmark::State& state) {
    Town town(static_cast<int>(state.range(0)));
    Compare(
        state, town, [] { benchmark::DoNotOptimize(Global::LoadAllData()); },
        [&] { benchmark::DoNotOptimize(town.RawLoad()); });
}

// 1: the shipped content; 10: synthetic content ten times larger.
BENCHMARK(BM_SaveAllData)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadAllData)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);

}  // namespace
