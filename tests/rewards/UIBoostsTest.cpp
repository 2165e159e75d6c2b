/*
 * Drives the boosts screen through its widget paths and checks both the labels and the global
 * state behind them. The setup fills in the boosts, builds the game scene and opens the screen
 * from the menu. From there a click can buy, use or earn a boost: Global::boosts counts those
 * held, and Global::boostsActive holds the seconds left of those running. Tests that write
 * straight into Global run a Frame before they read the widgets, so that the screen can catch up.
 */
#include "rewards/UIBoosts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "economy/Ledger.h"
#include "platform/engine/AudioPlayer.h"
#include "platform/engine/Engine.h"
#include "platform/services/DesktopVideoService.h"
#include "rewards/GameADS.h"
#include "session/PlayerHooksInstaller.h"
#include "state/Global.h"
#include "state/InterfaceFlags.h"
#include "state/StoreOpening.h"
#include "tests/support/ActiveScenePaths.h"
#include "tests/support/ContentFixture.h"
#include "ui/UIAudio.h"
#include "ui/UIMenu.h"

namespace {

// The boosts screen opened from the menu, with the desktop video stand-in.
class UIBoostsTest : public StateTest, protected ActiveScenePaths {
public:
    ContentFixture content;
    ScriptableResource& coins = content.Coins();
    ScriptableBoost& breakfast = content.Boost("Hearty Breakfast");
    ScriptableBoost& horseshoe = content.Boost("Lucky Horseshoe");
    ScriptableBoost& watch = content.Boost("Pocket Watch");

    void SetUp() override {
        StateTest::SetUp();
        Global::CloseStore();
        breakfast.information = "Half as much again.";
        breakfast.nameEng = "Hearty Breakfast";
        breakfast.nameRus = "Сытный завтрак";
        breakfast.shopPrice = 10;
        breakfast.amount = 0.5f;
        breakfast.addSeconds = 600;
        breakfast.watchAd = true;
        horseshoe.shopPrice = 20;
        horseshoe.amount = 1;
        horseshoe.addSeconds = 900;
        watch.increaseIdleAwayTime = true;
        watch.addSeconds = 7200;
        content.Install();
        InterfaceFlags::showBoosts = false;
        InstallAdvertisingService(std::make_unique<DesktopVideoService>());
        Engine::Reset();
        Scene& scene = Engine::NewScene("Game");
        scene.Add<UIAudio>(effects);
        UIMenu& menu = scene.Add<UIMenu>(scene.canvas().root());
        ui = &scene.Add<UIBoosts>(menu);
        ui->boosts = {&breakfast, &horseshoe, &watch};
        // A watched video needs this and the hooks installer together: GameADS reports the
        // finished video, and the installed hook adds the boost.
        scene.Add<GameADS>();
        scene.Add<PlayerHooksInstaller>();  // as the game scene does
        Frame();
        Click("UIMenu/buttonBoosts");
    }
    void TearDown() override {
        Engine::Reset();
        InterfaceFlags::showBoosts = false;
        InterfaceFlags::showShop = false;
        Global::CloseStore();
        StateTest::TearDown();
    }

    void RunSeconds(float seconds) {
        // Rounds up to whole quarter-second frames, so 1200 s makes 4800 of them; 0.25 is exact in
        // binary and adds up without drift.
        for (int i = 0; i < static_cast<int>(std::ceil(seconds * 4)); ++i) Frame(0.25f);
    }
    void SetCoins(int64_t amount) {
        // Empties the balance first, so the result is amount whatever was held before.
        Global::DecreaseCoins(Global::GetCoinsAmount());
        Global::IncreaseCoins(amount);
    }

