/*
 * Clicks through the shop screen and checks the player's coins and goods and the panels and texts
 * that follow. The fixture fills the static scene data, installs the test store and builds the
 * scene in that order, then opens the shop from the menu; a test sets the coins, clicks by path
 * and reads Global or the canvas. A table of offers lets two tests put wood, inhabitants and hero
 * parts through the same steps. Coin packs take a longer path: the click opens the store's
 * overlay, and the coins are credited after its confirm button and a frame.
 */
#include "rewards/UIShop.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>

#include "economy/Ledger.h"
#include "platform/engine/AudioPlayer.h"
#include "platform/engine/Engine.h"
#include "platform/services/DesktopTestStore.h"
#include "state/Global.h"
#include "state/InterfaceFlags.h"
#include "state/Workforce.h"
#include "tests/support/ActiveScenePaths.h"
#include "tests/support/ContentFixture.h"
#include "ui/UIAudio.h"
#include "ui/UIInfo.h"
#include "ui/UIMenu.h"

namespace {

// The shop opened from the menu, over the desktop test store. One offer of each kind: 500 wood
// for 5 coins, 5 inhabitants for 10, a normal hero part for 10; a legendary part for 30 that no
// hero can take, and a pack of axes (scene data the checker refuses, given here in code).
class UIShopTest : public StateTest, protected ActiveScenePaths {
public:
    // Must stay above the references below: members are initialised in the order they are
    // declared, and each of those calls into content.
    ContentFixture content;
    ScriptableResource& coins = content.Coins();
    ScriptableResource& wood = content.Resource("Wood");
    ScriptableInstrument& axe = content.Tool("Axe");
    ScriptablePeople& martha = content.Hero("Martha Quill");
    ScriptablePeople& silas = content.Hero("Silas Crane");

    void SetUp() override {
        StateTest::SetUp();
        martha.needParts = silas.needParts = {100, 200, 300};
        content.Install();
        UIShop::sceneData = {};
        // The position in a list is the number in the click paths, so resourcesItems/1 is the axe
        // pack and heroes/1 the legendary part. A new entry belongs at the end, or the paths in
        // the tests point at other offers.
        UIShop::sceneData.resourcesItems = {{nullptr, {&wood, 500}, 5}, {nullptr, {&axe, 5}, 5}};
        UIShop::sceneData.inhabitants = {{nullptr, 5, 10}};
        UIShop::sceneData.heroes = {{nullptr, RarityType::normal, 1, 10, nullptr},
                                    {nullptr, RarityType::legendary, 1, 30, nullptr}};
        // The product id ends in the number of coins, 50 giving an id that ends in coins50. The
        // coin pack tests rebuild these ids and use the same order.
        for (int coinsInPack : {50, 200, 500, 1000, 2000, 4000})
            UIShop::sceneData.coinPacks.push_back(
                {nullptr, "com.plumworks.dustmere.coins" + std::to_string(coinsInPack), coinsInPack});
        auto testStore = std::make_unique<DesktopTestStore>();
        store = testStore.get();
        InstallPurchaseService(std::move(testStore));
        Engine::Reset();
        Scene& scene = Engine::NewScene("Game");
        scene.Add<UIAudio>(effects);
        // The menu is kept by reference because the shop is constructed with it, so it has to be
        // added first.
        UIMenu& menu = scene.Add<UIMenu>(scene.canvas().root());
        ui = &scene.Add<UIShop>(menu);
        scene.Add<UIInfo>(scene.canvas().root());
        // A component's Start runs on the first frame, so one frame passes before the menu button
        // is clicked.
        Frame();
        Click("UIMenu/buttonShop");
    }
    // The scene data and the shop flag are not members of the fixture and outlive it; without the
    // resets the next test would begin with this shop's offers and an open shop flag. The engine
    // is reset first, while the store is still installed.
    void TearDown() override {
        Engine::Reset();
        InstallPurchaseService(nullptr);
        UIShop::sceneData = {};
        InterfaceFlags::showShop = false;
        StateTest::TearDown();
    }

