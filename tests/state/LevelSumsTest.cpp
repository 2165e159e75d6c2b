#include "state/LevelSums.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "buildings/Construction.h"
#include "buildings/ProductionTick.h"
#include "platform/base/Clock.h"
#include "state/Global.h"
#include "state/SaveBackups.h"
#include "state/SaveCode.h"
#include "state/SaveStore.h"
#include "state/StoreOpening.h"
#include "tests/support/ContentFixture.h"
#include "tests/support/TempDir.h"
#include "town/OfflineProgress.h"

namespace {

constexpr float kSiteTime = 1000;

// What one tick took as the buildings' sums: an earner with a vast income and vast loads fills
// the bank, the warehouse and the water storage exactly to their capacity, and a building site
// counts down by 1 + the prayer bonus in a one-second tick.
struct TickSums {
    int64_t bank = 0;
    int64_t warehouse = 0;
    int64_t water = 0;
    float prayer = 0;
};

// The Capital holds every level sum (bank, warehouse, water, prayer); the earners and sites before
// and after it in the list watch what the tick makes of them.
class LevelSumsTest : public StateTest {
protected:
    ContentFixture content;
    ScriptableResource& coins = content.Coins();
    ScriptableResource& dollars = content.Dollars();
    ScriptableResource& wood = content.Resource("Wood");
    ScriptableResource& water = content.Resource("Water", StorageType::waterTower);
    ScriptableBuilding& earner = content.Building("Earner");
    ScriptableBuilding& site = content.Building("Site");
    ScriptableBuilding& capital = content.Building("Capital");
    ScriptableBuilding& laterEarner = content.Building("Later Earner");
    ScriptableBuilding& laterSite = content.Building("Later Site");

    void SetUp() override {
        StateTest::SetUp();
        for (ScriptableBuilding* b : {&earner, &laterEarner}) {
            b->dollarsBonus = {1'000'000, 1};
            b->minedResources = {{&wood, 100, 1}, {&water, 100, 1}};
        }
        capital.maxLevel = 5;
        capital.dollarsStorage = {1000, 2};
        capital.resourceStorage = {100, 2};
        capital.waterStorage = {50, 2};
        capital.prayBonus = {0.5f, 0.25f};
        content.Install();
    }
    void TearDown() override {
        Global::CloseStore();
        StateTest::TearDown();
    }

    static TickSums Expected(int level) {
        if (level == 0) return {Global::dollarsMaxDefault, Global::itemsAmountMax, Global::waterAmountMax, 0};
        auto doubled = [level](int64_t first) { return first << (level - 1); };
        return {Global::dollarsMaxDefault + doubled(1000), Global::itemsAmountMax + doubled(100),
                Global::waterAmountMax + doubled(50), 0.5f + 0.25f * static_cast<float>(level - 1)};
    }

    Buildings& Record(const ScriptableBuilding& building) {
        return Global::buildings[Global::FindBuildingIndexInGlobalList(building.name)];
    }
    int64_t& Stock(const ScriptableItem& item) {
        return Global::resources[Global::FindResourceIndexInGlobalList(item.name)].amount;
    }

    // Empty storages, earners due to earn and deliver, sites counting down; the Capital is left
    // as the path under test made it.
    void ReadyTheWatchers() {
        Global::inhabitantsCurrent = 20;
        Global::workersDefaultWeight = 1'000'000'000;
        Global::prayType = PreyType::buildSpeed;
        for (const ScriptableItem* item : {&dollars, &wood, &water}) Stock(*item) = 0;
        for (const ScriptableBuilding* b : {&earner, &laterEarner}) {
            Buildings& r = Record(*b);
            r.level = 1;
            r.workersMining = 0;
            r.workersTransportation = 1;
            r.resources = {1'000'000, 1'000'000};
            r.lastTimeResourceMining = 0;
            r.lastTimeResourceTransportation = 0;
        }
        for (const ScriptableBuilding* b : {&site, &laterSite}) {
            Record(*b).buildComplete = true;
            Record(*b).time = kSiteTime;
        }
    }

