/*
 * Checks how Global keeps the town's stocks: capacities, additions cut to the free space,
 * payments, currencies and the list of resources for the camp. Amounts are set directly in the
 * lists, the functions are called, and the stock, the notices or the returned values are compared.
 * Stored goods and shop stock are separate: the shop is spent first and fills no storage. With no
 * storage built, the capacities are 10000 for the warehouse, 20000 for the bank and 5000 for
 * water.
 */
#include "economy/Ledger.h"

#include <gtest/gtest.h>

#include "quests/QuestEngine.h"
#include "tests/support/ContentFixture.h"

// A small town: both currencies, two warehouse goods, water, a second bank good, a tool, and
// one building of each storage kind (warehouse and bank add capacity per level).
class LedgerTest : public StateTest {
protected:
    // Buildings are installed but not yet built, so their storage adds nothing until SetLevel
    // raises them, and tests start from the default capacities.
    void SetUp() override {
        StateTest::SetUp();
        coins = &content.Coins();
        dollars = &content.Dollars();
        wood = &content.Resource("Wood", StorageType::warehouse);
        stone = &content.Resource("Stone", StorageType::warehouse);
        water = &content.Resource("Water", StorageType::waterTower);
        gold = &content.Resource("Gold", StorageType::bank);
        axe = &content.Tool("Axe");
        auto& warehouse = content.Building("Warehouse");
        warehouse.resourceStorage = {1000, 2.0f};  // 1000 at level 1, 2000 at level 2
        auto& bank = content.Building("Bank");
        bank.dollarsStorage = {5000, 1.0f};
        auto& tower = content.Building("Water Tower");
        tower.waterStorage = {100, 1.0f};
        content.Install();
    }

    int64_t Stored(const ScriptableItem* item) {
        return Global::resources[Global::FindResourceIndexInGlobalList(item->name)].amount;
    }
    void SetStored(const ScriptableItem* item, int64_t amount) {
        Global::resources[Global::FindResourceIndexInGlobalList(item->name)].amount = amount;
    }
    // Shop stock is a list of its own with its own lookup; an index from the resource list does
    // not belong here.
    int64_t Shop(const ScriptableItem* item) {
        return Global::resourcesShop[Global::FindResourceIndexInGlobalListShop(item->name)].amount;
    }
    void SetShop(const ScriptableItem* item, int64_t amount) {
        Global::resourcesShop[Global::FindResourceIndexInGlobalListShop(item->name)].amount = amount;
    }
    void SetLevel(const std::string& building, int level) {
        Global::buildings[Global::FindBuildingIndexInGlobalList(building)].level = level;
    }
    // Builds the notice a full storage should raise and counts the entries equal to it, so the
    // storage name and the wording have to match exactly.
    size_t FullNotices(const std::string& storage) {
        Notifications full{nullptr, "The " + storage + " is full", NotificationsType::resource};
        return std::count(Global::notifications.begin(), Global::notifications.end(), full);
    }

    ContentFixture content;
    const ScriptableResource *coins, *dollars, *wood, *stone, *water, *gold;
    const ScriptableInstrument* axe;
};

// Unbuilt storage counts as 0, which is why the water tower adds nothing. The bank is at level 1
// with an upgrade under way and still gives its full 5000.
TEST_F(LedgerTest, CapacitiesCountBuiltLevelsAtLevelMinusOne) {
    EXPECT_EQ(Global::AvailableAmountResources(), 0);
    SetLevel("Warehouse", 2);
    SetLevel("Bank", 1);
    Global::buildings[Global::FindBuildingIndexInGlobalList("Bank")].buildComplete = true;  // upgrading
    EXPECT_EQ(Global::AvailableAmountResources(), 2000);
    EXPECT_EQ(Global::AvailableDollarsMaxValue(), 5000);
    EXPECT_EQ(Global::AvailableWaterAmountResources(), 0);
    // Built capacity comes on top of the default: 10000 + 2000 - 10000 stored = 2000 for wood, and
    // 20000 + 5000 - 0 = 25000 for dollars.
    SetStored(wood, 10000);
    EXPECT_EQ(Global::FreeSpaceInStorage(wood), 2000);
    EXPECT_EQ(Global::FreeSpaceInStorage(dollars), 25000);
}

