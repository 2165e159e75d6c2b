// The research screen: the tree, the information panel and its two buttons, as a player uses them.
#include "research/UIResearch.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "economy/Ledger.h"
#include "platform/engine/AudioPlayer.h"
#include "platform/engine/Engine.h"
#include "session/PlayerHooksInstaller.h"
#include "state/Global.h"
#include "state/InterfaceFlags.h"
#include "state/Workforce.h"
#include "tests/support/ActiveScenePaths.h"
#include "tests/support/ContentFixture.h"
#include "ui/UIAudio.h"
#include "ui/UIInfo.h"
#include "ui/UIMenu.h"

namespace {

// SameColor compares components with ==, so this literal has to equal the screen's own red
// exactly; a nearby shade fails the test.
constexpr Color red{0.80f, 0.08f, 0.06f, 1};
constexpr Color black{0, 0, 0, 1};

// Fire (no requirements) above Tools, which needs Fire at level 1, the hut at level 1, 10 wood,
// 100 dollars, 2 workers and 60 seconds, or 5 coins. The town has enough of everything.
class UIResearchTest : public StateTest, protected ActiveScenePaths {
protected:
    // Declared first because members are built in declaration order and the references below are
    // taken from it.
    ContentFixture content;
    ScriptableResource& coins = content.Coins();
    ScriptableResource& dollars = content.Dollars();
    ScriptableResource& wood = content.Resource("Wood");
    ScriptableBuilding& hut = content.Building("Hut");
    ScriptableResearch& fire = content.Research("Fire");
    ScriptableResearch& tools = content.Research("Tools");

    void SetUp() override {
        StateTest::SetUp();
        wood.nameEng = "Wood";
        wood.nameRus = "Дерево";
        fire.maxLevel = 2;
        fire.nameEng = "Fire";
        fire.nameRus = "Огонь";
        tools.maxLevel = 2;
        tools.nameEng = "Tools";
        tools.nameRus = "Орудия";
        tools.descriptionEng = "Sharp stones.";
        tools.descriptionRus = "Острые камни.";
        tools.sprite = content.Picture("researches/tools.png");
        tools.dollars = {100, 1};
        tools.coins = {5, 0};
        tools.workersNeed = {2, 0};
        tools.researchTime = {60, 1};
        tools.ingredients = {{10, 1, 0, 2, &wood}};
        tools.requiredResearches = {{0, &fire, 1}};
        tools.requiredBuildings = {{1, &hut, 1, 1}};
        content.Install();
        Open();
    }
    // The scene goes first, while the content and the sound player it uses still exist. The flags
    // are static and would carry over into the next test, and selectedBuilding would be left
    // pointing into content that dies with this fixture.
    void TearDown() override {
        Engine::Reset();
        InterfaceFlags::showResearchPanel = false;
        InterfaceFlags::selectedBuilding = nullptr;
        StateTest::TearDown();
    }

    // A fresh town and the research screen open over it.
    void Open() {
        Global::Reset();
        Global::CreateNullLists();
        Global::inhabitantsCurrent = 20;
        Stored(coins).amount = 50;
        Stored(dollars).amount = 1000;
        Stored(wood).amount = 100;
        Entry(fire).level = 1;
        Global::buildings[Global::FindBuildingIndexInGlobalList("Hut")].level = 1;
        Global::showPushMessage = false;
        UIMenu::sceneData = {};
        // Two rows of one research each, joined by a line from Fire to Tools. The row and the
        // place in it form the paths used below, so Tools is at content/1/0.
        UIResearch::sceneData = {{{{&fire, 270}}, {{&tools, 270}}}, {{&fire, &tools}}};
        InterfaceFlags::showResearchPanel = false;
        InterfaceFlags::selectedBuilding = nullptr;
        // Open also runs again inside a test, so the previous scene is dropped before a new one is
        // built.
        Engine::Reset();
        Scene& scene = Engine::NewScene("Game");
        scene.Add<UIAudio>(effects);
        UIMenu& menu = scene.Add<UIMenu>(scene.canvas().root());
        screen = &scene.Add<UIResearch>(menu);
        scene.Add<UIInfo>(scene.canvas().root());
        scene.Add<PlayerHooksInstaller>();
        Frame();
        // The menu button toggles the screen, so showResearchPanel must be false by now for this
        // click to open it.
        Click("UIMenu/buttonResearch");
    }