    SilentAudioPlayer effects;
    UIBoosts* ui = nullptr;
};

TEST_F(UIBoostsTest, EachSlotShowsItsBoostAndTheButtonsItsStockAllows) {
    ASSERT_EQ(At("UIBoosts/content")->childCount(), 3u);
    EXPECT_EQ(TextAt("UIBoosts/content/0/textName"), "Hearty Breakfast");
    EXPECT_EQ(TextAt("UIBoosts/content/0/textInfo"), "Half as much again. 10m");

    // A held boost goes before a purchase: with 3 held the first button reads [3] without the coin
    // mark even though buy is true, while with none held it shows the price of 10. The second
    // button follows watchAd in these rows, whatever the stock.
    struct Case {
        const char* what;
        bool buy;
        bool watchAd;
        int32_t held;
        bool firstShown;
        std::string firstLabel;
        bool coinMark;
        bool secondShown;
    } cases[] = {
        {"for sale", true, false, 0, true, "10", true, false},
        {"for sale or a video", true, true, 0, true, "10", true, true},
        {"neither for sale nor a video", false, false, 0, false, "", false, false},
        {"held", true, true, 3, true, "[3]", false, true},
        {"held, not for sale", false, false, 1, true, "[1]", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        breakfast.buy = c.buy;
        breakfast.watchAd = c.watchAd;
        Global::boosts[breakfast.name] = c.held;
        Frame();
        EXPECT_EQ(Shown("UIBoosts/content/0/buttonFirst"), c.firstShown);
        if (c.firstShown) {
            EXPECT_EQ(TextAt("UIBoosts/content/0/buttonFirst"), c.firstLabel);
        }
        EXPECT_EQ(Shown("UIBoosts/content/0/buttonFirst/imageCoins"), c.coinMark);
        EXPECT_EQ(Shown("UIBoosts/content/0/buttonSecond"), c.secondShown);
    }
}

TEST_F(UIBoostsTest, BuyingWithTooFewCoinsShowsTheShopMessageAndChangesNothing) {
    // Lies between the two prices: too little for the horseshoe at 20, enough for the breakfast at
    // 10, which leaves 5.
    SetCoins(15);
    Click("UIBoosts/content/1/buttonFirst");
    EXPECT_TRUE(Shown("UIBoosts/panelShop"));
    EXPECT_EQ(Global::GetCoinsAmount(), 15);
    EXPECT_EQ(Global::boosts[horseshoe.name], 0);

    Click("UIBoosts/buttonCloseShop");
    EXPECT_FALSE(Shown("UIBoosts/panelShop"));
    Click("UIBoosts/content/0/buttonFirst");
    EXPECT_EQ(Global::GetCoinsAmount(), 5);
    EXPECT_EQ(TextAt("UIBoosts/content/0/buttonFirst"), "[1]");
    EXPECT_FALSE(Shown("UIBoosts/panelShop"));
}

TEST_F(UIBoostsTest, TheShopMessageLeadsToTheShop) {
    // No coins are set here, so the test relies on a starting balance below the horseshoe's price
    // of 20.
    Click("UIBoosts/content/1/buttonFirst");
    Click("UIBoosts/buttonOpenShop");
    EXPECT_FALSE(Shown("UIBoosts/panelShop"));
    EXPECT_TRUE(InterfaceFlags::showShop);
    EXPECT_FALSE(InterfaceFlags::showBoosts);
}

TEST_F(UIBoostsTest, AUsedBoostRunsInTheTopLabelAndCountsDownWithTheScreenClosed) {
    EXPECT_EQ(TextAt("UIBoosts/textBoostInTop"), "");
    Global::boosts[breakfast.name] = 2;
    Frame();  // the button turns from buying to using
    Click("UIBoosts/content/0/buttonFirst");
    EXPECT_EQ(TextAt("UIBoosts/textBoostInTop"), "Boosts : Hearty Breakfast 600sec \n");
    EXPECT_FLOAT_EQ(Global::amountBoost, 1.5f);
    // A second use lengthens the running entry, 600 + 600 = 1200 seconds, and adds no second one.
    // The factor above is 1 plus the amount of 0.5.
    Click("UIBoosts/content/0/buttonFirst");
    EXPECT_EQ(TextAt("UIBoosts/textBoostInTop"), "Boosts : Hearty Breakfast 1200sec \n");

    Click("UIMenu/buttonTown");
    ASSERT_FALSE(InterfaceFlags::showBoosts);
    RunSeconds(1200);
    EXPECT_EQ(TextAt("UIBoosts/textBoostInTop"), "");
    EXPECT_FLOAT_EQ(Global::amountBoost, 1.5f) << "the frame it ran out still counts";
    // The label is already empty, but amountBoost falls back to 1 only on this further frame.
    Frame();
    EXPECT_FLOAT_EQ(Global::amountBoost, 1);
}

TEST_F(UIBoostsTest, TheTopLabelRoundsHalvesToEvenAndKeepsBoostsOutsideTheList) {
    struct Case {
        float seconds;
        const char* shown;
    } cases[] = {{2.5f, "2"}, {3.5f, "4"}, {3.4f, "3"}, {0.5f, "0"}};
    // 2.5 and 3.5 are both halves and go to the even neighbours 2 and 4, where rounding halves up
    // would give 3 for the first. Lantern matches no listed boost and appears under its own key,
    // while the breakfast entry with 0 seconds is left out.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        Global::boostsActive = {{"Lantern", c.seconds}, {breakfast.name, 0}};
        Frame();
        EXPECT_EQ(TextAt("UIBoosts/textBoostInTop"), std::string("Boosts : Lantern ") + c.shown + "sec \n");
    }
}

TEST_F(UIBoostsTest, NamesFollowTheContentLanguage) {
    Global::language = Languages::Rus;
    // The entry is keyed by name even in Russian; the label looks up nameRus through it and also
    // changes its wording and layout.
    Global::boostsActive = {{breakfast.name, 10}};
    Frame();
    EXPECT_EQ(TextAt("UIBoosts/content/0/textName"), "Сытный завтрак");
    EXPECT_EQ(TextAt("UIBoosts/textBoostInTop"), "Бонусы: Сытный завтрак — 10 сек\n");
}

TEST_F(UIBoostsTest, AWatchedVideoGivesOneOfItsBoost) {
    EXPECT_FALSE(Interactable("UIBoosts/content/0/buttonSecond")) << "no video ready yet";
    // The extra 0.2 s carries the run past the warm-up, and the half second further down carries
    // it past the end of the video, when the boost is paid.
    RunSeconds(DesktopVideoService::warmUpSeconds + 0.2f);
    Click("UIBoosts/content/0/buttonSecond");
    RunSeconds(DesktopVideoService::videoSeconds + 0.5f);
    EXPECT_EQ(Global::boosts[breakfast.name], 1);
    EXPECT_EQ(TextAt("UIBoosts/content/0/buttonFirst"), "[1]");
}

}  // namespace