// Items of one storage share its free space: wood and stone together hold 5000 of 10000, so both,
// and the axe, have 5000 left. The bank counts dollars alone, 20000 - 21000 = -1000, leaving out
// the 7 gold. Coins and a null item give 0.
TEST_F(LedgerTest, FreeSpaceByStorage) {
    SetStored(wood, 4000);
    SetStored(stone, 1000);
    SetStored(water, 4999);
    SetStored(dollars, 21000);
    SetStored(gold, 7);
    SetShop(wood, 500);                   // the shop stock fills no storage
    Global::instruments[0].amount = 300;  // nor do tools

    struct Case {
        const ScriptableItem* item;
        int64_t free;
    };
    for (Case c : {Case{wood, 5000}, Case{stone, 5000}, Case{axe, 5000}, Case{water, 1}, Case{gold, -1000},
                   Case{dollars, -1000}, Case{coins, 0}, Case{nullptr, 0}}) {
        EXPECT_EQ(Global::FreeSpaceInStorage(c.item), c.free) << (c.item ? c.item->name : "no item");
    }
    EXPECT_EQ(Global::TotalResources(), 5000);
    EXPECT_EQ(Global::TotalWaterResources(), 4999);
}

// These names go into the notices, and water gives "Water Storage" although its building is called
// Water Tower.
TEST_F(LedgerTest, StorageNames) {
    struct Case {
        const ScriptableItem* item;
        const char* name;
    };
    for (Case c : {Case{wood, "Warehouse"}, Case{axe, "Warehouse"}, Case{dollars, "Bank"},
                   Case{water, "Water Storage"}, Case{coins, ""}, Case{nullptr, ""}}) {
        EXPECT_EQ(Global::GetStorageTypeForItem(c.item), c.name);
    }
}

// What fits is added and the rest is lost: 9900 + 300 gives 10000. A notice needs both a loss and
// the info panel switched on, so an exact fit of 9900 + 100 raises none. A stock already above
// capacity, such as 12000, is neither increased nor cut back.
TEST_F(LedgerTest, AddResourceFillsUpToTheFreeSpace) {
    struct Case {
        int64_t stored, add;
        bool infoPanel;
        int64_t after;
        size_t notices;
    };
    for (Case c :
         {Case{9900, 300, true, 10000, 1}, Case{9900, 300, false, 10000, 0}, Case{9900, 100, true, 10000, 0},
          Case{0, 300, true, 300, 0}, Case{10000, 5, true, 10000, 1}, Case{12000, 5, true, 12000, 1},
          Case{12000, 5, false, 12000, 0}}) {
        Global::notifications.clear();
        Global::showInfoPanel = c.infoPanel;
        SetStored(wood, c.stored);
        Global::AddResource({wood, c.add});
        EXPECT_EQ(Stored(wood), c.after) << c.stored << " + " << c.add;
        EXPECT_EQ(FullNotices("Warehouse"), c.notices) << c.stored << " + " << c.add;
    }
}

TEST_F(LedgerTest, FullStorageNoticeStandsOnceInTheList) {
    SetStored(dollars, Global::dollarsMaxDefault);
    Global::AddResource({dollars, 10});
    Global::AddResource({dollars, 10});
    EXPECT_EQ(FullNotices("Bank"), 1u);
    EXPECT_EQ(Stored(dollars), Global::dollarsMaxDefault);
    Global::notifications.clear();  // seen and dismissed: the next one is raised again
    Global::AddResource({dollars, 10});
    EXPECT_EQ(FullNotices("Bank"), 1u);
}

class LedgerQuestCheckTest : public StateTest {};

// The quest's notice serves as the sign that a check has run. The lambda also clears the list, or
// one check would be seen again in the next step. Coins do not trigger a check even though they
// are credited.
TEST_F(LedgerQuestCheckTest, QuestsAreCheckedOnlyAfterSomethingIsAdded) {
    ContentFixture content;
    auto& wood = content.Resource("Wood");
    auto& axe = content.Tool("Axe");
    content.Coins();
    content.Quest("Hoarder", QuestType::achievement);  // no criteria: met at every check
    content.Install();
    Notifications met{nullptr, "Quest Hoarder is Completed", NotificationsType::quest};
    auto checked = [&] {
        bool found = std::find(Global::notifications.begin(), Global::notifications.end(), met) !=
                     Global::notifications.end();
        Global::notifications.clear();
        return found;
    };
    // Entry 0 is the wood and entry 1 the coins, in the order they were created.
    Global::resources[0].amount = Global::itemsAmountMax;
    Global::AddResource({&wood, 1});
    EXPECT_FALSE(checked()) << "full warehouse";
    Global::AddInstrumentToGlobalList({&axe, 1});
    EXPECT_FALSE(checked()) << "full warehouse, tool";
    Global::AddResource({Global::resources[1].item, 5});
    EXPECT_FALSE(checked()) << "coins";
    Global::resources[0].amount = 0;
    Global::AddResource({&wood, 1});
    EXPECT_TRUE(checked()) << "added";
    Global::AddInstrumentToGlobalList({&axe, 1});
    EXPECT_TRUE(checked()) << "tool added";
}