    // Sets an exact balance whatever was held before: with 9 coins held, SetCoins(4) takes away 9
    // and adds 4. The loops rely on this to start each round from a known amount.
    void SetCoins(int64_t amount) {
        Global::DecreaseCoins(Global::GetCoinsAmount());
        Global::IncreaseCoins(amount);
    }
    // Reads the shop's own list, not Global::resources. Bought wood lands here, apart from the
    // wood in storage.
    int64_t ShopWood() {
        return Global::resourcesShop[Global::FindResourceIndexInGlobalListShop("Wood")].amount;
    }
    // Sums over all heroes because the hero who gets a part is drawn at random; the total grows by
    // one whoever it is.
    int32_t HeroParts() {
        int32_t parts = 0;
        for (const People& hero : Global::heroes) parts += hero.parts;
        return parts;
    }
    // Counts those in town together with those waiting, so a purchase of 5 adds 5 however it is
    // split between the two.
    int64_t Inhabitants() { return Global::inhabitantsCurrent + Global::inhabitantsStock; }

    SilentAudioPlayer effects;
    DesktopTestStore* store = nullptr;
    UIShop* ui = nullptr;
};

struct OfferCase {
    const char* button;
    int32_t price;
    // nullptr skips the check of the name, for goods whose name depends on a draw.
    const char* boughtName;
    const char* boughtAmount;
    // A plain function pointer, so the lambdas in the table capture nothing and get the fixture as
    // an argument. They stand outside the class, which is why the helpers they call are public.
    int64_t (*given)(UIShopTest&);  // what the player holds of the offer's goods
    int64_t amount;                 // how much one purchase adds to it
};

// A lambda converts to the pointer type above when its return type is int64_t too; HeroParts()
// gives int32_t, hence the cast in the hero row.
const OfferCase kOffers[] = {
    {"UIShop/resourcesItems/0/button", 5, "Wood", "Amount : 500", [](UIShopTest& t) { return t.ShopWood(); },
     500},
    {"UIShop/inhabitants/0/button", 10, "Inhabitants", "Amount : 5",
     [](UIShopTest& t) { return t.Inhabitants(); }, 5},
    {"UIShop/heroes/0/button", 10, nullptr, "Amount : 1",  // the hero drawn: its own test
     [](UIShopTest& t) { return static_cast<int64_t>(t.HeroParts()); }, 1},
};

// Tests both sides of the price: one coin less is refused, the exact price is enough. For wood
// that is 4 coins refused and kept, then 5 coins spent down to 0.
TEST_F(UIShopTest, EachOfferSellsForItsPriceAndRefusesWhenTheCoinsAreShort) {
    for (const OfferCase& offer : kOffers) {
        SCOPED_TRACE(offer.button);
        Global::inhabitantsCurrent = 0;  // room for every inhabitant bought

        SetCoins(offer.price - 1);
        // The goods are compared with this count, not with fixed totals, so the check does not
        // depend on what the player held at the start.
        const int64_t before = offer.given(*this);
        Click(offer.button);
        EXPECT_TRUE(Shown("UIShop/panelError"));
        EXPECT_EQ(TextAt("UIShop/textError"), "Not enough coins. Quests, the gift and the coin packs below bring more.");
        EXPECT_FALSE(Shown("UIShop/panelWhatBuying"));
        EXPECT_EQ(Global::GetCoinsAmount(), offer.price - 1);
        EXPECT_EQ(offer.given(*this), before);
        // Closes the error before the second half, where a visible error panel has to mean that
        // the paid purchase failed.
        Click("UIShop/buttonCloseError");

        SetCoins(offer.price);
        Click(offer.button);
        EXPECT_FALSE(Shown("UIShop/panelError"));
        EXPECT_TRUE(Shown("UIShop/panelWhatBuying"));
        if (offer.boughtName) EXPECT_EQ(TextAt("UIShop/textWhatBuying"), offer.boughtName);
        EXPECT_EQ(TextAt("UIShop/textAmount"), offer.boughtAmount);
        EXPECT_EQ(Global::GetCoinsAmount(), 0);
        EXPECT_EQ(offer.given(*this), before + offer.amount);
        // Leaves no panel open for the next offer, whose first half expects this one to be hidden.
        Click("UIShop/buttonCloseWhatBuying");
    }
}

// Buy more repeats the last purchase of its kind, and waits while the coins are short.
TEST_F(UIShopTest, BuyMoreRepeatsTheLastPurchaseUntilTheCoinsRunShort) {
    for (const OfferCase& offer : kOffers) {
        SCOPED_TRACE(offer.button);
        Global::inhabitantsCurrent = 0;
        // Enough for two purchases and one coin short of a third. For wood: 14 coins, 9 after the
        // first, 4 after the second, and the third would cost 5.
        SetCoins(2 * offer.price + offer.price - 1);
        const int64_t before = offer.given(*this);
        Click(offer.button);
        EXPECT_TRUE(Interactable("UIShop/buttonBuyMore"));
        Click("UIShop/buttonBuyMore");
        EXPECT_EQ(offer.given(*this), before + 2 * offer.amount);
        EXPECT_EQ(Global::GetCoinsAmount(), offer.price - 1);
        EXPECT_FALSE(Interactable("UIShop/buttonBuyMore"));
        // The coins arrive here without a click in the shop, so a frame has to pass before the
        // button's state is read again.
        SetCoins(offer.price);
        Frame();
        EXPECT_TRUE(Interactable("UIShop/buttonBuyMore"));
        Click("UIShop/buttonCloseWhatBuying");
    }
}

TEST_F(UIShopTest, RepeatedHeroPartsGoToRandomHeroesOfTheRarity) {
    SetCoins(1000);
    Click("UIShop/heroes/0/button");
    // With the first click this makes 41 purchases, 410 of the 1000 coins, so no click fails for
    // lack of coins. If both heroes are equally likely, the chance that one of them is missed is 2
    // x (1/2)^41, about one in 10^12.
    for (int i = 0; i < 40; ++i) Click("UIShop/buttonBuyMore");
    EXPECT_EQ(HeroParts(), 41);
    for (const char* name : {"Martha Quill", "Silas Crane"}) {
        SCOPED_TRACE(name);
        const int32_t index = Global::FindHeroIndexInGlobalList(name);
        // Stops the test on an unknown name, since -1 would index outside the list on the next
        // step.
        ASSERT_NE(index, -1);
        EXPECT_GT(Global::heroes[index].parts, 0);  // drawn at least once in 41 draws
    }
    EXPECT_EQ(Global::GetCoinsAmount(), 1000 - 41 * 10);
}

TEST_F(UIShopTest, ABoughtPartNamesTheHeroWhoGotItWithItsPicture) {
    // Two different sprites, so that showing the other hero's picture fails the comparison; with
    // equal pointers it would pass for either hero.
    const Sprite marthaPicture{"heroes/martha.png"}, silasPicture{"heroes/silas.png"};
    martha.image = &marthaPicture;
    silas.image = &silasPicture;
    SetCoins(1000);
    std::set<std::string> named;
    for (int i = 0; i < 20; ++i) {
        // The shop does not return who was drawn, so the parts are noted by name before the click,
        // and the hero whose count rose is the one who got the part.
        std::map<std::string, int32_t> before;
        for (const People& hero : Global::heroes) before[hero.name] = hero.parts;
        // The first part is bought from the offer. Its panel then stays open, and the later ones
        // come from the button on it.
        Click(i == 0 ? "UIShop/heroes/0/button" : "UIShop/buttonBuyMore");
        const People* got = nullptr;
        for (const People& hero : Global::heroes)
            if (hero.parts > before[hero.name]) got = &hero;
        ASSERT_NE(got, nullptr);
        SCOPED_TRACE(got->name);
        EXPECT_EQ(TextAt("UIShop/textWhatBuying"), "A part for " + got->name);
        EXPECT_EQ(As<Image>(At("UIShop/imageLogo"))->sprite, got->item->image);
        named.insert(got->name);
    }
    // Guards the loop itself: if one hero got all the parts, the name and picture checks would
    // have covered just that one. With even draws this happens about once in 524,288 runs.
    EXPECT_EQ(named.size(), 2u) << "both heroes drawn in 20 purchases";
}

TEST_F(UIShopTest, AHeroPartOfARarityNoHeroCanTakeChargesNothingAndSaysSo) {
    // More than the price of 30, so the refusal can come from the missing hero and not from the
    // coins.
    SetCoins(100);
    Click("UIShop/heroes/1/button");
    EXPECT_EQ(Global::GetCoinsAmount(), 100);
    EXPECT_EQ(HeroParts(), 0);
    EXPECT_FALSE(Shown("UIShop/panelWhatBuying"));
    EXPECT_TRUE(Shown("UIShop/panelError"));
    EXPECT_EQ(TextAt("UIShop/textError"), "No Legendary hero can take a part now. No coins were taken.");
}

TEST_F(UIShopTest, APackWithNoShopStockToFillChargesNothingAndSaysSo) {
    // Well above the price of 5, which rules out the error for missing coins; the text below must
    // give the other reason.
    SetCoins(100);
    Click("UIShop/resourcesItems/1/button");
    EXPECT_EQ(Global::GetCoinsAmount(), 100);
    EXPECT_EQ(Global::instruments[0].amount, 0);
    EXPECT_FALSE(Shown("UIShop/panelWhatBuying"));
    EXPECT_TRUE(Shown("UIShop/panelError"));
    EXPECT_EQ(TextAt("UIShop/textError"), "Axe cannot be stocked from the shop. No coins were taken.");
}

TEST_F(UIShopTest, InhabitantsMoveInAsFarAsThereIsRoomAndTheRestWaitInTheStock) {
    // In each row movedIn and waiting add up to the 5 bought. movedIn is the room left, held
    // between 0 and 5: at room - 3 it is 3, and at room + 4 the difference is -4, so nobody moves
    // in and nobody is sent away.
    struct Case {
        int32_t current;
        int32_t movedIn;
        int32_t waiting;
    };
    const int32_t room = Global::AvailableInhabitantsMax();
    const Case cases[] = {
        {room - 10, 5, 0},  // room for all
        {room - 3, 3, 2},   // room for part
        {room, 0, 5},       // full town
        {room + 4, 0, 5},   // already over the room (housing was lost)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        Global::inhabitantsCurrent = c.current;
        // Emptied for each case, since the stock would otherwise still hold those left waiting by
        // the case before.
        Global::inhabitantsStock = 0;
        SetCoins(10);
        Click("UIShop/inhabitants/0/button");
        EXPECT_EQ(Global::inhabitantsCurrent, c.current + c.movedIn);
        EXPECT_EQ(Global::inhabitantsStock, c.waiting);
        Click("UIShop/buttonCloseWhatBuying");
    }
    // The waiting ones move in once housing grows.
    Global::inhabitantsCurrent = room;
    // The 5 who wait come from the last case of the loop, so a new last row must leave 5 as well.
    // Five more places then take in exactly these five.
    Global::inhabitantsMax += 5;
    Global::MoveInhabitantsFromStock();
    EXPECT_EQ(Global::inhabitantsCurrent, room + 5);
    EXPECT_EQ(Global::inhabitantsStock, 0);
}

TEST_F(UIShopTest, AResourcePackIsGrantedInFullWhileItsStorageIsFull) {
    // Adds exactly the free space to what is there: with 30 units and room for 70 more the record
    // becomes 100. The record is a copy, so it has to be written back.
    Resource record = Global::resources[Global::FindResourceIndexInGlobalList("Wood")];
    record.amount += Global::FreeSpaceInStorage(&wood);
    Global::resources[Global::FindResourceIndexInGlobalList("Wood")] = record;
    // Proves that storage is full before the purchase; otherwise the test could pass without
    // meeting its case.
    ASSERT_EQ(Global::FreeSpaceInStorage(&wood), 0);
    SetCoins(5);
    Click("UIShop/resourcesItems/0/button");
    EXPECT_EQ(ShopWood(), 500);
}

TEST_F(UIShopTest, EachConfirmedCoinPackCreditsItsCoinsOnce) {
    // In the order of the scene data's packs, because i is both the index here and the number in
    // the button's path.
    const int64_t packs[] = {50, 200, 500, 1000, 2000, 4000};
    const char* credited[] = {"+50 coins", "+200 coins", "+500 coins", "+1,000 coins", "+2,000 coins", "+4,000 coins"};
    SetCoins(0);
    int64_t expected = 0;
    for (size_t i = 0; i < std::size(packs); ++i) {
        SCOPED_TRACE(packs[i]);
        Click("UIShop/coinPacks/" + std::to_string(i) + "/button");
        ASSERT_TRUE(Shown("DesktopStoreOverlay/panel"));
        EXPECT_EQ(TextAt("DesktopStoreOverlay/textProduct"),
                  "Buy com.plumworks.dustmere.coins" + std::to_string(packs[i]) + "?");
        EXPECT_EQ(Global::GetCoinsAmount(), expected);  // nothing before the store says so
        Click("DesktopStoreOverlay/buttonConfirm");
        Frame();
        // A running total: 50, 250, 750, 1750, 3750, 7750. A pack credited twice, or late during
        // the next round, breaks the comparison.
        expected += packs[i];
        EXPECT_EQ(Global::GetCoinsAmount(), expected);
        EXPECT_EQ(TextAt("UIInfo/text"), credited[i]);
        EXPECT_FALSE(At("DesktopStoreOverlay/panel"));
    }
}

TEST_F(UIShopTest, TheTestStoreAsksAndTheCoinsAreCreditedInThePlayersLanguage) {
    Global::language = Languages::Ger;
    SetCoins(0);
    // The pack of 1000 coins is the smallest whose credited amount needs a thousands separator,
    // which German writes as a dot. The product id in the question stays as it is.
    Click("UIShop/coinPacks/3/button");
    ASSERT_TRUE(Shown("DesktopStoreOverlay/panel"));
    EXPECT_EQ(TextAt("DesktopStoreOverlay/textProduct"), "com.plumworks.dustmere.coins1000 kaufen?");
    EXPECT_EQ(TextAt("DesktopStoreOverlay/buttonConfirm"), "Bestätigen");
    Click("DesktopStoreOverlay/buttonConfirm");
    Frame();
    EXPECT_EQ(TextAt("UIInfo/text"), "+1.000 Münzen");
}

TEST_F(UIShopTest, ACompletedPurchaseOfAnUnknownProductCreditsNothing) {
    SetCoins(7);
    // Near misses of real ids: an amount that is not sold, other letter case, a trailing space.
    // The id has to match a pack in full; reading the number at its end would credit 50 for the
    // last two.
    for (const char* product : {"com.plumworks.dustmere.coins100", "", "com.plumworks.dustmere.COINS50",
                                "com.plumworks.dustmere.coins50 "}) {
        SCOPED_TRACE(product);
        // Calls the shop directly, as no pack button leads to such an id.
        ui->OnPurchaseComplete(product);
        EXPECT_EQ(Global::GetCoinsAmount(), 7);
    }
}

TEST_F(UIShopTest, ACancelledOrRefusedPurchaseCreditsNothing) {
    SetCoins(7);
    Click("UIShop/coinPacks/0/button");
    Click("UIShop/coinPacks/1/button");  // refused: the first still waits for an answer
    // One cancel is enough to clear the overlay, because the refused second click left no request
    // of its own behind.
    Click("DesktopStoreOverlay/buttonCancel");
    // Gives a late credit several frames to show up before the balance is checked.
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(Global::GetCoinsAmount(), 7);
    EXPECT_FALSE(At("DesktopStoreOverlay/panel"));
}

TEST_F(UIShopTest, LeavingTheShopClosesItsPanels) {
    // Another screen, the shop button again, the heroes screen (which leaves the shop flag set).
    for (const char* leave : {"UIMenu/buttonBoosts", "UIMenu/buttonShop", "UIMenu/buttonPeople"}) {
        SCOPED_TRACE(leave);
        // Each round spends its 5 coins on the wood pack, so they are set anew to let the next
        // purchase open the panel.
        SetCoins(5);
        Click("UIShop/resourcesItems/0/button");
        ASSERT_TRUE(Shown("UIShop/panelWhatBuying"));
        Click(leave);
        // The check comes after returning, because a panel that was merely hidden along with the
        // shop would show again here.
        Click("UIMenu/buttonShop");
        EXPECT_FALSE(Shown("UIShop/panelWhatBuying"));
    }
}

}  // namespace
