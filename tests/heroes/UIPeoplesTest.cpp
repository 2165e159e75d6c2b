/*
 * Drives the heroes screen by widget path and compares it with the entries in Global::heroes.
 * SetUp opens the screen from the menu; a test then changes an entry, runs a frame so the cards
 * follow, and reads or presses them. Pressing a card opens the info panel, where the place chooser
 * writes the hero's placeId and the upgrade button starts a timed spin that spends the parts at
 * its end. Card 0 is Martha and card 1 Dolores, in the order given to the screen.
 */
#include "heroes/UIPeoples.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/AudioPlayer.h"
#include "platform/engine/Engine.h"
#include "state/Global.h"
#include "state/InterfaceFlags.h"
#include "tests/support/ActiveScenePaths.h"
#include "tests/support/ContentFixture.h"
#include "ui/UIAudio.h"
#include "ui/UIMenu.h"

namespace {

// Two heroes and a saloon a hero can manage, on the heroes screen opened from the menu.
class UIPeoplesTest : public StateTest, protected ActiveScenePaths {
protected:
    ContentFixture content;
    ScriptablePeople& martha = content.Hero("Martha Quill");
    ScriptablePeople& dolores = content.Hero("Dolores Vega");
    ScriptableBuilding& saloon = content.Building("Saloon");
    // Not marked as taking a manager, so even when built it must be missing from the place
    // chooser.
    ScriptableBuilding& well = content.Building("Well");

    void SetUp() override {
        StateTest::SetUp();
        martha.needParts = {10, 20};
        martha.bonuses = {{HeroBonusType::miningSpeed, 0.5f}};
        dolores.rarity = RarityType::rare;
        dolores.needParts = {20};
        saloon.managerAvailable = true;
        content.Install();
        // Dolores keeps her definition but loses her entry, so her card has to be drawn from the
        // definition alone.
        Global::heroes.erase(Global::heroes.begin() + Global::FindHeroIndexInGlobalList("Dolores Vega"));
        InterfaceFlags::showHeroes = false;
        Engine::Reset();
        Scene& scene = Engine::NewScene("Game");
        scene.Add<UIAudio>(effects);
        UIMenu& menu = scene.Add<UIMenu>(scene.canvas().root());
        ui = &scene.Add<UIPeoples>(menu);
        // Set before the first frame, which starts the screen. The colours are indexed by rarity:
        // Dolores is rare and gets the second, blue.
        ui->peoples = {&martha, &dolores};
        ui->rarityColors = {Color{0.5f, 0.5f, 0.5f, 1}, Color{0, 0, 1, 1}, Color{1, 0.8f, 0, 1}};
        Frame();
        Click("UIMenu/buttonPeople");
    }
    void TearDown() override {
        // The scene goes while the audio player given to UIAudio still exists, since members are
        // destroyed only after TearDown.
        Engine::Reset();
        InterfaceFlags::showHeroes = false;
        StateTest::TearDown();
    }

    // Steps of a twentieth of a second, because Time caps the game time of one frame at a third of
    // a second; a single long frame would fall short.
    void RunSeconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 20); ++i) Frame(0.05f);
    }
    People& Martha() { return Global::heroes[Global::FindHeroIndexInGlobalList("Martha Quill")]; }

    SilentAudioPlayer effects;
    UIPeoples* ui = nullptr;
};

TEST_F(UIPeoplesTest, TheListShowsWantedHeroesUntilAssembled) {
    ASSERT_EQ(At("UIPeoples/content")->childCount(), 2u);
    // Without an entry she counts as level 0 with no parts, against the 20 of her first level.
    EXPECT_EQ(TextAt("UIPeoples/content/1/textInfo"), "0/20") << "a hero without an entry";
    EXPECT_FALSE(Interactable("UIPeoples/content/1/button"));
    EXPECT_EQ(As<Image>(At("UIPeoples/content/1/rarityImage"))->color, (Color{0, 0, 1, 1}));
    EXPECT_TRUE(Shown("UIPeoples/content/0/textWanted"));
    EXPECT_FALSE(Interactable("UIPeoples/content/0/button")) << "too few parts to assemble";

    // Exactly the first requirement, which is already enough.
    Martha().parts = 10;
    Frame();
    EXPECT_TRUE(Interactable("UIPeoples/content/0/button")) << "enough parts to assemble";
    EXPECT_EQ(TextAt("UIPeoples/content/0/textName"), "Martha Quill") << "named while still wanted";
    // Drawn black while the hero is still wanted.
    EXPECT_EQ(As<Image>(At("UIPeoples/content/0/image"))->color, (Color{0, 0, 0, 1}));

    Martha().level = 1;
    // At level 1 the parts count towards the second requirement, so the line reads 3/20 and not
    // 3/10.
    Martha().parts = 3;
    Frame();
    EXPECT_EQ(TextAt("UIPeoples/content/0/textName"), "Martha Quill");
    EXPECT_EQ(TextAt("UIPeoples/content/0/imageLevel/textLevel"), "1");
    EXPECT_FALSE(Shown("UIPeoples/content/0/textWanted"));
    EXPECT_EQ(TextAt("UIPeoples/content/0/textInfo"), "3/20");

    // Martha has two requirements, so level 2 is her top and no count is shown.
    Martha().level = 2;
    Frame();
    EXPECT_EQ(TextAt("UIPeoples/content/0/textInfo"), "Max Level");
}

