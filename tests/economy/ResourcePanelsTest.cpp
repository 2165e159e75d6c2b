// The town panel's resources and tools tabs and the strip of followed resources, driven by
// widget path as a player presses them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/UIInstruments.h"
#include "economy/UIResources.h"
#include "platform/engine/AudioPlayer.h"
#include "platform/engine/Engine.h"
#include "state/Global.h"
#include "state/InterfaceFlags.h"
#include "tests/support/ActiveScenePaths.h"
#include "tests/support/ContentFixture.h"
#include "ui/UIAudio.h"
#include "ui/UIMenu.h"
#include "ui/UIResourceTracked.h"
#include "ui/UITown.h"

namespace {

// Builds a small set of content and a scene with the menu, the town panel, its two tabs and the
// strip. Tests change the Global lists directly, run a frame and read the widgets back, so what
// they check is the refresh from state to screen.
class ResourcePanels : public StateTest, protected ActiveScenePaths {
protected:
    void SetUp() override {
        StateTest::SetUp();
        content.Dollars();
        ore = &content.Resource("Ore");
        wood = &content.Resource("Wood");
        // This income alone keeps Wood in the resource list with no building standing. Ore has
        // none and depends on the mine.
        wood->increaseAmount = 1;
        wood->nameEng = "Wood";
        wood->nameRus = "Древесина";
        wood->image = content.Picture("items/wood.png");
        content.Resource("Dust");  // neither income, bank, mined, crafted nor bought
        axe = &content.Tool("Axe");
        axe->nameEng = "Axe";
        axe->image = content.Picture("items/axe.png");
        pickaxe = &content.Tool("Pickaxe");
        pickaxe->nameEng = "Pickaxe";
        content.Tool("Rope");  // no recipe makes it
        // Two recipes in two different buildings result in the axe, which lets the tool list be
        // checked for duplicates.
        ScriptableRecipe& forgeAxe = content.Recipe("Forge Axe");
        forgeAxe.resultItem = axe;
        ScriptableRecipe& hewAxe = content.Recipe("Hew Axe");
        hewAxe.resultItem = axe;
        ScriptableRecipe& forgePickaxe = content.Recipe("Forge Pickaxe");
        forgePickaxe.resultItem = pickaxe;
        ScriptableBuilding& warehouse = content.Building("Warehouse");
        content.Building("Carpentry").craft = {&hewAxe};
        // The pickaxe comes before the axe here, the reverse of the order in which the tools were
        // added, so a list that followed the recipes would show up as wrongly ordered.
        content.Building("Smithy").craft = {&forgePickaxe, &forgeAxe};
        content.Building("Mine").minedResources = {{ore, 100, 1}};
        content.Install();
        // Has to follow Install: the level is written to the entry in the Global list, found by
        // name, and not to the ScriptableBuilding.
        Level("Warehouse") = 1;

        UIMenu::sceneData = {};
        UITown::sceneData.accessToTheWarehouse = &warehouse;
        // These flags are static and outlive a scene, so they are cleared before the scene is
        // built and again in TearDown; otherwise one test's open tab could carry over into the
        // next.
        InterfaceFlags::showTownInfo = InterfaceFlags::showTownResources =
            InterfaceFlags::showTownInstruments = InterfaceFlags::showTownQuests = false;
        Engine::Reset();
        Scene& scene = Engine::NewScene("Game");
        scene.Add<UIAudio>(effects);
        scene.Add<UIResourceTracked>(scene.canvas().root());
        // The order matters from here: the town panel is built on the menu, and both tabs are
        // built on the town panel.
        UIMenu& menu = scene.Add<UIMenu>(scene.canvas().root());
        UITown& town = scene.Add<UITown>(menu);
        scene.Add<UIResources>(town);
        scene.Add<UIInstruments>(town);
        Frame();
        // Opens the town panel, so that each test can start by pressing one of its tab buttons.
        Click("UIMenu/buttonTown");
    }
    void TearDown() override {
        Engine::Reset();
        InterfaceFlags::showTownInfo = InterfaceFlags::showTownResources =
            InterfaceFlags::showTownInstruments = InterfaceFlags::showTownQuests = false;
        StateTest::TearDown();
    }