    // Plays the time as frames of 0.1 seconds, so the countdown sees a run of small steps and not
    // one big one. The count is cut to a whole number: 20.5 seconds give 205 frames.
    void RunSeconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 10); ++i) Frame(0.1f);
    }
    Color ColorAt(const std::string& path) { return As<Text>(At(path))->color; }
    void SelectTools() { Click("UIResearch/content/1/0/button"); }

    // Returns the live entry, not a copy, so tests can change the state through it. Open rebuilds
    // the lists, so look the entry up again after it instead of keeping the reference.
    Research& Entry(const ScriptableResearch& research) {
        return Global::researches[Global::FindResearchIndexInGlobalList(research.name)];
    }
    Resource& Stored(const ScriptableItem& item) {
        return Global::resources[Global::FindResourceIndexInGlobalList(item.name)];
    }
    Resource& Shop(const ScriptableItem& item) {
        return Global::resourcesShop[Global::FindResourceIndexInGlobalListShop(item.name)];
    }
    size_t ClicksHeard() const { return effects.oneShots.size(); }

    SilentAudioPlayer effects;
    UIResearch* screen = nullptr;
};

bool SameColor(Color a, Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

TEST_F(UIResearchTest, ButtonsAreInteractableOnlyWhileTheirConditionsHold) {
    struct Case {
        std::string condition;
        std::function<void()> change;
        bool start;
        bool coins;
        std::string redLabel;  // the figure that turns red, when the condition has one
    };
    // Each change spoils at most one condition, so the expected button states can be traced to it.
    // Dollars, workers and wood matter only to the normal start, coins only to the purchase, while
    // the two requirements and the top level block both.
    const Case cases[] = {
        {"everything there", [] {}, true, true, ""},
        {"too few dollars", [this] { Stored(dollars).amount = 99; }, false, true,
         "UIResearch/textPriceValue"},
        {"too few free workers", [] { Global::inhabitantsCurrent = 1; }, false, true,
         "UIResearch/textWorkersValue"},
        {"too little wood", [this] { Stored(wood).amount = 9; }, false, true,
         "UIResearch/contentIngredients/0/textValue"},
        {"exactly enough wood, half of it in the shop stock",
         [this] {
             // Stock in the town and in the shop counts together: 5 + 5 reaches the 10 needed, and
             // reaching it is enough.
             Stored(wood).amount = 5;
             Shop(wood).amount = 5;
         },
         true, true, ""},
        {"required research below its level", [this] { Entry(fire).level = 0; }, false, false,
         "UIResearch/contentResearches/0/textValue"},
        {"required building below its level",
         [] { Global::buildings[Global::FindBuildingIndexInGlobalList("Hut")].level = 0; }, false, false,
         "UIResearch/contentBuildings/0/textValue"},
        {"too few coins", [this] { Stored(coins).amount = 4; }, true, false, ""},
        {"at the top level", [this] { Entry(tools).level = 2; }, false, false, ""},
        {"a level running",
         [this] {
             // With 30 seconds still to go the level can't be started a second time, but it can
             // still be bought with coins.
             Entry(tools).researching = true;
             Entry(tools).time = 30;
         },
         false, true, ""},
    };
    const std::string figures[] = {"UIResearch/textPriceValue", "UIResearch/textWorkersValue",
                                   "UIResearch/contentIngredients/0/textValue",
                                   "UIResearch/contentResearches/0/textValue",
                                   "UIResearch/contentBuildings/0/textValue"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.condition);
        // Starts over for each case, so that the changes don't add up.
        Open();
        c.change();
        SelectTools();
        EXPECT_EQ(Interactable("UIResearch/buttonResearch"), c.start);
        EXPECT_EQ(Interactable("UIResearch/buttonResearchShop"), c.coins);
        for (const std::string& figure : figures) {
            if (!At(figure) || !Shown(figure)) continue;  // no rows at the top level
            // All visible figures are checked, not just the expected one, so a shortage that
            // colours a wrong figure fails too. Where the case names no red figure, everything
            // must be black.
            EXPECT_TRUE(SameColor(ColorAt(figure), figure == c.redLabel ? red : black)) << figure;
        }
    }
}