TEST_F(LedgerTest, ResourcesWithoutStorageAreCreditedAsCoins) {
    auto before = Global::notifications.size();
    // This sum is beyond 32 bits and far beyond the storage capacities, so it needs 64-bit amounts
    // and no limit on the way.
    Global::AddResource({coins, 1'000'000'000'000});
    Global::AddResource({coins, 5});
    EXPECT_EQ(Global::GetCoinsAmount(), 1'000'000'000'005);
    EXPECT_EQ(Global::notifications.size(), before);
}

// A stock one above its capacity leaves a free space of -1, which once read as "no storage".
TEST_F(LedgerTest, AStorageOneOverItsCapacityTakesNothingAndPaysNoCoins) {
    struct Case {
        const ScriptableResource* item;
        int64_t stored;
        const char* storage;
    };
    for (Case c : {Case{dollars, Global::dollarsMaxDefault + 1, "Bank"},
                   Case{wood, Global::itemsAmountMax + 1, "Warehouse"},
                   Case{water, Global::waterAmountMax + 1, "Water Storage"}}) {
        SCOPED_TRACE(c.item->name);
        Global::notifications.clear();
        // Starting from 10 coins makes a wrong payout visible: 150 units credited as coins would
        // read 160.
        SetStored(coins, 10);
        SetStored(c.item, c.stored);
        ASSERT_EQ(Global::FreeSpaceInStorage(c.item), -1);
        Global::AddResource({c.item, 150});
        EXPECT_EQ(Stored(c.item), c.stored);
        EXPECT_EQ(Global::GetCoinsAmount(), 10);
        EXPECT_EQ(FullNotices(c.storage), 1u);
        SetStored(c.item, 0);
    }
}

// Free space limits how many tools are taken in: 10000 - 9990 = 10 of the 50 axes. They do not use
// up that space, so the warehouse has to be filled with wood before a further axe is refused.
TEST_F(LedgerTest, ToolsAreLimitedByTheWarehouseButDoNotFillIt) {
    SetStored(wood, 9990);
    Global::AddInstrumentToGlobalList({axe, 50});
    EXPECT_EQ(Global::instruments[0].amount, 10);
    EXPECT_EQ(FullNotices("Warehouse"), 1u);
    EXPECT_EQ(Global::TotalResources(), 9990);
    EXPECT_EQ(Global::GetItemAmount(axe), 10);

    SetStored(wood, 10000);
    Global::AddInstrumentToGlobalList({axe, 1});
    EXPECT_EQ(Global::instruments[0].amount, 10);
}

// The increment is limited to the capacity, and what is already stored is not counted: 19000 +
// 5000 passes 20000, while 50000 is cut to 20000. A negative amount adds nothing. Unlike
// AddResource, this raises no notice.
TEST_F(LedgerTest, IncreaseDollarsLimitsTheIncrementNotTheStock) {
    struct Case {
        int64_t stored, add, after;
    };
    for (Case c :
         {Case{19000, 5000, 24000}, Case{0, 50000, 20000}, Case{100, -40, 100}, Case{0, 20000, 20000}}) {
        SetStored(dollars, c.stored);
        Global::IncreaseDollars(c.add);
        EXPECT_EQ(Global::GetDollarsAmount(), c.after) << c.stored << " + " << c.add;
    }
    EXPECT_TRUE(Global::notifications.empty());
}

TEST_F(LedgerTest, CurrenciesMoveWithoutLimitOrFloor) {
    Global::IncreaseCoins(30);
    Global::DecreaseCoins(50);
    EXPECT_EQ(Global::GetCoinsAmount(), -20);
    Global::DecreaseDollars(5);
    EXPECT_EQ(Global::GetDollarsAmount(), -5);
}

// The second Install replaces the content that SetUp put in place, so there is no currency entry
// left to find.
TEST_F(LedgerTest, ContentWithoutCurrenciesReadsZeroAndIgnoresChanges) {
    ContentFixture bare;
    bare.Resource("Wood");
    bare.Install();
    Global::IncreaseCoins(10);
    Global::IncreaseDollars(10);
    EXPECT_EQ(Global::GetCoinsAmount(), 0);
    EXPECT_EQ(Global::GetDollarsAmount(), 0);
}

