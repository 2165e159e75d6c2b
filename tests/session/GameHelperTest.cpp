// The session component: first start, income, population, the gift offer and the rate prompt.
#include <gtest/gtest.h>

#include "economy/Ledger.h"
#include "platform/base/Random.h"
#include "platform/engine/Engine.h"
#include "platform/services/LinkOpener.h"
#include "session/UIGameHelper.h"
#include "state/Workforce.h"
#include "tests/support/ActiveScenePaths.h"
#include "tests/support/ContentFixture.h"
#include "ui/DialogQueue.h"
#include "ui/UIRateUs.h"

namespace {

// Stands in for the system's link opener: it notes the address and reports success, so the rate
// prompt can be clicked without anything being opened.
class RecordingLinks : public LinkOpener {
public:
    bool Open(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
    std::vector<std::string> opened;
};

// SetUp prepares content, scene data and the link recorder but builds no scene. A test first sets
// the Global values it needs and then calls StartScene(), because the first frame already acts on
// them.
class GameHelper : public StateTest, protected ActiveScenePaths {
protected:
    void SetUp() override {
        StateTest::SetUp();
        content.Coins();
        content.Dollars();
        wood = &content.Resource("Wood");
        meat = &content.Resource("Meat");
        meat->miningMethod = MiningMethod::hunters;
        water = &content.Resource("Water", StorageType::waterTower);
        water->miningMethod = MiningMethod::water;
        content.Install();
        UIGameHelper::sceneData = {};
        // The second entry is meant not to fit. It shows that a start grant is cut to the free
        // storage, where the first one goes in whole.
        UIGameHelper::sceneData.resourcesListOnStart = {{wood, 200}, {wood, 20000}};
        // Wood is the sole choice, so the gift's item is known although its amount is drawn.
        UIGameHelper::sceneData.adsReward = {wood};
        UIRateUs::sceneData = {};
        UIRateUs::sceneData.supportAddress = "help@example.org";
        UIRateUs::sceneData.packageIdentifier = "org.example.town";
        auto recorder = std::make_unique<RecordingLinks>();
        // Taken before the move, which leaves recorder empty. The installed opener is owned
        // elsewhere from then on; links just looks at it and must not be used after TearDown
        // replaces it.
        links = recorder.get();
        InstallLinkOpener(std::move(recorder));
        Engine::Reset();
    }
    void TearDown() override {
        Engine::Reset();
        InstallLinkOpener(nullptr);
        StateTest::TearDown();
    }

    // The scene as the game builds it; Start runs on the first frame.
    void StartScene() {
        Scene& scene = Engine::NewScene("Game");
        scene.Add<DialogQueue>();
        helper = &scene.Add<UIGameHelper>(scene.canvas().root());
        rateUs = &scene.Add<UIRateUs>(scene.canvas().root());
        Engine::Frame(1.0f / 60);
    }
    // The name must be one that SetUp installed, as the index found is used without a check.
    int64_t Amount(const char* name) {
        return Global::resources[Global::FindResourceIndexInGlobalList(name)].amount;
    }