    // Sets the toggle to a given state instead of flipping it, then runs a frame so that the list
    // and the strip can react before the test reads them.
    void SetToggle(const std::string& path, bool on) {
        const ActionResult result = canvas().SetToggle(path, on);
        ASSERT_TRUE(result.ok) << path << ": " << result.error;
        Frame();
    }
    // The row must exist and hold a toggle, since the result is dereferenced at once.
    Toggle& RowToggle(int row) {
        return *As<Toggle>(At("UIResources/content/" + std::to_string(row) + "/toggle"));
    }
    // Reads the names by child index, so the result has the order of the rows on screen and
    // comparing it checks order as well as content.
    std::vector<std::string> RowNames(const std::string& screen) {
        std::vector<std::string> names;
        const Widget* list = At(screen + "/content");
        for (size_t i = 0; i < list->childCount(); ++i)
            names.push_back(TextAt(screen + "/content/" + std::to_string(i) + "/textName"));
        return names;
    }
    // Returns a reference, so a test can build or change a building by assignment. The name must
    // belong to the installed content because the index found is used directly.
    int32_t& Level(const std::string& building) {
        return Global::buildings[Global::FindBuildingIndexInGlobalList(building)].level;
    }
    int64_t& Stored(const std::string& name) {
        return Global::resources[Global::FindResourceIndexInGlobalList(name)].amount;
    }
    // Shop stock lives in a list of its own with its own lookup, so one resource can have a stored
    // amount and a shop amount at the same time.
    int64_t& ShopStock(const std::string& name) {
        return Global::resourcesShop[Global::FindResourceIndexInGlobalListShop(name)].amount;
    }
    int64_t& Tools(const std::string& name) {
        return Global::instruments[Global::FindInstrumentIndexInGlobalList(name)].amount;
    }

    SilentAudioPlayer effects;
    ContentFixture content;
    ScriptableResource* ore = nullptr;
    ScriptableResource* wood = nullptr;
    ScriptableInstrument* axe = nullptr;
    ScriptableInstrument* pickaxe = nullptr;
};

// Large amounts are shortened to two decimals: 1500 reads 1.50K and 2500000 reads 2.50M. A shop
// stock of zero drops the plus part altogether, while a stored amount of zero still reads 0.
TEST_F(ResourcePanels, ResourceRowShowsTheStoredAmountThenTheShopStock) {
    Click("UITown/buttonResources");
    const struct {
        int64_t stored;
        int64_t shop;
        const char* shown;
    } cases[] = {
        {120, 30, "120  +30"},
        {120, 0, "120"},
        {0, 0, "0"},
        {1500, 2500000, "1.50K  +2.50M"},
    };
    // The tab stays open while the amounts change, so each case also checks that one frame is
    // enough to refresh a row.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        Stored("Wood") = c.stored;
        ShopStock("Wood") = c.shop;
        Frame();
        EXPECT_EQ(TextAt("UIResources/content/1/textName"), "Wood");
        EXPECT_EQ(TextAt("UIResources/content/1/textValue"), c.shown);
        EXPECT_EQ(TextAt("UIResources/content/1/textPrice"), "");
    }
    const auto* picture = As<Image>(At("UIResources/content/1/image"));
    EXPECT_EQ(picture->sprite, wood->image);
    // White leaves the sprite's own colours untinted.
    EXPECT_EQ(picture->color, (Color{1, 1, 1, 1}));
    EXPECT_TRUE(At("UIResources/content/1/toggle")->activeInHierarchy());
}

// The rows keep the order in which SetUp added the resources, so Ore appears between Dollars and
// Wood and does not go to the end when the mine is built.
TEST_F(ResourcePanels, ResourceListHoldsTheBankAndWhatTheTownMinesOrBuys) {
    Click("UITown/buttonResources");
    EXPECT_EQ(RowNames("UIResources"), (std::vector<std::string>{"Dollars", "Wood"}))
        << "the bank is always listed; ore only once a mine stands";
    Level("Mine") = 1;
    Frame();
    EXPECT_EQ(RowNames("UIResources"), (std::vector<std::string>{"Dollars", "Ore", "Wood"}));
    // Dust has no other source, so this single unit in the shop is what brings it into the list.
    ShopStock("Dust") = 1;
    Frame();
    EXPECT_EQ(RowNames("UIResources"), (std::vector<std::string>{"Dollars", "Ore", "Wood", "Dust"}));
}

// The font goes by the chosen language and not by the text shown: in German the row falls back to
// the English name but keeps the Russian font set.
TEST_F(ResourcePanels, NamesFollowTheLanguageAndAMissingNameReadsEnglish) {
    Click("UITown/buttonResources");
    const struct {
        Languages language;
        const char* name;
        FontSet font;
    } cases[] = {
        {Languages::Rus, "Древесина", FontSet::Russian},
        {Languages::Ger, "Wood", FontSet::Russian},  // no German name here: the English one
        {Languages::Eng, "Wood", FontSet::English},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Global::language = c.language;
        Frame();
        const auto* name = As<Text>(At("UIResources/content/1/textName"));
        EXPECT_EQ(name->text, c.name);
        EXPECT_EQ(name->font.set, c.font);
    }
}