// A shop stock that covers the cost is enough by itself, even when equal. Otherwise the remainder
// must be below the stored amount: with 30 in the shop and a cost of 50, 20 stored is refused and
// 21 accepted. Both stocks are compared afterwards because asking must not spend.
TEST_F(LedgerTest, AffordabilityCountsTheShopFirstAndNeedsMoreThanAnEqualStock) {
    struct Case {
        int64_t stored, shop, cost;
        bool enough;
    };
    for (Case c :
         {Case{50, 0, 50, false}, Case{50, 0, 49, true}, Case{100, 30, 50, true}, Case{20, 30, 50, false},
          Case{21, 30, 50, true}, Case{0, 30, 30, true}, Case{0, 0, 0, true}, Case{0, 0, 1, false}}) {
        SetStored(wood, c.stored);
        SetShop(wood, c.shop);
        EXPECT_EQ(Global::EnoughResource({wood, c.cost}), c.enough)
            << c.stored << " stored, " << c.shop << " shop, cost " << c.cost;
        EXPECT_EQ(Stored(wood), c.stored);
        EXPECT_EQ(Shop(wood), c.shop);
    }
}

TEST_F(LedgerTest, EnoughResourcesNeedsEveryIngredient) {
    SetStored(wood, 100);
    SetStored(stone, 10);
    EXPECT_TRUE(Global::EnoughResources({}));
    EXPECT_TRUE(Global::EnoughResources({{wood, 50}, {stone, 9}}));
    EXPECT_FALSE(Global::EnoughResources({{wood, 50}, {stone, 10}}));
}

// The shop pays first and the store covers the rest: a cost of 50 with 30 in the shop and 100
// stored leaves 0 and 80. Nothing stops the stock at zero, as 10 - 50 = -40 shows, so a caller has
// to check affordability beforehand.
TEST_F(LedgerTest, DecreaseItemsSpendsTheShopStockFirst) {
    struct Case {
        int64_t stored, shop, cost, storedAfter, shopAfter;
    };
    for (Case c : {Case{100, 30, 50, 80, 0}, Case{100, 80, 50, 100, 30}, Case{100, 0, 50, 50, 0},
                   Case{10, 0, 50, -40, 0}}) {
        SetStored(wood, c.stored);
        SetShop(wood, c.shop);
        Global::DecreaseItems({{wood, c.cost}});
        EXPECT_EQ(Stored(wood), c.storedAfter) << c.stored << "/" << c.shop << " pay " << c.cost;
        EXPECT_EQ(Shop(wood), c.shopAfter) << c.stored << "/" << c.shop << " pay " << c.cost;
    }
}

// The addition passes the warehouse's 10000 without a cut or a notice; the item amount is then
// 9000 + 50000 = 59000.
TEST_F(LedgerTest, ShopStockIsUnlimitedAndCountsInTheItemAmountOnly) {
    SetStored(wood, 9000);
    Global::AddResourcesShop({wood, 50000});
    EXPECT_EQ(Shop(wood), 50000);
    EXPECT_EQ(Global::GetItemAmount(wood), 59000);
    EXPECT_EQ(Global::TotalResources(), 9000);
    EXPECT_EQ(Global::GetItemAmount(nullptr), 0);
    EXPECT_TRUE(Global::notifications.empty());
}

class LedgerCampTest : public StateTest {};

// One ground is enough to be listed: income for Meat, mining for Ore, a recipe for Bars, shop
// stock for Silk. Gem waits for its research, and Nothing meets no ground. The result follows the
// order in which the resources were created, so Gem later slips in before Silk.
TEST_F(LedgerCampTest, ListsIncomeBankMinedCraftableAndShopResources) {
    ContentFixture content;
    auto& hunted = content.Resource("Meat");
    hunted.increaseAmount = 3;
    content.Dollars();
    auto& ore = content.Resource("Ore");
    auto& bars = content.Resource("Bars");
    auto& gem = content.Resource("Gem");
    auto& bought = content.Resource("Silk");
    content.Resource("Nothing");
    auto& smelting = content.Research("Smelting");
    auto& smelt = content.Recipe("Smelt");
    smelt.resultItem = &bars;
    auto& cut = content.Recipe("Cut");
    cut.resultItem = &gem;
    cut.researches = {{0, &smelting, 1}};  // locked until researched
    auto& mine = content.Building("Mine");
    mine.minedResources = {{&ore, 100, 1}};
    mine.craft = {&smelt, &cut};
    auto& unbuilt = content.Building("Unbuilt Mine");
    unbuilt.minedResources = {{&bought, 100, 1}};
    content.Install();
    Global::buildings[0].level = 1;
    Global::resourcesShop[Global::FindResourceIndexInGlobalListShop("Silk")].amount = 1;

    auto names = [] {
        std::vector<std::string> result;
        for (const Resource& r : Global::AvailebleResourcesForCamp()) result.push_back(r.name);
        return result;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"Meat", "Dollars", "Ore", "Bars", "Silk"}));
    Global::researches[0].level = 1;
    EXPECT_EQ(names(), (std::vector<std::string>{"Meat", "Dollars", "Ore", "Bars", "Gem", "Silk"}));
}