    // One tick, read through the buildings before the Capital.
    TickSums Tick() {
        ReadyTheWatchers();
        ProductionTick(1);
        return {Stock(dollars), Stock(wood), Stock(water), kSiteTime - Record(site).time - 1};
    }
};

void ExpectSums(const TickSums& got, const TickSums& expected) {
    EXPECT_EQ(got.bank, expected.bank);
    EXPECT_EQ(got.warehouse, expected.warehouse);
    EXPECT_EQ(got.water, expected.water);
    EXPECT_FLOAT_EQ(got.prayer, expected.prayer);
}

TEST_F(LevelSumsTest, TheTickSeesEveryLevelChangeWhateverMadeIt) {
    using Step = std::function<void(const std::string& folder)>;
    struct Case {
        const char* what;
        Step before;  // after the Capital is saved at level 1; the level is set to 1 after it
        Step change;
        int level;
    };
    auto saveAtLevel = [this](int level) {
        Record(capital).level = level;
        ASSERT_TRUE(Global::SaveAllData());
    };
    auto saveAtLevel1 = [&](const std::string&) { saveAtLevel(1); };
    auto saveAtLevel3 = [&](const std::string&) { saveAtLevel(3); };
    std::string code;
    const std::vector<Case> cases = {
        {"an upgrade paid in coins", nullptr,
         [&](const std::string&) { ASSERT_TRUE(CompleteConstructionForCoins(capital)); }, 2},
        {"an upgrade the tick finishes", nullptr,
         [&](const std::string&) {
             Record(capital).buildComplete = true;
             ProductionTick(1);
         },
         2},
        {"an upgrade finished by time away", nullptr,
         [&](const std::string&) {
             Record(capital).buildComplete = true;
             Record(capital).time = 60;
             Global::idleSecondsPending = 3600;
             Global::ApplyIdleTime();
         },
         2},
        {"a new game", nullptr,
         [](const std::string&) {
             Global::DeleteAllDataFromStore();
             Global::CreateNullLists();
         },
         0},
        {"loading the save", saveAtLevel3, [](const std::string&) { ASSERT_TRUE(Global::LoadAllData()); }, 3},
        {"restoring a backup",
         [&](const std::string& folder) {
             saveAtLevel3(folder);
             ASSERT_TRUE(Global::MakeBackup(folder, Clock::UtcNow() - std::chrono::hours{1}).done);
             saveAtLevel1(folder);
         },
         [](const std::string& folder) {
             const std::string file = Global::ListBackups(folder).at(0).file;
             ASSERT_TRUE(Global::RestoreBackup(folder, file, Clock::UtcNow()).done);
             ASSERT_TRUE(Global::LoadAllData());
         },
         3},
        {"importing a save code",
         [&](const std::string& folder) {
             saveAtLevel3(folder);
             code = Global::ExportSave(folder).code;
             saveAtLevel1(folder);
         },
         [&](const std::string& folder) {
             ASSERT_TRUE(Global::ImportSave(code, folder).done);
             ASSERT_TRUE(Global::LoadAllData());
         },
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        Global::Reset();
        Global::CreateNullLists();
        ASSERT_TRUE(Global::OpenStore(dir.path).opened);
        saveAtLevel(1);
        if (c.before) c.before(dir.path);
        Record(capital).level = 1;

        ExpectSums(Tick(), Expected(1));
        c.change(dir.path);
        ASSERT_EQ(Record(capital).level, c.level);
        ExpectSums(Tick(), Expected(c.level));
        Global::CloseStore();
    }
}

TEST_F(LevelSumsTest, AConstructionFinishedInATickCountsForTheBuildingsAfterItInThatTick) {
    Record(capital).level = 1;
    Record(capital).buildComplete = true;  // due now
    ReadyTheWatchers();

    ProductionTick(1);

    ASSERT_EQ(Record(capital).level, 2);
    TickSums before = Expected(1), after = Expected(2);
    // The later earner finds the bank at the old capacity and adds the new one (the income, not
    // the stock, is limited); the warehouses fill up to the new capacity.
    EXPECT_EQ(Stock(dollars), before.bank + after.bank);
    EXPECT_EQ(Stock(wood), after.warehouse);
    EXPECT_EQ(Stock(water), after.water);
    EXPECT_FLOAT_EQ(kSiteTime - Record(site).time - 1, before.prayer);
    EXPECT_FLOAT_EQ(kSiteTime - Record(laterSite).time - 1, after.prayer);
}

}  // namespace
