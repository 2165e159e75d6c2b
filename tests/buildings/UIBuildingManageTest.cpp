/*
 * Exercises the panel where a built building is managed: worker sliders, tool choosers, mining
 * rates, the manager, prayer and the way in and out. SetUp installs the content, sets levels and
 * workers in Global and builds the scene; Manage then opens the panel for a building. From there a
 * test either moves a control and looks at the record, or changes the record and looks at the
 * texts after a frame. Free workers are the state shared by the sliders: what one job takes is no
 * longer there for the others.
 */
#include "buildings/UIBuildingManage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "buildings/UIBonuses.h"
#include "buildings/UIBuild.h"
#include "heroes/Heroes.h"
#include "heroes/UIPeoples.h"
#include "platform/engine/AudioPlayer.h"
#include "platform/engine/Engine.h"
#include "state/Global.h"
#include "state/InterfaceFlags.h"
#include "state/Workforce.h"
#include "tests/support/ActiveScenePaths.h"
#include "tests/support/ContentFixture.h"
#include "ui/UIAudio.h"
#include "ui/UIInfo.h"
#include "ui/UIMenu.h"

namespace {

// A sawmill with an axe and a barrow, a camp, a chapel, a bank and a hall with a manager's
// seat, all built, and the building screen over them.
class UIBuildingManageTest : public StateTest, protected ActiveScenePaths {
protected:
    ContentFixture content;
    ScriptableResource& wood = content.Resource("Wood");
    ScriptableInstrument& axe = content.Tool("Axe");
    ScriptableInstrument& barrow = content.Tool("Barrow");
    ScriptablePeople& foreman = content.Hero("Foreman");
    ScriptableBuilding& sawmill = content.Building("Sawmill");
    ScriptableBuilding& camp = content.Building("Camp");
    ScriptableBuilding& chapel = content.Building("Chapel");
    ScriptableBuilding& bank = content.Building("Bank");
    ScriptableBuilding& hall = content.Building("Hall");

    // Global is reset after Install and its lists are made anew, so levels and worker counts are
    // written after both. Seven inhabitants with three at the mine leave four free, the number the
    // slider tests start from.
    void SetUp() override {
        StateTest::SetUp();
        sawmill.buildingType = BuildingsType::mining;
        sawmill.managedWorkers = true;
        sawmill.managerAvailable = true;
        sawmill.maxLevel = 5;
        // Holds for mining and transport separately: 5 miners and 5 carriers would both be within
        // it, given enough people.
        sawmill.workersMax = {5, 0};
        sawmill.miningRate = {60, 1};
        sawmill.minedResources = {{&wood, 100, 2}};
        sawmill.miningTools = {&axe};
        sawmill.transportationTools = {&barrow};
        axe.mineSpeedBonus = 25;
        barrow.transportationSpeedBonus = 10;
        barrow.transportationWeightBonus = 0;
        camp.managedSendWorkers = true;
        chapel.managedPrayer = true;
        chapel.showDescription = true;
        bank.managedSellBuyResources = true;
        hall.managerAvailable = true;
        foreman.rarity = RarityType::legendary;
        foreman.bonuses = {{HeroBonusType::miningSpeed, 0.5f}};
        foreman.needParts = {1, 2, 3};
        content.Install();
        Global::Reset();
        Global::CreateNullLists();
        for (ScriptableBuilding* building : {&sawmill, &camp, &chapel, &bank, &hall})
            Record(*building).level = 1;
        Global::inhabitantsCurrent = 7;
        Record(sawmill).workersMining = 3;

        Engine::Reset();
        Scene& scene = Engine::NewScene("Game");
        scene.Add<UIInfo>(scene.canvas().root());
        scene.Add<UIAudio>(effects);
        bonuses = &scene.Add<UIBonuses>(scene.canvas().root());
        UIMenu& menu = scene.Add<UIMenu>(scene.canvas().root());
        ui = &scene.Add<UIBuild>(menu);
        ui->buildings = {&sawmill, &camp, &chapel, &bank, &hall};
        Frame();
        canvas().Layout(540, 960);
    }
    void TearDown() override {
        Engine::Reset();
        InterfaceFlags::selectedBuilding = nullptr;
        InterfaceFlags::showBuilding = false;
        InterfaceFlags::showBuildingInfo = false;
        StateTest::TearDown();
    }