TEST_F(UIResearchTest, StartingRunsTheCountdownOnTheTreeAndCompletesTheLevel) {
    SelectTools();
    const size_t clicks = ClicksHeard();
    Click("UIResearch/buttonResearch");
    EXPECT_EQ(ClicksHeard(), clicks + 1);
    // The start takes the level's cost at once: 1000 - 100 dollars and 100 - 10 wood. The 2
    // workers are held by the entry, leaving 20 - 2 = 18 free.
    EXPECT_EQ(Stored(dollars).amount, 900);
    EXPECT_EQ(Stored(wood).amount, 90);
    EXPECT_EQ(Entry(tools).workers, 2);
    EXPECT_EQ(Global::WorkersFree(), 18);
    EXPECT_FALSE(Interactable("UIResearch/buttonResearch"));

    // 205 frames leave about 39.5 of the 60 seconds, and the fraction is dropped in the display.
    // The extra half second keeps the value away from a whole number, where the rounding of many
    // 0.1 steps could tip it to the next second.
    RunSeconds(20.5f);
    EXPECT_TRUE(Shown("UIResearch/content/1/0/panelTime"));
    EXPECT_EQ(TextAt("UIResearch/content/1/0/panelTime/textTime"), "39");
    EXPECT_EQ(TextAt("UIResearch/textTimeLeftValue"), "39s");
    EXPECT_EQ(TextAt("UIResearch/textTimeValue"), "1m");
    EXPECT_FALSE(Shown("UIResearch/content/1/0/imageInProgress/0"));

    RunSeconds(40);
    EXPECT_EQ(Entry(tools).level, 1);
    EXPECT_FALSE(Entry(tools).researching);
    EXPECT_EQ(Global::WorkersFree(), 20);
    EXPECT_FALSE(Shown("UIResearch/content/1/0/panelTime"));
    // One mark per level reached: after level 1 of 2 the first is on and the second stays off.
    EXPECT_TRUE(Shown("UIResearch/content/1/0/imageInProgress/0"));
    EXPECT_FALSE(Shown("UIResearch/content/1/0/imageInProgress/1"));
    EXPECT_EQ(TextAt("UIInfo/text"), "Completed research Tools");
    ASSERT_EQ(Global::notifications.size(), 1u);
    EXPECT_EQ(Global::notifications[0].text.Compose(), "Completed research Tools");
    EXPECT_EQ(Global::notifications[0].type, NotificationsType::research);
    EXPECT_EQ(TextAt("UIResearch/textTimeLeftValue"), "");
}

TEST_F(UIResearchTest, CoinsBuyExactlyOneLevelEvenWhenPressedAgainBeforeItLands) {
    SelectTools();
    ASSERT_TRUE(canvas().Click("UIResearch/buttonResearchShop").ok);
    // Pressed again in the same frame: the level bought is still waiting to complete.
    ASSERT_TRUE(canvas().Click("UIResearch/buttonResearchShop").ok);
    // Far less than the 60 seconds of a normal run, so the level can only have come from the
    // purchase.
    RunSeconds(2);
    EXPECT_EQ(Entry(tools).level, 1);
    // 50 - 5: a second charge would have left 40.
    EXPECT_EQ(Stored(coins).amount, 45);
    EXPECT_EQ(Global::notifications.size(), 1u);
    EXPECT_EQ(TextAt("UIResearch/buttonResearchShop"), "5");
    EXPECT_TRUE(Interactable("UIResearch/buttonResearchShop"));  // the next level is for sale
}

TEST_F(UIResearchTest, InformationPanelReadsInTheLanguageOfTheGame) {
    struct Case {
        Languages language;
        const char* name;
        const char* description;
        const char* ingredient;
        const char* researchLevel;
        const char* building;
    };
    const Case cases[] = {
        {Languages::Eng, "Tools", "Sharp stones.", "Wood", "Level 1", "Hut"},
        {Languages::Rus, "Орудия", "Острые камни.", "Дерево", "Уровень 1", "Хижина"},
        // No German names given: English names, German captions.
        {Languages::Ger, "Tools", "Sharp stones.", "Wood", "Stufe 1", "Hut"},
    };
    // The screen is already open at this point, so the name has to be read when the panel is
    // filled, not when the scene is built.
    hut.nameRus = "Хижина";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Global::language = c.language;
        // Tools stays selected from the previous round, so this click has to refresh the texts
        // even though the selection doesn't change.
        SelectTools();
        EXPECT_EQ(TextAt("UIResearch/textNameValue"), c.name);
        EXPECT_EQ(TextAt("UIResearch/textDescriptionValue"), c.description);
        EXPECT_EQ(TextAt("UIResearch/contentIngredients/0/textName"), c.ingredient);
        EXPECT_EQ(TextAt("UIResearch/contentIngredients/0/textValue"), "10 / 100");
        EXPECT_EQ(TextAt("UIResearch/contentResearches/0/textValue"), c.researchLevel);
        EXPECT_EQ(TextAt("UIResearch/contentBuildings/0/textName"), c.building);
        EXPECT_EQ(TextAt("UIResearch/contentBuildings/0/textValue"), c.researchLevel);
        EXPECT_EQ(TextAt("UIResearch/content/1/0/textName"), c.name);
        // Only English uses the English font set; German shares the set used for Russian.
        EXPECT_EQ(As<Text>(At("UIResearch/textNameValue"))->font.set,
                  c.language == Languages::Eng ? FontSet::English : FontSet::Russian);
    }
    EXPECT_EQ(TextAt("UIResearch/textPriceValue"), "100 $");
    EXPECT_EQ(TextAt("UIResearch/textWorkersValue"), "2");
}

