/*
 * Checks the hero rules on a small town of two heroes and a mill: what a manager's bonus is, where
 * a hero may be placed, how bonuses read as text, who receives bought parts and what an upgrade
 * spends. A test describes the heroes first, calls Install to fill the Global lists, and then
 * changes the live entries through Entry. An entry holds level, parts and place, while its item
 * points to the definition with the needed parts and bonuses.
 */
#include "heroes/Heroes.h"

#include <gtest/gtest.h>

#include "platform/base/Random.h"
#include "state/Formatting.h"
#include "state/Global.h"
#include "state/InterfaceFlags.h"
#include "tests/support/ContentFixture.h"

namespace {

class HeroesTest : public StateTest {
protected:
    ContentFixture content;
    ScriptablePeople& ada = content.Hero("Ada");
    ScriptablePeople& bo = content.Hero("Bo");
    ScriptableBuilding& mill = content.Building("Mill");

    void SetUp() override {
        StateTest::SetUp();
        // The flag is static, so it is cleared on both sides of a test; several tests check that
        // it stays down.
        InterfaceFlags::showRedInfoHeroes = false;
        // Fixed here so that a comma set by another test cannot change the expected texts.
        UIUtils::SetDecimalSeparator(".");
        // One number per level, so the count is also the top level: 2 for Ada, 1 for Bo.
        ada.needParts = {5, 10};
        bo.needParts = {3};
    }
    void TearDown() override {
        InterfaceFlags::showRedInfoHeroes = false;
        StateTest::TearDown();
    }
    // Looks the hero up on each call, so it stays right after entries are erased or added.
    People& Entry(const ScriptablePeople& hero) {
        return Global::heroes[Global::FindHeroIndexInGlobalList(hero.name)];
    }
    const Buildings& MillRecord() { return Global::buildings[0]; }
};

// Ada has mining speed twice, 0.2 and then 0.7: the first counts, not the larger or the sum of
// 0.9. Bo's 0.3 for transport stays unused, because only one hero manages the mill.
TEST_F(HeroesTest, TheManagerGivesItsFirstBonusOfTheAskedKind) {
    ada.bonuses = {{HeroBonusType::miningSpeed, 0.2f},
                   {HeroBonusType::miningSpeed, 0.7f},
                   {HeroBonusType::craftingSpeed, 0.1f}};
    bo.bonuses = {{HeroBonusType::transportationSpeed, 0.3f}};
    content.Install();
    EXPECT_EQ(Global::BonusForManager(MillRecord(), HeroBonusType::miningSpeed), 0);  // nobody placed
    // Bo is placed before Ada, which shows that list order decides and not the order of placing.
    Entry(bo).placeId = "Mill";
    Entry(ada).placeId = "Mill";  // both name the mill: the first in the list manages it
    struct Case {
        HeroBonusType kind;
        float value;
    };
    for (Case c : {Case{HeroBonusType::miningSpeed, 0.2f}, Case{HeroBonusType::craftingSpeed, 0.1f},
                   Case{HeroBonusType::transportationSpeed, 0}, Case{HeroBonusType::buildingSpeed, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        EXPECT_FLOAT_EQ(Global::BonusForManager(MillRecord(), c.kind), c.value);
    }
}

TEST_F(HeroesTest, AHeroTakesOnlyAPlaceTheChooserOffersAndOnlyOnceAssembled) {
    struct Case {
        const char* what;
        const char* hero;
        const char* place;
        int32_t heroLevel;
        int32_t millLevel;
        bool millTakesAManager;
        bool placed;
    };
    const Case cases[] = {
        {"an assembled hero in a built building that takes a manager", "Ada", "Mill", 1, 1, true, true},
        {"back to no place", "Ada", "None", 1, 1, true, true},
        {"a hero not yet assembled", "Ada", "Mill", 0, 1, true, false},
        {"a building not built yet", "Ada", "Mill", 1, 0, true, false},
        {"a building that takes no manager", "Ada", "Mill", 1, 1, false, false},
        {"a place that is no building of the town", "Ada", "Saloon", 1, 1, true, false},
        {"a hero the town does not have", "Nobody", "Mill", 1, 1, true, false},
    };
    content.Install();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Changed on the definition after Install, so the rule has to read the definition at the
        // time of the call.
        mill.managerAvailable = c.millTakesAManager;
        Entry(ada).placeId = "";
        Entry(ada).level = c.heroLevel;
        Global::buildings[0].level = c.millLevel;
        // The question and the action must agree in each case, and a refusal must leave the place
        // as it was.
        EXPECT_EQ(CanPlaceHero(c.hero, c.place), c.placed);
        EXPECT_EQ(PlaceHero(c.hero, c.place), c.placed);
        EXPECT_EQ(Entry(ada).placeId, c.placed ? c.place : "");
    }
}

TEST_F(HeroesTest, AHeroWithoutBonusesGivesNothing) {
    content.Install();
    Entry(ada).placeId = "Mill";
    EXPECT_EQ(Global::BonusForManager(MillRecord(), HeroBonusType::miningSpeed), 0);
    // No bonuses at all gives no text object, unlike a hero whose bonuses have no line to show,
    // which gives an empty string.
    EXPECT_EQ(Global::HeroBonuses(Entry(ada)), std::nullopt);
}

TEST_F(HeroesTest, TheBonusTextHasALinePerShownKind) {
    struct Case {
        std::vector<HeroBonus> bonuses;
        std::string text;
    };
    // Crafting speed has no line of its own, so alone it gives an empty text. Fractions become
    // percent without rounding to a fixed number of places: 0.125 reads 12.5, and a third reads
    // 33.33334 in float precision.
    for (const Case& c : {
             Case{{{HeroBonusType::miningSpeed, 0.5f}}, "Resources mining speed +50%\n"},
             Case{{{HeroBonusType::dollarsIncrease, 0.125f}, {HeroBonusType::transportationWeight, 0.1f}},
                  "Tax increase by 12.5%\nResources transport weight +10%\n"},
             Case{{{HeroBonusType::craftingSpeed, 0.5f}}, ""},
             Case{{{HeroBonusType::processingSpeed, 1.0f / 3}}, "Processing Resources speed +33.33334%\n"},
         }) {
        SCOPED_TRACE(c.text);
        // A town of its own for each case, so that Cy is entry 0.
        ContentFixture town;
        town.Hero("Cy").bonuses = c.bonuses;
        town.Install();
        EXPECT_EQ(Global::HeroBonuses(Global::heroes[0]), c.text);
    }
}

TEST_F(HeroesTest, TheBonusTextUsesTheLocaleDecimalSeparator) {
    ada.bonuses = {{HeroBonusType::researchSpeed, 0.125f}};
    content.Install();
    UIUtils::SetDecimalSeparator(",");
    EXPECT_EQ(Global::HeroBonuses(Entry(ada)), "Research speed +12,5%\n");
}

TEST_F(HeroesTest, APartPurchaseForARarityWithoutHeroesChangesNothing) {
    content.Install();
    std::vector<People> before = Global::heroes;
    EXPECT_EQ(Global::BuyRandomHeroPartForCoins(static_cast<int32_t>(RarityType::legendary), 3), nullptr);
    EXPECT_EQ(Global::heroes.size(), before.size());
    EXPECT_EQ(Entry(ada).parts, 0);
    EXPECT_FALSE(InterfaceFlags::showRedInfoHeroes);
}

TEST_F(HeroesTest, PartsGoToAHeroOfTheRarityAndRaiseTheMarkWhenEnough) {
    bo.rarity = RarityType::rare;
    content.Install();
    const ScriptablePeople* hero =
        Global::BuyRandomHeroPartForCoins(static_cast<int32_t>(RarityType::rare), 2);
    // Bo is the only rare hero, so the draw is certain. He needs 3 parts: 2 leave the mark down
    // and the third raises it.
    EXPECT_EQ(hero, &bo);
    EXPECT_EQ(Entry(bo).parts, 2);
    EXPECT_FALSE(InterfaceFlags::showRedInfoHeroes);
    Global::BuyRandomHeroPartForCoins(static_cast<int32_t>(RarityType::rare), 1);
    EXPECT_EQ(Entry(bo).parts, 3);
    EXPECT_TRUE(InterfaceFlags::showRedInfoHeroes);
    EXPECT_EQ(Entry(ada).parts, 0);
}

TEST_F(HeroesTest, AHeroWithoutAnEntryGetsOneOnItsFirstPartsWithoutAMark) {
    content.Install();
    Global::heroes.erase(Global::heroes.begin() + Global::FindHeroIndexInGlobalList("Bo"));
    Entry(ada).level = 2;  // at its top: no more parts for Ada
    // With Ada out, only Bo can be drawn. His 4 parts exceed the 3 he needs, yet the mark stays
    // down because the entry is new.
    EXPECT_EQ(Global::BuyRandomHeroPartForCoins(0, 4), &bo);
    ASSERT_EQ(Global::heroes.size(), 2u);
    const People& entry = Global::heroes.back();
    EXPECT_EQ(entry.name, "Bo");
    EXPECT_EQ(entry.parts, 4);
    EXPECT_EQ(entry.level, 0);
    EXPECT_EQ(entry.placeId, "");
    EXPECT_EQ(entry.item, &bo);
    EXPECT_FALSE(InterfaceFlags::showRedInfoHeroes);
}

TEST_F(HeroesTest, HeroesAtTheirTopLevelReceiveNoParts) {
    content.Install();
    Entry(ada).level = 2;
    Entry(bo).level = 1;
    // Both levels equal the number of needParts entries, so nobody is left to draw from.
    EXPECT_EQ(Global::BuyRandomHeroPartForCoins(0, 4), nullptr);
    EXPECT_EQ(Entry(ada).parts, 0);
    EXPECT_EQ(Entry(bo).parts, 0);
}

TEST_F(HeroesTest, PartsAreDrawnAmongEveryHeroOfTheRarity) {
    content.Install();
    Random::Seed(11);
    int adaCount = 0;
    // Buying 0 parts still draws a hero but changes no entry, so both remain candidates
    // throughout. An even draw gives about 100 of 200 with a deviation near 7, which leaves the
    // bounds of 60 and 140 far out.
    for (int i = 0; i < 200; ++i) adaCount += Global::BuyRandomHeroPartForCoins(0, 0) == &ada;
    EXPECT_GT(adaCount, 60);
    EXPECT_LT(adaCount, 140);
}

TEST_F(HeroesTest, UpgradingSpendsTheNextRequirement) {
    content.Install();
    // The level carries over from step to step, while the parts are set anew. From level 0, 5
    // parts are spent for level 1; 9 fall short of 10; 12 - 10 leaves 2 at level 2; there 40 stay
    // untouched.
    struct Step {
        int32_t partsBefore, levelAfter, partsAfter;
        std::string line;
    };
    // Assembly at exactly needParts[0], a short second step, then the top level.
    for (Step s : {Step{5, 1, 0, "0/10"}, Step{9, 1, 9, "9/10"}, Step{12, 2, 2, "Max Level"},
                   Step{40, 2, 40, "Max Level"}}) {
        SCOPED_TRACE(s.partsBefore);
        Entry(ada).parts = s.partsBefore;
        UpgradeHero("Ada");
        EXPECT_EQ(Entry(ada).level, s.levelAfter);
        EXPECT_EQ(Entry(ada).parts, s.partsAfter);
        EXPECT_EQ(HeroPartsLine(Entry(ada)), s.line);
    }
    EXPECT_FALSE(HeroCanUpgrade(Entry(ada)));
    // An entry made by hand works too, since the line takes the needed 3 from the item.
    EXPECT_EQ(HeroPartsLine(People{"Bo", 0, 0, "", &bo}), "0/3");
}

}  // namespace
