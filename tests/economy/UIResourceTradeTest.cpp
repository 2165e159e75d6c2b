// The trade screen, opened from the bank's manage panel and driven by widget path as a player
// presses it.
#include "economy/UIResourceTrade.h"

#include <gtest/gtest.h>

#include <string>

#include "buildings/UIBuild.h"
#include "platform/engine/AudioPlayer.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "state/Global.h"
#include "state/InterfaceFlags.h"
#include "tests/support/ActiveScenePaths.h"
#include "tests/support/ContentFixture.h"
#include "ui/UIAudio.h"
#include "ui/UIInfo.h"
#include "ui/UIMenu.h"

namespace {

// A built bank that trades; ore and a pick for sale, clay not.
class UIResourceTradeTest : public StateTest, public ActiveScenePaths {
protected:
    // Declared first because the references below are initialised from it, and members are built
    // in the order they are declared.
    ContentFixture content;
    ScriptableResource& dollars = content.Dollars();
    ScriptableResource& ore = content.Resource("Ore");
    ScriptableResource& clay = content.Resource("Clay");
    ScriptableInstrument& pick = content.Tool("Pick");
    ScriptableBuilding& bank = content.Building("Bank");
    SilentAudioPlayer effects;
    UIBuild* build = nullptr;
    UIResourceTrade* trade = nullptr;

    void SetUp() override {
        StateTest::SetUp();
        ore.nameEng = "Ore";
        ore.nameRus = "Руда";
        ore.tradable = true;
        ore.sellPrice = 5;
        ore.buyPrice = 8;
        pick.nameEng = "Pick";
        pick.tradable = true;
        pick.sellPrice = 40;
        pick.buyPrice = 1500;
        bank.managedSellBuyResources = true;
        // Install comes after the goods are described and before any lookup, because Stored and
        // the building index search the Global lists by name.
        content.Install();
        Global::buildings[static_cast<size_t>(Global::FindBuildingIndexInGlobalList("Bank"))].level = 1;
        Stored("Ore") = 7;
        Stored("Dollars") = 250;

        Engine::Reset();
        Scene& scene = Engine::NewScene("Game");
        scene.Add<UIInfo>(scene.canvas().root());
        scene.Add<UIAudio>(effects);
        UIMenu& menu = scene.Add<UIMenu>(scene.canvas().root());
        build = &scene.Add<UIBuild>(menu);
        build->buildings = {&bank};
        trade = &scene.Add<UIResourceTrade>(*build);
        // The first frame awakens and starts the components; only then is the canvas laid out and
        // the bank's manage panel opened.
        Frame();
        canvas().Layout(540, 960);
        build->OpenBuildingManager(bank);
        Frame();
    }
    void TearDown() override {
        // The engine goes first, while the audio player that UIAudio was given still exists. The
        // InterfaceFlags are static and would otherwise carry a selected building into the next
        // test.
        Engine::Reset();
        InterfaceFlags::selectedBuilding = nullptr;
        InterfaceFlags::showBuilding = false;
        InterfaceFlags::showBuildingInfo = false;
        StateTest::TearDown();
    }

