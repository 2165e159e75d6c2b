// A returning player whose town has a bank taps it on the map, opens the trade screen from its
// Sell button and sells half of the stone, in the real, headless game.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/sdl/PictureSummary.h"
#include "state/ContentCatalogue.h"
#include "state/Global.h"
#include "state/SaveStore.h"
#include "state/StoreOpening.h"
#include "state/content/ContentLoader.h"
#include "tests/support/ContentFixture.h"
#include "tests/support/GameRun.h"
#include "tests/support/TempDir.h"

namespace {

// Prepares a save in this process, which the game run then loads as a returning player's town.
class TradeEndToEnd : public StateTest {
protected:
    // The save of a town with the bank and the first two story buildings built, 137 stone and
    // 1 200 dollars, written by the game's own save code.
    void SaveTownWithABank(const TempDir& temp) {
        // Uses the game's real assets, so the building and resource names below must match that
        // content. The lists are created from it after the reset, and only then can levels and
        // amounts be set on their records.
        InstallContent(LoadContent(std::string(DUSTMERE_SOURCE_DIR) + "/assets").content);
        Global::Reset();
        Global::CreateNullLists();
        for (Buildings& record : Global::buildings)
            if (record.name == "Bank" || record.name == "Cleaning the territory" ||
                record.name == "Log Cabin")
                record.level = 1;
        for (Resource& record : Global::resources) {
            if (record.name == "Stone") record.amount = 137;
            if (record.name == "Dollars") record.amount = 1200;
        }
        // The directory is made before the store is opened in it. It lies inside the temporary
        // directory that is later handed to RunGame.
        std::filesystem::create_directories(temp.File("data"));
        ASSERT_TRUE(Global::OpenStore(temp.File("data")).opened);
        ASSERT_TRUE(Global::SaveAllData());
        // Closed before the game starts, so that the game can open the same files itself.
        Global::CloseStore();
    }
};

// Half of 137 stone is 68.5, which rounds down to 68 units for sale and leaves 69 in stock. The
// buy button is expected to be disabled when the screen opens, before a row has been chosen.
// Closing the trade screen must lead back to the bank's own panel.
TEST_F(TradeEndToEnd, SellingHalfTheStoneFromTheBank) {
    TempDir temp;
    SaveTownWithABank(temp);
    // The rewards are collected and the quest window is closed before the map is touched. The drag
    // moves 400 pixels to the left, and the tap position holds only for the view after that drag,
    // so a change to the drag, the starting view or the bank's place needs new coordinates.
    const RunResult run = RunGame(temp,
                                  "wait 3\n"
                                  "click UIGameHelper/panelBetaEng/buttonClose\n"
                                  "wait 3.5\n"
                                  "click UIQuests/buttonGetReward\n"
                                  "wait 1\n"
                                  "click UIQuests/buttonGetReward\n"
                                  "wait 2\n"
                                  "click UIQuests/buttonOk\n"
                                  "wait 1\n"
                                  // The bank stands right of the view at first.
                                  "drag 500 700 100 700\n"
                                  "wait 1\n"
                                  "tap 344 702\n"
                                  "wait 0.5\n"
                                  "expect UIBuild/textBuildingManageName text Bank\n"
                                  "click UIBuild/buttonSell\n"
                                  "wait 0.5\n"
                                  "expect UIResourceTrade/panel shown true\n"
                                  "expect UIResourceTrade/buttonBuy interactable false\n"
                                  "expect UIResourceTrade/content/1/textName text Stone\n"
                                  "expect UIResourceTrade/content/1/textPrice text \"sell 1 $ · buy 4 $\"\n"
                                  "click UIResourceTrade/content/1/button\n"
                                  "slide UIResourceTrade/sliderSellValue 0.5\n"
                                  "wait 0.3\n"
                                  "expect UIResourceTrade/textAmountValue text 68\n"
                                  "click UIResourceTrade/buttonSell\n"
                                  "wait 0.3\n"
                                  "expect UIResourceTrade/content/1/textValue text \"69 in stock\"\n"
                                  "screenshot shots/trade.png\n"
                                  "click UIResourceTrade/buttonClose\n"
                                  "wait 0.3\n"
                                  "expect UIBuild/panelBuildingManage shown true\n");
    // Checked before the picture, since a script that stopped early may not have taken it.
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const PictureSummary picture = SummarisePicture(temp.File("shots/trade.png"));
    ASSERT_TRUE(picture.loaded);
    EXPECT_GT(picture.colours, 20);
}

}  // namespace
