// Selling goods for dollars: the trade list, the slider's share of a stock and the bank's limit.
#include "economy/Trade.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/Ledger.h"
#include "state/Global.h"
#include "tests/support/ContentFixture.h"

namespace {

// A tradable ore and a tradable pick, an untradable clay and rope, and a bank that raises the
// bank's capacity well above the base one.
class TradeTest : public StateTest {
protected:
    ContentFixture content;
    ScriptableResource& dollars = content.Dollars();
    ScriptableResource& ore = content.Resource("Ore");
    ScriptableResource& clay = content.Resource("Clay");
    ScriptableInstrument& rope = content.Tool("Rope");
    ScriptableInstrument& pick = content.Tool("Pick");
    ScriptableBuilding& bank = content.Building("Bank");

    void SetUp() override {
        StateTest::SetUp();
        ore.tradable = true;
        ore.sellPrice = 5;
        pick.tradable = true;
        pick.sellPrice = 40;
        bank.dollarsStorage = {100000, 1};
        content.Install();
        Global::buildings[static_cast<size_t>(Global::FindBuildingIndexInGlobalList("Bank"))].level = 1;
    }

    int64_t& Stored(const std::string& name) {
        const int resource = Global::FindResourceIndexInGlobalList(name);
        if (resource >= 0) return Global::resources[static_cast<size_t>(resource)].amount;
        return Global::instruments[static_cast<size_t>(Global::FindInstrumentIndexInGlobalList(name))].amount;
    }
};

TEST(TradeUnits, FractionOfTheStockRoundsDown) {
    struct Case {
        float fraction;
        int64_t stock;
        int64_t units;
    };
    for (const Case& c : {Case{0.5f, 7, 3}, Case{1, 7, 7}, Case{0, 7, 0}, Case{0.25f, 10, 2}, Case{1, 0, 0},
                          Case{0.5f, 3000000000, 1500000000}})
        EXPECT_EQ(Trade::UnitsForFraction(c.fraction, c.stock), c.units) << c.fraction << " of " << c.stock;
}

// Goods are sold at a counter: a built building with one, not one still at level 0 and not a
// building without one.
class TradeCounter : public StateTest {};

TEST_F(TradeCounter, OpensWithABuiltBuildingThatHasACounter) {
    ContentFixture content;
    content.Building("Trading Post").managedSellBuyResources = true;
    content.Building("Sawmill");
    content.Install();
    Global::buildings[1].level = 3;
    EXPECT_FALSE(Trade::CounterOpen());
    Global::buildings[0].level = 1;
    EXPECT_TRUE(Trade::CounterOpen());
}

TEST_F(TradeTest, ListsTradableResourcesThenTradableToolsWithTheirStock) {
    Stored("Ore") = 12;
    Stored("Pick") = 3;
    Global::resourcesShop[static_cast<size_t>(Global::FindResourceIndexInGlobalListShop("Ore"))].amount = 50;
    const std::vector<ScriptableItemAndAmount> list = Global::GetListItemsForTrade();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].item, &ore);
    EXPECT_EQ(list[0].amount, 12);  // the shop stock is not for sale
    EXPECT_EQ(list[1].item, &pick);
    EXPECT_EQ(list[1].amount, 3);
}

TEST_F(TradeTest, SaleIsLimitedByTheBaseBankCapacityAlone) {
    struct Case {
        const char* what;
        int64_t stock;
        bool sold;
    };
    // 19 500 held, a base capacity of 20 000 (the bank building raises the full one to 120 000).
    for (const Case& c : {Case{"proceeds of 600 pass the base capacity", 120, false},
                          Case{"proceeds of 500 reach it exactly", 100, true}}) {
        SCOPED_TRACE(c.what);
        Stored("Dollars") = 19500;
        Stored("Ore") = c.stock;
        EXPECT_EQ(Trade::Sell(ore, 1), c.sold);
        EXPECT_EQ(Stored("Ore"), c.sold ? 0 : c.stock);
        EXPECT_EQ(Stored("Dollars"), c.sold ? 20000 : 19500);
    }
}

TEST_F(TradeTest, SellsTheSliderShareOfTheCurrentStock) {
    Stored("Ore") = 7;
    EXPECT_TRUE(Trade::Sell(ore, 0.5f));
    EXPECT_EQ(Stored("Ore"), 4);
    EXPECT_EQ(Global::GetDollarsAmount(), 15);
}

TEST_F(TradeTest, SellsToolsFromTheToolStock) {
    Stored("Pick") = 10;
    EXPECT_TRUE(Trade::Sell(pick, 0.5f));
    EXPECT_EQ(Stored("Pick"), 5);
    EXPECT_EQ(Global::GetDollarsAmount(), 200);
}

// Proceeds past the 32-bit range must be refused, not wrapped into a negative sum that would
// take the goods and pay nothing.
TEST_F(TradeTest, HugeProceedsAreRefusedNotWrapped) {
    ore.sellPrice = 1000;
    Stored("Ore") = 3000000;
    EXPECT_FALSE(Trade::Sell(ore, 1));
    EXPECT_EQ(Stored("Ore"), 3000000);
    EXPECT_EQ(Global::GetDollarsAmount(), 0);
}

}  // namespace