TEST_F(UIPeoplesTest, TheScreenSaysWhatItIsAndEachCardWhoAndHowRare) {
    EXPECT_EQ(TextAt("UIPeoples/textTitle"), "Heroes");
    EXPECT_EQ(TextAt("UIPeoples/textPartsFrom"),
              "Hero parts come from the shop and the fortune wheel. Enough parts bring a hero to town; more "
              "raise its level.");
    struct Card {
        const char* name;
        const char* rarity;
    };
    const Card cards[] = {{"Martha Quill", "Common"}, {"Dolores Vega", "Rare"}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(cards[i].name);
        const std::string card = "UIPeoples/content/" + std::to_string(i);
        EXPECT_EQ(TextAt(card + "/textName"), cards[i].name);
        EXPECT_EQ(TextAt(card + "/textRarity"), cards[i].rarity);
    }
    // Changed on the definition alone; the card must pick it up on the next frame.
    martha.rarity = RarityType::legendary;
    Frame();
    EXPECT_EQ(TextAt("UIPeoples/content/0/textRarity"), "Legendary");
}

TEST_F(UIPeoplesTest, AnAssembledHeroIsPlacedInABuiltBuildingThatTakesAManager) {
    Martha().level = 1;
    // A place the chooser does not list has to show as None instead of leaving the chooser blank
    // or failing.
    Martha().placeId = "Somewhere gone";
    Global::buildings[Global::FindBuildingIndexInGlobalList("Saloon")].level = 1;
    Global::buildings[Global::FindBuildingIndexInGlobalList("Well")].level = 1;
    Frame();
    Click("UIPeoples/content/0/button");
    EXPECT_TRUE(Shown("UIPeoples/panelInfo"));
    EXPECT_EQ(TextAt("UIPeoples/textName"), "Martha Quill");
    EXPECT_EQ(TextAt("UIPeoples/textBonuses"), "Resources mining speed +50%\n");
    auto* chooser = As<Dropdown>(At("UIPeoples/dropdownPlace"));
    // Both buildings are built, but only the saloon takes a manager. None is always option 0, so
    // the saloon is option 1.
    EXPECT_EQ(chooser->options(), (std::vector<std::string>{"None", "Saloon"}));
    EXPECT_EQ(TextAt("UIPeoples/dropdownPlace"), "None") << "a place that is not listed";

    ASSERT_TRUE(canvas().Choose("UIPeoples/dropdownPlace", 1).ok);
    Frame();
    EXPECT_EQ(Martha().placeId, "Saloon");
    ASSERT_TRUE(canvas().Choose("UIPeoples/dropdownPlace", 0).ok);
    Frame();
    // Leaving a place stores the word None, not an empty string.
    EXPECT_EQ(Martha().placeId, "None");
}

TEST_F(UIPeoplesTest, ThePlaceChooserReadsInThePlayersLanguage) {
    saloon.nameGer = "Wirtshaus";
    Global::language = Languages::Ger;
    Martha().level = 1;
    Martha().placeId = "Saloon";
    Global::buildings[Global::FindBuildingIndexInGlobalList("Saloon")].level = 1;
    Frame();
    Click("UIPeoples/content/0/button");
    auto* chooser = As<Dropdown>(At("UIPeoples/dropdownPlace"));
    // The labels are translated, while placeId keeps the building's own name: choosing Wirtshaus
    // below stores Saloon.
    EXPECT_EQ(chooser->options(), (std::vector<std::string>{"Keins", "Wirtshaus"}));
    EXPECT_EQ(TextAt("UIPeoples/dropdownPlace"), "Wirtshaus") << "the place the hero holds";

    ASSERT_TRUE(canvas().Choose("UIPeoples/dropdownPlace", 0).ok);
    Frame();
    EXPECT_EQ(Martha().placeId, "None") << "the rule's name, whatever the label";
    ASSERT_TRUE(canvas().Choose("UIPeoples/dropdownPlace", 1).ok);
    Frame();
    EXPECT_EQ(Martha().placeId, "Saloon");
}

TEST_F(UIPeoplesTest, AHeroNotYetAssembledCannotBePlaced) {
    // Enough parts to assemble but still level 0: the card can be pressed and the upgrade started,
    // while bonuses and placing wait for level 1.
    Martha().parts = 10;
    Frame();
    Click("UIPeoples/content/0/button");
    EXPECT_EQ(TextAt("UIPeoples/textName"), "Martha Quill");
    EXPECT_EQ(TextAt("UIPeoples/textBonuses"), "");
    EXPECT_FALSE(Interactable("UIPeoples/dropdownPlace"));
    EXPECT_TRUE(Interactable("UIPeoples/buttonUpgrade"));
}

TEST_F(UIPeoplesTest, TheUpgradeSpinsTheFrameThenSpendsThePartsOnce) {
    Martha().parts = 12;
    Frame();
    Click("UIPeoples/content/0/button");
    Click("UIPeoples/buttonUpgrade");
    EXPECT_FALSE(Interactable("UIPeoples/buttonUpgrade")) << "one upgrade at a time";
    // The spin lasts more than 5 and at most 13 seconds, so the checks fall once inside it and
    // once after its end.
    RunSeconds(5);
    EXPECT_EQ(Martha().level, 0) << "the parts go when the spin ends";
    EXPECT_NE(ui->rarityInfoRotation(), 0);
    EXPECT_FALSE(Interactable("UIPeoples/buttonUpgrade"));
    RunSeconds(8);
    EXPECT_EQ(Martha().level, 1);
    // 12 - 10 = 2: the requirement is taken once, however many frames the spin ran.
    EXPECT_EQ(Martha().parts, 2);
    EXPECT_EQ(ui->rarityInfoRotation(), 0) << "the frame stands as before";
    // True again once no spin is running. It does not mean there are enough parts, as the button
    // stays disabled at 2 of 20.
    EXPECT_TRUE(ui->canUpgrade);
    EXPECT_EQ(TextAt("UIPeoples/textParts"), "2/20");
    EXPECT_FALSE(Interactable("UIPeoples/buttonUpgrade")) << "too few parts for the next level";
}

}  // namespace