    // What a tap on the building on the map does.
    void Manage(const ScriptableBuilding& building) {
        ui->OpenBuildingManager(building);
        ui->ShowDropdowns();
        Frame();
    }
    Slider& SliderAt(const std::string& path) { return *As<Slider>(At(path)); }
    // A slider moved, then the frame that shows its effect.
    void Slide(const std::string& path, float value) {
        // Names the base class because this method hides the inherited helper; without the prefix
        // it would call itself without end.
        ActiveScenePaths::Slide(path, value);
        Frame();
    }
    Buildings& Record(const ScriptableBuilding& building) {
        return Global::buildings[Global::FindBuildingIndexInGlobalList(building.name)];
    }
    Instrument& Stock(const ScriptableItem& tool) {
        return Global::instruments[Global::FindInstrumentIndexInGlobalList(tool.name)];
    }

    SilentAudioPlayer effects;
    UIBuild* ui = nullptr;
    UIBonuses* bonuses = nullptr;
};

// The limit is the smallest of free plus assigned workers, the building's maximum and, with a tool
// chosen, its stock: min(7, 5) = 5 without a tool, min(7, 5, 4) = 4 with four axes, min(7, 5, 20)
// = 5 with twenty. The three miners already at work fit within each limit, so the value does not
// move.
TEST_F(UIBuildingManageTest, MiningSliderLimitIsFreeWorkersAndAssignedCappedByMaxAndToolStock) {
    struct Case {
        const char* what;
        int32_t tool;
        int64_t stock;
        float limit;
    };
    // 4 free and 3 assigned make 7, above the building's 5.
    const Case cases[] = {{"no tool", 0, 0, 5}, {"4 axes", 1, 4, 4}, {"20 axes", 1, 20, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Tool numbers start at 1 in the order of miningTools, and 0 means no tool; that is why
        // the stock of 0 axes sets no limit in the first case.
        Record(sawmill).mineTool = c.tool;
        Stock(axe).amount = c.stock;
        Manage(sawmill);
        ASSERT_EQ(Global::WorkersFree(), 4);
        EXPECT_EQ(SliderAt("UIBuild/sliderWorkers").maxValue(), c.limit);
        EXPECT_EQ(SliderAt("UIBuild/sliderWorkers").value(), 3);
        EXPECT_EQ(TextAt("UIBuild/textWorkersValue"), "3");
    }
}

// Both jobs draw on the same free workers. Asking for 99 carriers gives min(4 + 0, 5) = 4 and
// leaves nobody free, so the miners' slider ends at their own 3. Lowering the miners from 3 to 1
// frees two people for the camp.
TEST_F(UIBuildingManageTest, SlidersStoreTheirCountsAndNeverTakeMoreThanTheFreeWorkers) {
    Manage(sawmill);
    Slide("UIBuild/sliderTransportation", 99);
    EXPECT_EQ(Record(sawmill).workersTransportation, 4) << "all 4 free workers, below the limit of 5";
    EXPECT_EQ(Global::WorkersFree(), 0);
    Frame();
    EXPECT_EQ(TextAt("UIBuild/textTransportationValue"), "4");
    EXPECT_EQ(TextAt("UIBuild/textWorkersBudget"), "0 free in town · up to 5 per job");
    EXPECT_EQ(SliderAt("UIBuild/sliderWorkers").maxValue(), 3) << "no one left to add to the miners";
    Slide("UIBuild/sliderWorkers", 1);
    EXPECT_EQ(Record(sawmill).workersMining, 1);
    EXPECT_EQ(Global::WorkersFree(), 2);

    // These counts are kept in Global, not in the camp's record. Hunting takes both free workers,
    // so a request of 3 for water gets 0; when one hunter is released, the same request gets 1.
    Manage(camp);
    EXPECT_EQ(TextAt("UIBuild/textSendWorkersFreeValue"), "2");
    Slide("UIBuild/sliderHunters", 50);
    EXPECT_EQ(Global::workersHunters, 2);
    Slide("UIBuild/sliderWater", 3);
    EXPECT_EQ(Global::workersWater, 0);
    EXPECT_EQ(Global::WorkersFree(), 0);
    Slide("UIBuild/sliderHunters", 1);
    EXPECT_EQ(Global::workersHunters, 1);
    Slide("UIBuild/sliderWater", 3);
    EXPECT_EQ(Global::workersWater, 1);
    EXPECT_EQ(TextAt("UIBuild/textWaterValue"), "1");
}

// Entry 0 is None and the tools follow, so the chosen position can be stored as the tool number. A
// tool without stock is still listed, as the barrow with 0 shows.
TEST_F(UIBuildingManageTest, ToolChoosersListNoneThenEachToolWithItsStockAndStoreTheChoice) {
    Stock(axe).amount = 3;
    Manage(sawmill);
    EXPECT_EQ(As<Dropdown>(At("UIBuild/dropdownMiningTool"))->options(),
              (std::vector<std::string>{"None", "Axe : 3"}));
    EXPECT_EQ(As<Dropdown>(At("UIBuild/dropdownTransportationTool"))->options(),
              (std::vector<std::string>{"None", "Barrow : 0"}));
    EXPECT_EQ(TextAt("UIBuild/textMineBonus"), "Bonus : none");
    EXPECT_EQ(TextAt("UIBuild/textTransportationBonus"), "Bonus : none");

    ASSERT_TRUE(canvas().Choose("UIBuild/dropdownMiningTool", 1).ok);
    Frame();
    EXPECT_EQ(Record(sawmill).mineTool, 1);
    EXPECT_EQ(Record(sawmill).workersMining, 3);
    EXPECT_EQ(TextAt("UIBuild/textMineBonus"), "Speed Bonus : 25%");
    EXPECT_EQ(SliderAt("UIBuild/sliderWorkers").maxValue(), 3) << "three axes";

    ASSERT_TRUE(canvas().Choose("UIBuild/dropdownTransportationTool", 1).ok);
    Frame();
    EXPECT_EQ(Record(sawmill).transportationTool, 1);
    EXPECT_EQ(TextAt("UIBuild/textTransportationBonus"), "Speed Bonus : 10%");
    // Choosing a tool that is out of stock is allowed and stored, and its bonus is shown, but the
    // slider then has no room: min(4, 5, 0) = 0.
    EXPECT_EQ(SliderAt("UIBuild/sliderTransportation").maxValue(), 0) << "no barrows in stock";

    Stock(axe).amount = 7;
    Manage(sawmill);
    EXPECT_EQ(As<Dropdown>(At("UIBuild/dropdownMiningTool"))->options()[1], "Axe : 7");
    EXPECT_EQ(TextAt("UIBuild/dropdownMiningTool"), "Axe : 7") << "the stored choice shows";
}

TEST_F(UIBuildingManageTest, TheMiningRateIsWhatTheMinersBringInAMinute) {
    struct Case {
        const char* what;
        float period;
        int32_t miners;
        int32_t yield;
        bool manager;  // the foreman's mining speed halves the cycle
        const char* rate;
    };
    // Each miner brings 2 wood a cycle.
    const Case cases[] = {
        {"a cycle a minute", 60, 3, 100, false, "6 per min"},
        {"a cycle every 14.25 s", 14.25f, 1, 100, false, "8.4 per min"},
        {"every other draw", 60, 3, 50, false, "3 per min"},
        {"a yield past 100 is every draw", 60, 3, 150, false, "6 per min"},
        {"the manager shortens the cycle", 60, 3, 100, true, "12 per min"},
        {"no miners", 60, 0, 100, false, "0 per min"},
    };
    People& hero = Global::heroes[Global::FindHeroIndexInGlobalList(foreman.name)];
    hero.level = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sawmill.miningRate = {c.period, 1};
        sawmill.minedResources = {{&wood, c.yield, 2}};
        Record(sawmill).workersMining = c.miners;
        // A hero is placed by the building's name. Writing the field in each pass takes the
        // foreman off the sawmill again, so the cases do not depend on their order.
        hero.placeId = c.manager ? sawmill.name : "";
        Manage(sawmill);
        EXPECT_EQ(TextAt("UIBuild/contentResource/0/textRate"), c.rate);
        // The yield is shown as it is set, so 150 reads 150% although the rate counts it as 100.
        EXPECT_EQ(TextAt("UIBuild/contentResource/0/textYield"), std::to_string(c.yield) + "% chance");
    }
    // Stored amounts run parallel to minedResources, so one value suffices here, and a frame must
    // show it without the panel being reopened.
    Record(sawmill).resources = {45};
    Frame();
    EXPECT_EQ(TextAt("UIBuild/contentResource/0/textAmount"), "45 stored");

    // The axe's speed is shown beside its chooser, but the mining does not go faster with it.
    Stock(axe).amount = 3;
    Record(sawmill).mineTool = 1;
    Manage(sawmill);
    EXPECT_EQ(TextAt("UIBuild/textMineBonus"), "Speed Bonus : 25%");
    EXPECT_EQ(TextAt("UIBuild/contentResource/0/textRate"), "0 per min");
}

// With a maximum of 3, levels 1 and 2 offer the next one and level 3 does not. The upgrade panel's
// text changes along with the buttons, from "2 -> 3" to "3 · top level".
TEST_F(UIBuildingManageTest, AtTheTopLevelThereIsNoUpgradeToOffer) {
    struct Case {
        int32_t level;
        bool upgradeOffered;
    };
    sawmill.maxLevel = 3;
    for (const Case c : {Case{1, true}, Case{2, true}, Case{3, false}}) {
        SCOPED_TRACE(c.level);
        Record(sawmill).level = c.level;
        Manage(sawmill);
        EXPECT_EQ(Shown("UIBuild/buttonManageBuild"), c.upgradeOffered);
        // Switched on directly, since at level 3 the button that leads to this panel is hidden. It
        // is switched off again below so that it does not stay open into the next pass.
        ui->panelBuildUpgrade->SetActive(true);
        Frame();
        EXPECT_EQ(Shown("UIBuild/buttonBuildUpgradeApply"), c.upgradeOffered);
        EXPECT_EQ(TextAt("UIBuild/text_BuildUpgrade_LevelValue"),
                  c.upgradeOffered ? std::to_string(c.level) + " -> " + std::to_string(c.level + 1)
                                   : "3 · top level");
        ui->panelBuildUpgrade->SetActive(false);
    }
}

// Buildings are opened one after another on the same screen, and hidden panels are checked as well
// as shown ones, so one left over from the previous building is noticed. A new panel has to be
// added to the list of names to be covered.
TEST_F(UIBuildingManageTest, SubPanelsFollowTheBuildingsFlags) {
    struct Case {
        ScriptableBuilding* building;
        std::vector<const char*> shown;
    };
    const std::vector<const char*> all = {"panelManager",          "panelSendWorkers", "panelWorkers",
                                          "panelSellBuy",          "panelMining",      "panelPrayer",
                                          "panelManageDescription"};
    const Case cases[] = {
        {&sawmill, {"panelManager", "panelWorkers", "panelMining"}},
        {&camp, {"panelSendWorkers"}},
        {&chapel, {"panelPrayer", "panelManageDescription"}},
        {&bank, {"panelSellBuy"}},
        {&hall, {"panelManager"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.building->name);
        Manage(*c.building);
        EXPECT_EQ(TextAt("UIBuild/textBuildingManageName"), c.building->name);
        for (const char* panel : all) {
            // Wrapping the name in std::string makes std::find compare the text; two const char
            // pointers would be compared by address, which need not match for equal literals.
            const bool expected =
                std::find(c.shown.begin(), c.shown.end(), std::string(panel)) != c.shown.end();
            EXPECT_EQ(Shown(std::string("UIBuild/") + panel), expected) << panel;
        }
    }
    EXPECT_FALSE(Shown("UIBuild/panelManageAds")) << "no construction under way";
}

// An empty seat shows blank texts, a black logo and the first rarity colour. Filling it takes a
// level and the hall's name in the hero's record, after which a frame is enough; the rarity then
// picks its colour by the enum's number.
TEST_F(UIBuildingManageTest, ManagerSectionWithAndWithoutAHero) {
    Manage(hall);
    EXPECT_FALSE(Shown("UIBuild/managerLevel"));
    EXPECT_EQ(TextAt("UIBuild/textManagerName"), "");
    EXPECT_EQ(TextAt("UIBuild/textManagerBonuses"), "");
    EXPECT_EQ(As<Image>(At("UIBuild/imageManagerLogo"))->color, (Color{0, 0, 0, 1}));
    EXPECT_EQ(As<Image>(At("UIBuild/imageManagerRarity"))->color, UIPeoples::sceneData.rarityColors[0]);

    People& hero = Global::heroes[Global::FindHeroIndexInGlobalList(foreman.name)];
    hero.level = 2;
    hero.placeId = hall.name;
    Frame();
    EXPECT_TRUE(Shown("UIBuild/managerLevel"));
    EXPECT_EQ(TextAt("UIBuild/managerLevel/textManagerLevel"), "2");
    EXPECT_EQ(TextAt("UIBuild/textManagerName"), "Foreman");
    EXPECT_EQ(TextAt("UIBuild/textManagerBonuses"), Global::HeroBonuses(hero).value());
    EXPECT_EQ(As<Image>(At("UIBuild/imageManagerLogo"))->color, (Color{1, 1, 1, 1}));
    EXPECT_EQ(As<Image>(At("UIBuild/imageManagerRarity"))->color,
              UIPeoples::sceneData.rarityColors[static_cast<size_t>(RarityType::legendary)]);

    Click("UIBuild/buttonAddManager");
    EXPECT_FALSE(Shown("UIBuild/panelBuildingManage"));
    EXPECT_TRUE(Shown("UIMenu/panelPeople"));
}

// Each step builds on the one before: the second button replaces the first prayer, and pressing it
// again ends the prayer. With none left the bonus slot is hidden, so its text is compared only
// where a badge is expected.
TEST_F(UIBuildingManageTest, PrayerButtonsInTurnKeepOnePrayerAndTheBadgeSaysWhich) {
    Manage(chapel);
    EXPECT_FALSE(bonuses->slotPray->activeSelf());
    struct Step {
        const char* button;
        PreyType prayer;
        const char* badge;
    };
    const Step steps[] = {
        {"UIBuild/buttonPrayForBuildSpeed", PreyType::buildSpeed, "30% \n Build"},
        {"UIBuild/buttonPrayForResearchSpeed", PreyType::researchSpeed, "30% \nResearch"},
        {"UIBuild/buttonPrayForResearchSpeed", PreyType::none, nullptr},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.button);
        Click(step.button);
        Frame();
        EXPECT_EQ(Global::prayType, step.prayer);
        EXPECT_EQ(Shown("UIBuild/imagePrayBuildSpeed"), step.prayer == PreyType::buildSpeed);
        EXPECT_EQ(Shown("UIBuild/imagePrayResearchSpeed"), step.prayer == PreyType::researchSpeed);
        EXPECT_EQ(bonuses->slotPray->activeSelf(), step.badge != nullptr);
        if (step.badge) {
            EXPECT_EQ(bonuses->textInfo->text, step.badge);
        }
    }
}

// Goes in by the buttons rather than by Manage. The axes are set after the building is selected
// and before the panel opens, so the entry "Axe : 2" shows that this way in also fills the chooser
// with the current stock.
TEST_F(UIBuildingManageTest, ManageButtonsOpenThePanelAndItsButtonsLeaveIt) {
    InterfaceFlags::selectedBuilding = &sawmill;
    Click("UIMenu/buttonBuild");
    ui->SelectBuilding(sawmill);
    Frame();
    Stock(axe).amount = 2;
    Click("UIBuild/buttonInfoManage");
    EXPECT_TRUE(Shown("UIBuild/panelBuildingManage"));
    EXPECT_EQ(As<Dropdown>(At("UIBuild/dropdownMiningTool"))->options()[1], "Axe : 2");
    Click("UIBuild/buttonManageBuild");
    EXPECT_FALSE(Shown("UIBuild/panelBuildingManage"));
    EXPECT_TRUE(Shown("UIBuild/panelBuildUpgrade"));
    Click("UIBuild/buttonBuildManage");
    EXPECT_TRUE(Shown("UIBuild/panelBuildingManage"));
    Click("UIBuild/buttonManageClose");
    EXPECT_FALSE(Shown("UIBuild/panelBuildingManage"));

    Manage(sawmill);
    // Clearing the selection must close the panel within a frame, without a click. The panel's own
    // active flag is read here instead of its visibility on the screen.
    InterfaceFlags::selectedBuilding = nullptr;
    Frame();
    EXPECT_FALSE(ui->panelBuildingManage->activeSelf()) << "nothing selected, nothing to manage";
}

}  // namespace