    // Returns a reference into the live list, so tests both set a stock and read what a sale left.
    // The name must be one the list holds.
    int64_t& Stored(const std::string& name) {
        return Global::resources[static_cast<size_t>(Global::FindResourceIndexInGlobalList(name))].amount;
    }
    // A failed ASSERT here leaves only this helper, not the test that called it. The frame
    // afterwards lets the texts follow the new slider position before they are read.
    void Slide(float value) {
        const ActionResult result = canvas().Slide("UIResourceTrade/sliderSellValue", value);
        ASSERT_TRUE(result.ok) << result.error;
        Frame();
    }
    Color TileOf(int row) {
        return As<Image>(At("UIResourceTrade/content/" + std::to_string(row) + "/button/slotImage"))->color;
    }
};

bool SameColor(Color a, Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

TEST_F(UIResourceTradeTest, OpensFromEitherManageButtonWithNothingSelected) {
    for (const char* opener : {"UIBuild/buttonSell", "UIBuild/buttonBuy"}) {
        SCOPED_TRACE(opener);
        Click(opener);
        EXPECT_TRUE(Shown("UIResourceTrade/panel"));
        EXPECT_EQ(TextAt("UIResourceTrade/textNameValue"), "Choose a good to sell");
        EXPECT_EQ(TextAt("UIResourceTrade/textAmountValue"), "0");
        EXPECT_EQ(TextAt("UIResourceTrade/textDollarsValue"), "0 $");
        // The bank holds 20000 dollars at this level: 20000 - 250 = 19750, shown as 19.75K.
        EXPECT_EQ(TextAt("UIResourceTrade/textRoomValue"), "19.75K $") << "the base capacity less 250";
        EXPECT_FALSE(Interactable("UIResourceTrade/buttonSell"));
        // Buying is not offered: the button shows beside the prices, greyed out.
        EXPECT_TRUE(Shown("UIResourceTrade/buttonBuy"));
        EXPECT_FALSE(Interactable("UIResourceTrade/buttonBuy"));
        // Closing has to bring back the manage panel, because the second pass presses its other
        // button.
        Click("UIResourceTrade/buttonClose");
        EXPECT_FALSE(Shown("UIResourceTrade/panel"));
        EXPECT_TRUE(Shown("UIBuild/panelBuildingManage"));
    }
}

TEST_F(UIResourceTradeTest, RowsShowTradableGoodsWithStockAndPrices) {
    // Pick is the only tool of this fixture, so it is entry 0. The amount is large enough to be
    // shortened: 2500 reads 2.50K, as the price of 1500 reads 1.50K.
    Global::instruments[0].amount = 2500;
    Click("UIBuild/buttonSell");
    struct Row {
        const char* name;
        const char* stock;
        const char* prices;
    };
    const Row rows[] = {{"Ore", "7 in stock", "sell 5 $ · buy 8 $"}, {"Pick", "2.50K in stock", "sell 40 $ · buy 1.50K $"}};
    // Asserted, so that the loop below does not ask for a row that is not there.
    ASSERT_EQ(At("UIResourceTrade/content")->childCount(), 2u);  // clay is not for sale
    for (int i = 0; i < 2; ++i) {
        const std::string row = "UIResourceTrade/content/" + std::to_string(i);
        EXPECT_EQ(TextAt(row + "/textName"), rows[i].name);
        EXPECT_EQ(TextAt(row + "/textValue"), rows[i].stock);
        EXPECT_EQ(TextAt(row + "/textPrice"), rows[i].prices);
        EXPECT_FALSE(Shown(row + "/toggle"));
    }
}

TEST_F(UIResourceTradeTest, SelectingARowMarksItAndTheSliderChoosesTheShare) {
    Click("UIBuild/buttonSell");
    Click("UIResourceTrade/content/0/button");
    EXPECT_TRUE(SameColor(TileOf(0), trade->selectedColor));
    EXPECT_TRUE(SameColor(TileOf(1), trade->normalColor));
    EXPECT_EQ(TextAt("UIResourceTrade/textNameValue"), "Ore");
    EXPECT_EQ(TextAt("UIResourceTrade/textAmountValue"), "7");  // the whole stock at first
    // Half of 7 is 3.5, rounded down to 3 units, and 3 x 5 = 15 dollars.
    Slide(0.5f);
    EXPECT_EQ(TextAt("UIResourceTrade/textAmountValue"), "3");
    EXPECT_EQ(TextAt("UIResourceTrade/textDollarsValue"), "15 $");

    Click("UIResourceTrade/buttonSell");
    // 7 - 3 = 4 units stay, and 250 + 15 = 265 dollars are held.
    EXPECT_EQ(Stored("Ore"), 4);
    EXPECT_EQ(Stored("Dollars"), 265);
    EXPECT_EQ(TextAt("UIResourceTrade/content/0/textValue"), "4 in stock");
    // The figures follow what the sale left: half of 4.
    EXPECT_EQ(TextAt("UIResourceTrade/textAmountValue"), "2");
}

TEST_F(UIResourceTradeTest, FiguresKeepTheChosenStockButTheSaleTakesTheCurrentOne) {
    Stored("Ore") = 10;
    Click("UIBuild/buttonSell");
    Click("UIResourceTrade/content/0/button");
    Stored("Ore") = 4;  // carriers or crafting changed it meanwhile
    Slide(0.5f);
    // Still half of the 10 held when the row was selected, not of the 4 held now.
    EXPECT_EQ(TextAt("UIResourceTrade/textAmountValue"), "5");
    Click("UIResourceTrade/buttonSell");
    // The sale works out its share afresh: half of 4 is 2 units, so 2 remain and 2 x 5 = 10
    // dollars join the 250.
    EXPECT_EQ(Stored("Ore"), 2);
    EXPECT_EQ(Stored("Dollars"), 260);
}

TEST_F(UIResourceTradeTest, AnEmptyStockCannotBeSold) {
    Stored("Ore") = 0;
    Click("UIBuild/buttonSell");
    Click("UIResourceTrade/content/0/button");
    // A selected row is not enough: the whole of a stock of 0 is 0 units.
    EXPECT_FALSE(Interactable("UIResourceTrade/buttonSell"));
}

TEST_F(UIResourceTradeTest, ARefusedSaleSaysWhyAndKeepsTheGoods) {
    // Leaves room for 20000 - 19990 = 10 dollars, while the whole stock would bring 7 x 5 = 35.
    Stored("Dollars") = 19990;
    Click("UIBuild/buttonSell");
    Click("UIResourceTrade/content/0/button");
    EXPECT_EQ(TextAt("UIResourceTrade/textRoomValue"), "10 $");
    EXPECT_EQ(TextAt("UIResourceTrade/textDollarsValue"), "35 $");
    EXPECT_TRUE(SameColor(As<Text>(At("UIResourceTrade/textDollarsValue"))->color, Color{0.72f, 0.10f, 0.06f, 1}))
        << "more than the bank takes shows red before the press";
    Click("UIResourceTrade/buttonSell");
    // The sale is refused whole: 2 units for 10 dollars would have fitted, yet none are taken.
    EXPECT_EQ(Stored("Ore"), 7);
    EXPECT_EQ(Stored("Dollars"), 19990);
    EXPECT_TRUE(Shown("UIInfo/text"));
    EXPECT_EQ(TextAt("UIInfo/text"), "The Bank cannot take that many dollars");
}

TEST_F(UIResourceTradeTest, ClosesWithTheManagePanel) {
    Click("UIBuild/buttonSell");
    // Hidden directly, without touching the trade screen; one frame later its panel must have
    // closed by itself.
    build->manage->Hide();
    Frame();
    EXPECT_FALSE(At("UIResourceTrade/panel")->activeSelf());
}

}  // namespace
