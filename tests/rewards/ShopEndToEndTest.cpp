// A new player spends the start coins in the real, headless game, buys a coin pack from the
// desktop test store, and finds the coins again on the next start.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/GameRun.h"
#include "tests/support/TempDir.h"

namespace {

// The script follows one balance. The wood offer and the buy-more button use up the 10 start
// coins, so buy-more is disabled and the inhabitants offer raises the error panel. Cancelling in
// the store leaves 0, and confirming the same pack brings 50.
TEST(ShopEndToEnd, StartCoinsBuyWoodAndAConfirmedPackCreditsCoinsThatAreSaved) {
    // Both runs share this directory, so the second starts from what the first saved.
    TempDir temp;
    // The steps depend on their order: the opening panels are closed before the menu and the shop
    // are used.
    const RunResult run = RunGame(temp,
                                  "wait 3\n"
                                  "click UIGameHelper/panelBetaEng/buttonClose\n"
                                  "wait 0.5\n"
                                  "click UIGameHelper/panelChapterEng/buttonContinue\n"
                                  "wait 0.5\n"
                                  "wait 4\n"
                                  "click UIQuests/buttonOk\n"
                                  "click UIMenu/buttonShop\n"
                                  "wait 1\n"
                                  "expect UIMenu/textCoinsValue text 10\n"
                                  "click UIShop/resourcesItems/0/button\n"
                                  "expect UIShop/textWhatBuying text Wood\n"
                                  "click UIShop/buttonBuyMore\n"
                                  "frames 1\n"
                                  "expect UIShop/buttonBuyMore interactable false\n"
                                  "click UIShop/buttonCloseWhatBuying\n"
                                  "click UIShop/inhabitants/0/button\n"
                                  "expect UIShop/panelError shown true\n"
                                  "click UIShop/buttonCloseError\n"
                                  "click UIShop/coinPacks/0/button\n"
                                  "wait 0.5\n"
                                  "click DesktopStoreOverlay/buttonCancel\n"
                                  "wait 0.5\n"
                                  "expect UIMenu/textCoinsValue text 0\n"
                                  "click UIShop/coinPacks/0/button\n"
                                  "wait 0.5\n"
                                  "click DesktopStoreOverlay/buttonConfirm\n"
                                  "wait 2\n"  // the bought coins fly to the counter, which counts up
                                  "expect UIMenu/textCoinsValue text 50\n");
    // The expectations sit inside the script, so the exit code carries their result, and the
    // output is printed to help find the step that failed. Stopping here avoids a second run on an
    // incomplete save.
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // A balance of 50 instead of the starting 10 shows that the purchase was loaded from the save.
    const RunResult again = RunGame(temp,
                                    "wait 3\n"
                                    "expect UIMenu/textCoinsValue text 50\n");
    ASSERT_EQ(again.exitCode, 0) << again.output;
}

}  // namespace
