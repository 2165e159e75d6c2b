// The main menu and the town screen driven by widget path, as a player presses them.
#include <gtest/gtest.h>

#include "economy/Ledger.h"
#include "platform/engine/Engine.h"
#include "state/Global.h"
#include "state/InterfaceFlags.h"
#include "tests/support/ActiveScenePaths.h"
#include "tests/support/ContentFixture.h"
#include "ui/ScreenStyle.h"
#include "ui/UIInfo.h"
#include "ui/UIMenu.h"
#include "ui/UITown.h"

namespace {

// Builds the menu with the town screen inside it on a fresh engine scene, so a test can press
// widget paths and read back text, visibility and flags. State lives in static Global,
// InterfaceFlags and sceneData members, which is why set-up rewrites what it depends on and a test
// puts back what else it changes.
class MenuScreen : public StateTest, protected ActiveScenePaths {
protected:
    void SetUp() override {
        StateTest::SetUp();
        warehouse = &content.Building("Warehouse");
        content.Resource("Wood");
        content.Coins();
        content.Dollars();
        // Install follows the declarations; from then on the tests find Wood and Warehouse by name
        // in the Global lists.
        content.Install();
        InterfaceFlags::showBuilding = false;
        InterfaceFlags::showBoosts = false;
        // The scene data is static and outlives a scene, so it is set before the widgets are
        // added. The warehouse given to the town is the building its locked tabs wait for.
        UIMenu::sceneData = {};
        UITown::sceneData.accessToTheWarehouse = warehouse;
        Engine::Reset();
        Scene& scene = Engine::NewScene("Game");
        menu = &scene.Add<UIMenu>(scene.canvas().root());
        town = &scene.Add<UITown>(*menu);
        // One frame before any press, so the screens have started and taken in the state set
        // above.
        Frame();
    }
    void TearDown() override {
        Engine::Reset();
        StateTest::TearDown();
    }

    void Settle() {
        for (int i = 0; i < 30; ++i) Frame();
    }
    // A press, then half a second for the bars and screens to slide into place.
    void Click(const std::string& path) {
        Press(path);
        Settle();
    }
    // The button must have a child named icon that is an Image, since the result is used without a
    // check.
    Color IconTint(Button* button) { return As<Image>(button->FindChild("icon"))->color; }
    // Writes the level straight into the state: no cost, no construction time, no notification.
    // The screens notice it only when a frame runs, so callers follow it with Frame or Click.
    void BuildWarehouse() { Global::buildings[Global::FindBuildingIndexInGlobalList("Warehouse")].level = 1; }