// The strip counts only what is stored: with 120 in store and 30 in the shop it reads 120, where
// the row in the tab would read 120  +30. Unmarking has to remove both the strip's row and the
// entry in Global::resourceTracked.
TEST_F(ResourcePanels, MarkedResourceShowsInTheStripWithItsStoredStockUntilUnmarked) {
    Click("UITown/buttonResources");
    Stored("Wood") = 120;
    ShopStock("Wood") = 30;
    SetToggle("UIResources/content/1/toggle", true);
    ASSERT_EQ(At("UIResourceTracked/content")->childCount(), 1u);
    EXPECT_EQ(TextAt("UIResourceTracked/content/0/textAmount"), "120") << "the shop stock is left out";
    EXPECT_EQ(As<Image>(At("UIResourceTracked/content/0/image"))->sprite, wood->image);

    // Changed without touching the toggle, so the strip must read the current stock and not the
    // amount held when the resource was marked.
    Stored("Wood") = 4200;
    Frame();
    EXPECT_EQ(TextAt("UIResourceTracked/content/0/textAmount"), "4.20K");

    Click("UITown/buttonInstruments");  // the strip keeps counting with the tab closed
    Stored("Wood") = 7;
    Frame();
    EXPECT_EQ(TextAt("UIResourceTracked/content/0/textAmount"), "7");

    Click("UITown/buttonResources");
    SetToggle("UIResources/content/1/toggle", false);
    EXPECT_EQ(At("UIResourceTracked/content")->childCount(), 0u);
    EXPECT_TRUE(Global::resourceTracked.empty());
}

// Rows are reused from frame to frame; a resource that joins the list above a marked one must not
// inherit its tick, or unmarking would miss the followed resource and marking would add it twice.
TEST_F(ResourcePanels, TickStaysWithItsResourceWhenTheListGrowsAboveIt) {
    Click("UITown/buttonResources");
    SetToggle("UIResources/content/1/toggle", true);
    ASSERT_EQ(Global::resourceTracked.size(), 1u);
    EXPECT_EQ(Global::resourceTracked[0].name, "Wood");

    // Ore now takes row 1 and pushes Wood down to row 2, so the widget that carried Wood's tick
    // shows another resource.
    Level("Mine") = 1;
    Frame();
    ASSERT_EQ(RowNames("UIResources"), (std::vector<std::string>{"Dollars", "Ore", "Wood"}));
    EXPECT_FALSE(RowToggle(1).isOn()) << "Ore is not followed";
    EXPECT_TRUE(RowToggle(2).isOn()) << "Wood is";

    // Unticking Wood in its new row must find the same followed entry that was added from row 1.
    SetToggle("UIResources/content/2/toggle", false);
    EXPECT_TRUE(Global::resourceTracked.empty());
}

// Asks UIInstruments for its list directly, without opening the tab. Rope never appears, as no
// recipe results in it.
TEST_F(ResourcePanels, ToolListHoldsWhatStandingBuildingsMakeEachOnce) {
    const auto names = [] {
        std::vector<std::string> result;
        for (const Instrument& tool : UIInstruments::AvailebleInstruments()) result.push_back(tool.name);
        return result;
    };
    EXPECT_TRUE(names().empty()) << "no workshop stands";
    Level("Carpentry") = 1;
    EXPECT_EQ(names(), (std::vector<std::string>{"Axe"})) << "the pickaxe's only smithy is not built";
    // The smithy brings the pickaxe and a second recipe for the axe, which is already available
    // from the carpentry.
    Level("Smithy") = 1;
    EXPECT_EQ(names(), (std::vector<std::string>{"Axe", "Pickaxe"})) << "in list order, the axe once";
}

TEST_F(ResourcePanels, EmptyToolTabSaysWhyUntilAWorkshopStands) {
    Click("UITown/buttonInstruments");
    EXPECT_TRUE(At("UIInstruments/textEmpty")->activeInHierarchy());
    EXPECT_EQ(At("UIInstruments/content")->childCount(), 0u);
    // The smithy is built with the tab open, so the message has to give way to the rows on the
    // next frame.
    Level("Smithy") = 1;
    Frame();
    EXPECT_FALSE(At("UIInstruments/textEmpty")->activeInHierarchy());
}

// The smithy alone makes both tools. A tool row has the same parts as a resource row, but its
// price stays blank and its toggle is present yet hidden, because only resources can be followed
// from these tabs.
TEST_F(ResourcePanels, ToolRowsShowTheAmountWithoutToggle) {
    Level("Smithy") = 1;
    Tools("Axe") = 1500;
    Tools("Pickaxe") = 3;
    Click("UITown/buttonInstruments");
    EXPECT_EQ(RowNames("UIInstruments"), (std::vector<std::string>{"Axe", "Pickaxe"}));
    EXPECT_EQ(TextAt("UIInstruments/content/0/textValue"), "1.50K");
    EXPECT_EQ(TextAt("UIInstruments/content/1/textValue"), "3");
    EXPECT_EQ(TextAt("UIInstruments/content/0/textPrice"), "");
    EXPECT_EQ(As<Image>(At("UIInstruments/content/0/image"))->sprite, axe->image);
    EXPECT_FALSE(At("UIInstruments/content/0/toggle")->activeInHierarchy());
}

}  // namespace