    ContentFixture content;
    ScriptableResource* wood = nullptr;
    ScriptableResource* meat = nullptr;
    ScriptableResource* water = nullptr;
    RecordingLinks* links = nullptr;
    UIGameHelper* helper = nullptr;
    UIRateUs* rateUs = nullptr;
};

TEST_F(GameHelper, FirstLoginShowsTheChapterAndGrantsTheStartResourcesWithinStorage) {
    Global::firstLogin = true;
    StartScene();
    EXPECT_TRUE(Shown("UIGameHelper/panelBetaEng"));
    EXPECT_FALSE(Shown("UIGameHelper/panelChapterEng")) << "waits for the beta notice";
    EXPECT_EQ(Amount("Wood"), Global::itemsAmountMax) << "200, then what fits of the rest";

    // The toggle takes effect at once, but it does not close the notice; that still takes the
    // close button and a frame, after which the chapter follows.
    ASSERT_TRUE(Engine::ActiveScene()->canvas().SetToggle("UIGameHelper/toggleInfoEng", true).ok);
    EXPECT_TRUE(Global::disableBetaPanel);
    ASSERT_TRUE(Engine::ActiveScene()->canvas().Click("UIGameHelper/panelBetaEng/buttonClose").ok);
    Engine::Frame(1.0f / 60);
    EXPECT_FALSE(Shown("UIGameHelper/panelBetaEng"));
    EXPECT_TRUE(Shown("UIGameHelper/panelChapterEng"));
    // Ten seconds of frames, long enough to expose a chapter that closes by itself.
    for (int i = 0; i < 10 * 60; ++i) Engine::Frame(1.0f / 60);
    EXPECT_TRUE(Shown("UIGameHelper/panelChapterEng")) << "the chapter stays until it is read";
    ASSERT_TRUE(Engine::ActiveScene()->canvas().Click("UIGameHelper/panelChapterEng/buttonContinue").ok);
    EXPECT_FALSE(Shown("UIGameHelper/panelChapterEng"));
}

// The start notices, the rate prompt and the gift offer all want the player at once: they come
// one after another, and the offers only once nothing else is open.
TEST_F(GameHelper, DialogsComeOneAtATimeAndTheOffersWaitForAQuietMoment) {
    Global::firstLogin = true;
    StartScene();
    Canvas& canvas = Engine::ActiveScene()->canvas();
    const std::vector<std::string> dialogs = {"UIGameHelper/panelBetaEng", "UIGameHelper/panelChapterEng",
                                              "UIRateUs/panelRateUsEng", "UIGameHelper/panelRewardForAds"};
    // Collects all open dialogs, not just the first. Comparing the whole list makes two dialogs
    // open at once fail, as well as a wrong one.
    auto openNow = [&] {
        std::vector<std::string> open;
        for (const std::string& path : dialogs)
            if (Shown(path)) open.push_back(path);
        return open;
    };
    // Both offers are made while the beta notice is open. The half second of frames that follows
    // gives them the chance to break in, and neither may.
    rateUs->Show(DialogQueue::When::quiet);
    helper->giftOffered = true;
    for (int i = 0; i < 30; ++i) Engine::Frame(1.0f / 60);
    EXPECT_EQ(openNow(), std::vector<std::string>{"UIGameHelper/panelBetaEng"});
    EXPECT_FALSE(Shown("UIGameHelper/buttonRewardForAds")) << "no offer while a dialog is open";

    ASSERT_TRUE(canvas.Click("UIGameHelper/panelBetaEng/buttonClose").ok);
    Engine::Frame(1.0f / 60);
    EXPECT_EQ(openNow(), std::vector<std::string>{"UIGameHelper/panelChapterEng"});
    // The player asks for the gift while the chapter is open: it comes after, not on top.
    helper->OpenRewardForAds();
    Engine::Frame(1.0f / 60);
    EXPECT_EQ(openNow(), std::vector<std::string>{"UIGameHelper/panelChapterEng"});

    ASSERT_TRUE(canvas.Click("UIGameHelper/panelChapterEng/buttonContinue").ok);
    Engine::Frame(1.0f / 60);
    EXPECT_EQ(openNow(), std::vector<std::string>{"UIGameHelper/panelRewardForAds"})
        << "asked for by the player: before the waiting rate prompt";
    ASSERT_TRUE(canvas.Click("UIGameHelper/buttonCloseRewardForAds").ok);
    Engine::Frame(1.0f / 60);
    EXPECT_EQ(openNow(), std::vector<std::string>{"UIRateUs/panelRateUsEng"});
    // The gift stays on offer but the rate prompt is open now, so its button has to wait once
    // more.
    EXPECT_FALSE(Shown("UIGameHelper/buttonRewardForAds"));
    ASSERT_TRUE(canvas.Click("UIRateUs/panelRateUsEng/buttonClose").ok);
    Engine::Frame(1.0f / 60);
    EXPECT_TRUE(openNow().empty());
    // Closing the gift panel without taking the gift did not use up the offer, so its button comes
    // back when the last dialog is gone.
    EXPECT_TRUE(Shown("UIGameHelper/buttonRewardForAds")) << "the offer once all is quiet";
}

TEST_F(GameHelper, ALaterStartGrantsNothingAndTheBetaNoticeReadsInThePlayersLanguage) {
    // Set before the scene starts, and firstLogin is left alone, which makes this a later start.
    Global::language = Languages::Rus;
    StartScene();
    EXPECT_EQ(Amount("Wood"), 0);
    EXPECT_FALSE(Shown("UIGameHelper/panelChapterEng"));
    ASSERT_TRUE(Shown("UIGameHelper/panelBetaEng"));
    // The language changes the texts and not the panel: the Russian words appear in the same panel
    // whose name ends in Eng.
    EXPECT_EQ(As<Text>(helper->panelBetaEng->FindInSubtree("title"))->text, "Ранняя версия");
    EXPECT_EQ(helper->toggleInfoEng->label()->text, "Больше не показывать");
}

TEST_F(GameHelper, HuntersAndWaterWorkersBringTheirIncomeEveryTenSeconds) {
    Global::workersHunters = 3;
    Global::workersWater = 1;
    Global::amountBoost = 1.5f;
    StartScene();
    // Ten seconds are 600 frames; the two extra ones cover the rounding of 1/60 in the sum. With
    // the frame of StartScene() this is 10.05 s, enough for one payment and far from a second.
    for (int i = 0; i < 10 * 60 + 2; ++i) Engine::Frame(1.0f / 60);
    // The boost is applied to each kind of worker and rounded down there: 4.5 gives 4 and 1.5
    // gives 1. One sum over all four workers would give 6, not 5.
    EXPECT_EQ(Amount("Meat"), 4) << "floor(1.5 x 3)";
    EXPECT_EQ(Amount("Water"), 1) << "floor(1.5 x 1)";
    EXPECT_EQ(Amount("Wood"), 0);
}

TEST_F(GameHelper, GiftOfferIsHalfTheFreeSpaceOrOneToFourWhenAlmostFull) {
    Global::disableBetaPanel = true;  // the notice would come first
    StartScene();
    struct Case {
        int64_t freeSpace;
        int64_t lowest, highest;
    };
    // Half of 9 rounded down is 4, a fixed amount. Half of 1 rounds down to 0, which would be no
    // gift, so 1 to 4 is drawn instead, even when storage is full.
    for (const Case& c : {Case{9, 4, 4}, Case{1, 1, 4}, Case{0, 1, 4}}) {
        // The amount is partly drawn, so the range is checked over eight fixed seeds, which keeps
        // a failure repeatable. The panel stays open between the calls, and each call has to work
        // out the offer anew.
        for (uint32_t seed = 1; seed <= 8; ++seed) {
            Random::Seed(seed);
            Global::resources[Global::FindResourceIndexInGlobalList("Wood")].amount =
                Global::itemsAmountMax - c.freeSpace;
            helper->OpenRewardForAds();
            EXPECT_GE(helper->rewardForWatchAd.amount, c.lowest) << c.freeSpace;
            EXPECT_LE(helper->rewardForWatchAd.amount, c.highest) << c.freeSpace;
        }
    }
    EXPECT_EQ(helper->rewardForWatchAd.item, wood);
    EXPECT_TRUE(Shown("UIGameHelper/panelRewardForAds"));
    EXPECT_EQ(helper->textInfo->text, "Would you like to watch a video for a gift?");
    EXPECT_EQ(helper->textAmount->text, "Amount: " + std::to_string(helper->rewardForWatchAd.amount));

    // With storage emptied and the gift set to 7 by hand, the grant can be checked exactly,
    // whatever the last seed drew.
    Global::resources[Global::FindResourceIndexInGlobalList("Wood")].amount = 0;
    helper->rewardForWatchAd = {wood, 7};
    helper->AddRewardForAds();
    EXPECT_EQ(Amount("Wood"), 7);
    ASSERT_TRUE(Engine::ActiveScene()->canvas().Click("UIGameHelper/buttonCloseRewardForAds").ok);
    EXPECT_FALSE(Shown("UIGameHelper/panelRewardForAds"));
}

TEST_F(GameHelper, PopulationGrowsByOneAtATimeUpToTheHousing) {
    StartScene();
    // Two places are free and five steps are made: the first two fill them, and the other three
    // must change nothing.
    Global::inhabitantsCurrent = Global::AvailableInhabitantsMax() - 2;
    for (int step = 0; step < 5; ++step) helper->UpdateInhabitantsByTime();
    EXPECT_EQ(Global::inhabitantsCurrent, Global::AvailableInhabitantsMax());

    Global::inhabitantsCurrent = 20;
    // Here the frames drive the growth instead of direct calls. A quarter of a second is exact in
    // binary, so the 800 frames add up to 200 s without rounding.
    for (int i = 0; i < 200 * 4; ++i) Engine::Frame(0.25f);  // 200 s: at least one step, at most three
    EXPECT_GE(Global::inhabitantsCurrent, 21);
    EXPECT_LE(Global::inhabitantsCurrent, 23);
}

TEST_F(GameHelper, RatePromptOpensItsLinksAndCloses) {
    Global::disableBetaPanel = true;  // the notice would come first
    StartScene();
    // Without an argument the prompt opens at once, with no frame in between, unlike the quiet
    // form that waits its turn.
    rateUs->Show();
    EXPECT_TRUE(Shown("UIRateUs/panelRateUsEng"));
    Canvas& canvas = Engine::ActiveScene()->canvas();
    // Neither the rate button nor the email button closes the prompt: the clicks after them still
    // find it open.
    ASSERT_TRUE(canvas.Click("UIRateUs/panelRateUsEng/buttonRate").ok);
    ASSERT_TRUE(canvas.Click("UIRateUs/panelRateUsEng/buttonEmail").ok);
    ASSERT_TRUE(canvas.Click("UIRateUs/panelRateUsEng/buttonClose").ok);
    EXPECT_FALSE(Shown("UIRateUs/panelRateUsEng"));
    // Exactly two addresses in the order of the clicks, built from the package identifier and the
    // support address given in SetUp. Closing the prompt opens nothing.
    EXPECT_EQ(links->opened, (std::vector<std::string>{"market://details?id=org.example.town",
                                                       "mailto:help@example.org?subject=&body="}));
}

// Tests the check by itself, since the recorder above takes any address it is given.
TEST(LinkOpener, OnlyTheGamesSchemesWithoutSpacesOrControlCharacters) {
    struct Case {
        const char* url;
        bool openable;
    };
    // A right scheme is not enough: a space or a line break anywhere refuses the address, and so
    // does a scheme with nothing after it. Plain http is refused although https passes.
    for (const Case& c :
         {Case{"mailto:help@example.org?subject=&body=", true},
          Case{"market://details?id=org.example.town", true}, Case{"https://example.org", true},
          Case{"file:///etc/passwd", false}, Case{"http://example.org", false},
          Case{"javascript:alert(1)", false}, Case{"https://example.org/a b", false},
          Case{"https://example.org/\n--help", false}, Case{"mailto:", false}, Case{"", false}})
        EXPECT_EQ(IsOpenableLink(c.url), c.openable) << c.url;
}

}  // namespace
