/*
 * Checks how UIShop::ReadSceneData turns JSON offers into UIShop::sceneData and a list of
 * problems. One test feeds it small lists with a single bad entry, the other reads the shipped
 * assets and compares packs and prices. Resource offers name their item, so the content has to be
 * installed before they are read. The result is static, so the tests look at it in UIShop after
 * the call.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "rewards/UIShop.h"
#include "session/GameSceneData.h"
#include "state/ContentCatalogue.h"
#include "state/content/ContentLoader.h"
#include "state/content/SceneData.h"
#include "tests/support/ContentFixture.h"

namespace {

using Json = SceneData::Json;

class UIShopSceneDataTest : public StateTest {
protected:
    void TearDown() override {
        // Static, so the offers would otherwise stay for the next test.
        UIShop::sceneData = {};
        StateTest::TearDown();
    }
};

// One faulty entry per case: it is left out and named in one problem line; the good ones stay.
TEST_F(UIShopSceneDataTest, AFaultyOfferIsLeftOutWithAProblemNamingIt) {
    // Gold is missing from this content, and Axe is present but as a tool, so neither can be sold
    // as a resource.
    ContentFixture content;
    content.Resource("Wood");
    content.Tool("Axe");
    content.Install();
    struct Case {
        const char* key;
        Json faulty;
        const char* field;
    };
    // The index is 1 because the faulty entry is added behind a good one at 0. Among the numbers,
    // 3000000000 is above 2147483647, the largest int32_t, and 2.5 is not whole. A missing price
    // is reported under the same field as a negative one.
    const Case cases[] = {
        {"resourcesItems", {{"item", "Gold"}, {"amount", 5}, {"price", 5}}, "resourcesItems[1].item"},
        {"resourcesItems", {{"item", "Wood"}, {"amount", 0}, {"price", 5}}, "resourcesItems[1].amount"},
        {"resourcesItems", {{"item", "Axe"}, {"amount", 5}, {"price", 5}}, "resourcesItems[1].item"},
        {"inhabitants", {{"amount", 5}, {"price", -1}}, "inhabitants[1].price"},
        {"inhabitants", {{"amount", 5}}, "inhabitants[1].price"},
        {"heroes", {{"type", "epic"}, {"amount", 1}, {"price", 5}}, "heroes[1].type"},
        {"heroes", {{"type", 2}, {"amount", 1}, {"price", 5}}, "heroes[1].type"},
        {"heroes", {{"type", "rare"}, {"amount", 1}, {"price", 3000000000LL}}, "heroes[1].price"},
        {"coinPacks", {{"productId", ""}, {"coins", 50}}, "coinPacks[1].productId"},
        {"coinPacks", {{"productId", 50}, {"coins", 50}}, "coinPacks[1].productId"},
        {"coinPacks", {{"productId", "p"}, {"coins", 2.5}}, "coinPacks[1].coins"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        Json object = {{"resourcesItems", Json::array({{{"item", "Wood"}, {"amount", 500}, {"price", 5}}})},
                       {"inhabitants", Json::array({{{"amount", 5}, {"price", 10}}})},
                       {"heroes", Json::array({{{"type", "rare"}, {"amount", 1}, {"price", 25}}})},
                       {"coinPacks", Json::array({{{"productId", "p50"}, {"coins", 50}}})}};
        object[c.key].push_back(c.faulty);
        SceneData data("UIShop.json", object);
        // Replaces the lists of the case before; if it added to them, the sizes below would grow
        // past 1.
        UIShop::ReadSceneData(data);
        // Stops the test unless there is exactly one problem, since the next line reads the first
        // entry.
        ASSERT_EQ(data.problems().size(), 1u);
        EXPECT_EQ(data.problems()[0].field, c.field);
        EXPECT_EQ(UIShop::sceneData.resourcesItems.size(), 1u);
        EXPECT_EQ(UIShop::sceneData.inhabitants.size(), 1u);
        EXPECT_EQ(UIShop::sceneData.heroes.size(), 1u);
        EXPECT_EQ(UIShop::sceneData.coinPacks.size(), 1u);
    }
}

// The shipped offers: the six store products, and a new player's ten coins buy an offer of
// each kind.
TEST_F(UIShopSceneDataTest, TheShippedShopSellsTheSixPacksAndSomethingOfEachKindForTheStartCoins) {
    const std::string assets = std::string(DUSTMERE_SOURCE_DIR) + "/assets";
    LoadedContent loaded = LoadContent(assets);
    InstallContent(std::move(loaded.content));
    SceneData data(assets, GameSceneData::scene, "UIShop");
    UIShop::ReadSceneData(data);
    // Turns a problem into a failure with its own text, so the log tells which entry is wrong.
    for (const ContentProblem& problem : data.problems()) ADD_FAILURE() << problem.Line();

    std::vector<std::pair<std::string, int64_t>> packs;
    // The vectors are compared position by position, so a changed order of the packs fails too.
    for (const CoinPack& pack : UIShop::sceneData.coinPacks) packs.emplace_back(pack.productId, pack.coins);
    const std::vector<std::pair<std::string, int64_t>> expected = {
        {"com.plumworks.dustmere.coins50", 50},     {"com.plumworks.dustmere.coins200", 200},
        {"com.plumworks.dustmere.coins500", 500},   {"com.plumworks.dustmere.coins1000", 1000},
        {"com.plumworks.dustmere.coins2000", 2000}, {"com.plumworks.dustmere.coins4000", 4000}};
    EXPECT_EQ(packs, expected);

    constexpr int32_t startCoins = 10;
    // A list without offers gives INT32_MAX, so a kind with nothing to sell fails the check as
    // well.
    auto cheapest = [](const auto& offers) {
        int32_t price = INT32_MAX;
        for (const auto& offer : offers) price = std::min(price, offer.price);
        return price;
    };
    // Each kind is measured against the full 10 coins on its own; the three offers need not be
    // affordable together.
    EXPECT_LE(cheapest(UIShop::sceneData.resourcesItems), startCoins);
    EXPECT_LE(cheapest(UIShop::sceneData.inhabitants), startCoins);
    EXPECT_LE(cheapest(UIShop::sceneData.heroes), startCoins);
}

}  // namespace