    ContentFixture content;
    // Points into content, while menu and town below point into the scene and are valid only until
    // Engine::Reset.
    ScriptableBuilding* warehouse = nullptr;
    UIMenu* menu = nullptr;
    UITown* town = nullptr;
};

TEST_F(MenuScreen, BuildButtonOpensClosesAndReopensTheBuildScreen) {
    Click("UIMenu/buttonBuild");
    EXPECT_TRUE(Shown("UIMenu/panelBuild"));
    EXPECT_TRUE(InterfaceFlags::showBuilding);
    EXPECT_EQ(IconTint(menu->buttonBuild), menu->colorSelect);

    Click("UIMenu/buttonBuild");
    EXPECT_FALSE(Shown("UIMenu/panelBuild"));
    EXPECT_FALSE(InterfaceFlags::showBuilding);
    // A null lastMenuShown is how the menu says that no screen is open; a second press on the same
    // button has to bring it back to that.
    EXPECT_EQ(menu->lastMenuShown, nullptr);
    EXPECT_EQ(IconTint(menu->buttonBuild), menu->colorNonSelect) << "nothing open, nothing selected";

    Click("UIMenu/buttonBuild");
    EXPECT_TRUE(Shown("UIMenu/panelBuild"));
    EXPECT_TRUE(InterfaceFlags::showBuilding);
}

TEST_F(MenuScreen, OneScreenAtATimeAndSecondaryPanelsCloseWithIt) {
    Panel& info = menu->panelBuild->AddChild<Panel>("panelInfoBuild");
    info.panelState.state = true;
    // Being a child of the build panel is not the whole arrangement: the test also enters the
    // panel in panelsCheck, the menu's list of secondary panels.
    menu->panelsCheck.push_back(&info);
    Click("UIMenu/buttonBuild");
    // Set once more after the build screen has opened. Whatever opening did to it, a false at the
    // end can then only come from the change to the shop.
    info.panelState.state = true;
    Click("UIMenu/buttonShop");
    EXPECT_TRUE(Shown("UIMenu/panelShop"));
    EXPECT_FALSE(Shown("UIMenu/panelBuild"));
    EXPECT_FALSE(info.panelState.state);
    EXPECT_FALSE(InterfaceFlags::showBuilding);
    EXPECT_EQ(IconTint(menu->buttonShop), menu->colorSelect);
    EXPECT_EQ(IconTint(menu->buttonBuild), menu->colorNonSelect);
}

TEST_F(MenuScreen, BoostsNotificationOpensBoostsAndHighlightsItsButton) {
    InterfaceFlags::showRedInfoBoosts = true;
    // Called directly, as a route to the boosts screen that does not go through its button. It
    // selects the icon like a press but leaves showBoosts and the red mark alone; the press
    // further down is what removes the mark.
    menu->NotificationsBoosts();
    Settle();
    EXPECT_TRUE(Shown("UIMenu/panelBoosts"));
    EXPECT_EQ(IconTint(menu->buttonBoosts), menu->colorSelect);
    EXPECT_FALSE(InterfaceFlags::showBoosts) << "notifications set no flags";
    EXPECT_TRUE(Shown("UIMenu/panelInfoBoosts")) << "and clear no red marks";
    Click("UIMenu/buttonBoosts");
    EXPECT_FALSE(Shown("UIMenu/panelInfoBoosts"));
    // SetUp itself resets only showBuilding and showBoosts, so this static flag is lowered here
    // for the tests that follow.
    InterfaceFlags::showRedInfoBoosts = false;
}

TEST_F(MenuScreen, ResearchButtonWaitsForItsBuilding) {
    // Reuses the fixture's warehouse as the building that research waits for. At level 0 the press
    // is refused, at level 1 it is taken; canvas().Click is used because its result tells the two
    // apart.
    menu->accessToTheResearches = warehouse;
    Frame();
    EXPECT_FALSE(canvas().Click("UIMenu/buttonResearch").ok);
    BuildWarehouse();
    Frame();
    EXPECT_TRUE(canvas().Click("UIMenu/buttonResearch").ok);
}

// The interface font runs about half an em a character: the dollars' figure must fit the box
// between its icon and the settings gear (126 units) however long it grows.
TEST_F(MenuScreen, TheDollarsFigureKeepsClearOfTheGear) {
    constexpr float boxWidth = 126;
    for (int32_t capacity : {20000, 30000, 200000, 2000000}) {
        Global::dollarsMaxDefault = capacity;
        // IncreaseDollars takes a difference, so the present amount is subtracted to land one
        // below the capacity. After 19,999 in the first pass, the second adds 30,000 - 1 - 19,999
        // = 10,000 and reaches 29,999.
        Global::IncreaseDollars(capacity - 1 - Global::GetDollarsAmount());
        Frame();
        const Text& figure = *UIMenu::singleton->textDollars;
        // Half the font size per character, times the length. A text of 12 characters such as
        // "4.20K/20.00K" may be at most 126 / 6 = 21 high; at the smallest allowed size, 15, the
        // box takes 16 characters.
        EXPECT_LE(figure.fontSize * 0.5f * static_cast<float>(figure.text.size()), boxWidth) << figure.text;
        EXPECT_GE(figure.fontSize, 15) << figure.text << " stays readable";
    }
}

TEST_F(MenuScreen, TopBarShowsWhatThePlayerOwnsAndATapSaysWhatEachFigureIs) {
    Engine::ActiveScene()->Add<UIInfo>(canvas().root());
    // Three hunters out of 20 inhabitants leave the 17 free workers expected both in the bar and
    // in the explanation.
    Global::workersHunters = 3;
    Global::IncreaseCoins(1234);
    Global::IncreaseDollars(4200);
    Frame();
    // The bar shortens 1,234 to thousands with two decimals, while the tap below gives the exact
    // figure.
    EXPECT_EQ(TextAt("UIMenu/textCoinsValue"), "1.23K");
    EXPECT_EQ(TextAt("UIMenu/textDollars"), "4.20K/20.00K") << "against the bank's capacity";
    EXPECT_EQ(TextAt("UIMenu/textInhabitantsValue"), "17");

    struct Case {
        const char* button;
        const char* explanation;
    };
    for (const Case& c : {Case{"UIMenu/buttonCoins", "Coins: 1,234. Spend them in the shop."},
                          Case{"UIMenu/buttonDollars",
                               "Dollars: 4,200 of the 20,000 your bank holds. A bigger bank holds more."},
                          Case{"UIMenu/buttonWorkers", "Free workers: 17 of 20 inhabitants have no job yet."}}) {
        // A press and a single frame: the explanation has to be there at once, with no time for
        // anything to slide in.
        Press(c.button);
        Frame();
        EXPECT_EQ(TextAt("UIInfo/text"), c.explanation) << c.button;
    }
}

TEST_F(MenuScreen, BeforeTheWarehouseOnlyTheQuestsTabCanBeUsed) {
    Click("UIMenu/buttonTown");
    EXPECT_TRUE(InterfaceFlags::showTownQuests);
    EXPECT_FALSE(InterfaceFlags::showTownInfo);
    EXPECT_TRUE(Shown("UITown/panelQuests"));
    EXPECT_FALSE(Shown("UITown/panelTownInfo"));
    for (const std::string tab : {"UITown/buttonTownInfo", "UITown/buttonResources", "UITown/buttonInstruments"}) {
        EXPECT_FALSE(canvas().Click(tab).ok) << tab;
        EXPECT_EQ(TextAt(tab + "/textUnlock"), "needs Warehouse") << "a locked tab says what opens it";
    }

    BuildWarehouse();
    // The tabs learn of the new level in this frame; without it the press could still meet a
    // locked tab.
    Frame();
    Click("UITown/buttonResources");
    EXPECT_TRUE(InterfaceFlags::showTownResources);
    EXPECT_TRUE(Shown("UITown/panelResources"));
    EXPECT_FALSE(Shown("UITown/buttonResources/textUnlock"));
    EXPECT_EQ(As<Button>(At("UITown/buttonResources"))->color, ScreenStyle::selectedColor);
    Click("UITown/buttonResources");
    EXPECT_TRUE(InterfaceFlags::showTownResources) << "pressed again, the selected tab stays";
}

TEST_F(MenuScreen, TownFiguresUseTheirFormats) {
    BuildWarehouse();
    Click("UIMenu/buttonTown");
    // Changed while the town screen is already open, so the labels must follow the state on a
    // later frame and not only when the screen opens.
    Global::townName = "Dry Creek";
    Global::resources[Global::FindResourceIndexInGlobalList("Wood")].amount = 1500;
    Global::workersWater = 2;
    struct Case {
        int32_t stock;
        const char* housing;
    };
    // With no stock the housing figure stands alone as "50"; a stock of 12 is appended to it as
    // "50/ +12" and is not added into the 50.
    for (const Case& c : {Case{0, "50"}, Case{12, "50/ +12"}}) {
        Global::inhabitantsStock = c.stock;
        Frame();
        EXPECT_EQ(TextAt("UITown/textInhabitantsMaxValue"), c.housing);
    }
    EXPECT_EQ(TextAt("UITown/textTownName"), "Dry Creek");
    EXPECT_EQ(TextAt("UITown/textTownDollarsValue"), "20.00K");
    // Two water workers taken from 20 inhabitants leave 18. In the same way the 1,500 wood set
    // above becomes the 1.50K of the items line.
    EXPECT_EQ(TextAt("UITown/textInhabitantsValue"), "18/20");
    EXPECT_EQ(TextAt("UITown/textHorsesValue"), "6/10");
    EXPECT_EQ(TextAt("UITown/textCartsValue"), "3/4");
    EXPECT_EQ(TextAt("UITown/textItemsAmountMaxValue"), "1.50K/10.00K");
    EXPECT_EQ(TextAt("UITown/textWaterAmountMaxValue"), "0/5.00K");
}

}  // namespace