TEST_F(UIResearchTest, RowsLeadToTheirResearchOrBuildingAndCloseClearsTheSelection) {
    SelectTools();
    Click("UIResearch/contentBuildings/0/button");
    ASSERT_NE(InterfaceFlags::selectedBuilding, nullptr);
    EXPECT_EQ(InterfaceFlags::selectedBuilding->name, "Hut");
    EXPECT_EQ(screen->selectedResearch, &tools);

    Click("UIResearch/contentResearches/0/button");
    EXPECT_EQ(screen->selectedResearch, &fire);
    EXPECT_EQ(TextAt("UIResearch/textNameValue"), "Fire");
    // Fire has no requirements, so the three lists disappear instead of standing empty.
    EXPECT_FALSE(Shown("UIResearch/panelIngredients"));
    EXPECT_FALSE(Shown("UIResearch/panelResearches"));
    EXPECT_FALSE(Shown("UIResearch/panelBuildings"));

    Click("UIResearch/buttonClose");
    RunSeconds(1);
    EXPECT_EQ(screen->selectedResearch, nullptr);
    EXPECT_FALSE(Shown("UIResearch/panelResearchInfo"));
}

TEST_F(UIResearchTest, CountdownRunsWithTheScreenClosed) {
    Click("UIMenu/buttonResearch");
    ASSERT_FALSE(InterfaceFlags::showResearchPanel);
    // Writes the running state straight into the entry, so that no click on the research screen is
    // involved; the 31 seconds played below outlast the 30 set here.
    Entry(tools).researching = true;
    Entry(tools).time = 30;
    RunSeconds(31);
    EXPECT_EQ(Entry(tools).level, 1);
    EXPECT_FALSE(Entry(tools).researching);
}

TEST(UIResearchSceneDataTest, ReadsTheTreeAndNamesEveryFault) {
    ContentFixture content;
    content.Research("Fire");
    content.Research("Tools");
    content.Install();
    // Four faults among good entries: an unknown name, a place without a research, a line with one
    // end and a line to an unknown name.
    SceneData data("scenes/game/UIResearch.json", SceneData::Json::parse(R"({
        "rows": [[{"research": "Fire", "x": 100}, {"research": "Fier", "x": 300}, {"x": 1}],
                 [{"research": "Tools", "x": 100}]],
        "lines": [["Fire", "Tools"], ["Fire"], ["Fire", "Tool"]]
    })"));
    UIResearch::ReadSceneData(data);
    // Faulty entries are dropped and the rest kept: one of three places in the first row, and one
    // of three lines.
    ASSERT_EQ(UIResearch::sceneData.rows.size(), 2u);
    ASSERT_EQ(UIResearch::sceneData.rows[0].size(), 1u);
    EXPECT_EQ(UIResearch::sceneData.rows[0][0].research->name, "Fire");
    EXPECT_EQ(UIResearch::sceneData.rows[1][0].x, 100);
    ASSERT_EQ(UIResearch::sceneData.lines.size(), 1u);
    EXPECT_EQ(UIResearch::sceneData.lines[0].to->name, "Tools");
    ASSERT_EQ(data.problems().size(), 4u);
    EXPECT_NE(data.problems()[0].Line().find("rows[0][1].research"), std::string::npos);
    EXPECT_NE(data.problems()[1].Line().find("rows[0][2]: must be"), std::string::npos);
    EXPECT_NE(data.problems()[2].Line().find("lines[1]: must be [from, to]"), std::string::npos);
    EXPECT_NE(data.problems()[3].Line().find("lines[2][1]"), std::string::npos);
    // sceneData is static and holds pointers into the local content, so it is emptied before that
    // goes away.
    UIResearch::sceneData = {};
}

}  // namespace
