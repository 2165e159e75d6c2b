/*
 * Drives the crafting section of the building screen through clicks and frames, and compares what
 * it shows with the records in Global. SetUp fills in the content, installs it, sets the stocks
 * and builds the scene. A test then calls Manage to open a building, clicks tabs and recipe rows,
 * and reads both the texts and the record's craft and lastTimeCraft. Records are looked up by
 * name, which works once Install has run. Global, InterfaceFlags and Engine outlive a test, so
 * TearDown puts them back.
 */
#include "buildings/UIBuildingCraft.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "buildings/UIBonuses.h"
#include "buildings/UIBuild.h"
#include "economy/Ledger.h"
#include "platform/engine/AudioPlayer.h"
#include "platform/engine/Engine.h"
#include "session/PlayerHooksInstaller.h"
#include "state/Formatting.h"
#include "state/Global.h"
#include "state/InterfaceFlags.h"
#include "state/RecipeAvailability.h"
#include "state/Workforce.h"
#include "tests/support/ActiveScenePaths.h"
#include "tests/support/ContentFixture.h"
#include "ui/UIAudio.h"
#include "ui/UIInfo.h"
#include "ui/UIMenu.h"

namespace {

// A built smithy with two goods recipes of two workers each, a tool recipe and a weapon recipe
// locked behind a research; a built camp without recipes; five inhabitants and the building
// screen over them.
class UIBuildingCraftTest : public StateTest, protected ActiveScenePaths {
protected:
    // Stands first because members are initialised in the order they are declared, and the
    // references below are bound to what its calls return.
    ContentFixture content;
    ScriptableResource& wood = content.Resource("Wood");
    ScriptableResource& ore = content.Resource("Ore");
    ScriptableResource& planks = content.Resource("Planks");
    ScriptableResource& ingots = content.Resource("Ingots");
    ScriptableInstrument& axe = content.Tool("Axe");
    ScriptableInstrument& rifle = content.Tool("Rifle");
    ScriptableResearch& gunsmithing = content.Research("Gunsmithing");
    ScriptableRecipe& sawing = content.Recipe("Sawing");
    ScriptableRecipe& smelting = content.Recipe("Smelting");
    ScriptableRecipe& forging = content.Recipe("Forging");
    ScriptableRecipe& gunmaking = content.Recipe("Gunmaking");
    ScriptableBuilding& smithy = content.Building("Smithy");
    ScriptableBuilding& camp = content.Building("Camp");
    ScriptablePeople& foreman = content.Hero("Foreman");

    // Goes from content to records to scene. Levels and stocks are written after Install, since
    // they are found by name in the lists of Global, and the first frame then already sees a built
    // smithy.
    void SetUp() override {
        StateTest::SetUp();
        Recipe(sawing, RecipeType::processing, {{&wood, 4}}, planks, 2);
        Recipe(smelting, RecipeType::processing, {{&ore, 3}, {&wood, 1}}, ingots, 2);
        Recipe(forging, RecipeType::instruments, {{&ingots, 1}}, axe, 1);
        Recipe(gunmaking, RecipeType::weapons, {{&ingots, 3}}, rifle, 1);
        gunmaking.researches = {{0, &gunsmithing, 1}};
        smelting.time = 30;
        smithy.buildingType = BuildingsType::factorys;
        // Order matters: the craft and lastTimeCraft entries of the record follow this list, while
        // the rows follow the tab. Smelting is entry 2 here but row 1 of the processing tab,
        // because forging belongs to another tab.
        smithy.craft = {&sawing, &forging, &smelting, &gunmaking};
        camp.managedSendWorkers = true;
        foreman.needParts = {1};
        content.Install();
        for (ScriptableBuilding* building : {&smithy, &camp}) Record(*building).level = 1;
        Global::inhabitantsCurrent = 5;
        SetStock(wood, 100);
        SetStock(ore, 100);

        Engine::Reset();
        Scene& scene = Engine::NewScene("Game");
        scene.Add<UIInfo>(scene.canvas().root());
        scene.Add<UIAudio>(effects);
        scene.Add<UIBonuses>(scene.canvas().root());
        UIMenu& menu = scene.Add<UIMenu>(scene.canvas().root());
        ui = &scene.Add<UIBuild>(menu);
        scene.Add<PlayerHooksInstaller>();  // as the game scene does
        ui->buildings = {&smithy, &camp};
        Frame();
        canvas().Layout(540, 960);
        ASSERT_TRUE(canvas().Click("UIMenu/buttonBuild").ok);
    }
    // The flags and the language live outside the fixture, so a selection or a Russian screen left
    // here would carry over into the next test.
    void TearDown() override {
        Engine::Reset();
        InterfaceFlags::selectedBuilding = nullptr;
        InterfaceFlags::showBuilding = false;
        InterfaceFlags::showBuildingInfo = false;
        Global::language = Languages::Eng;
        StateTest::TearDown();
    }

    static void Recipe(ScriptableRecipe& recipe, RecipeType type,
                       std::vector<ScriptableItemAndAmount> ingredients, const ScriptableItem& result,
                       int32_t workers) {
        recipe.recipeType = type;
        recipe.ingredients = std::move(ingredients);
        recipe.resultItem = &result;
        recipe.workers = workers;
        recipe.time = 20;
    }
    void Manage(const ScriptableBuilding& building) {
        ui->OpenBuildingManager(building);
        ui->ShowDropdowns();
        Frame();
    }
    // The button of the recipe row at position f of the tab shown.
    static std::string Row(int f) { return "UIBuild/craftContent/" + std::to_string(f); }
    Buildings& Record(const ScriptableBuilding& building) {
        return Global::buildings[Global::FindBuildingIndexInGlobalList(building.name)];
    }
    // Counts through GetItemAmount, which includes shop stock, whereas SetStock writes the town's
    // own stock. They agree here because these tests put nothing in the shop.
    int64_t Stock(const ScriptableItem& item) { return Global::GetItemAmount(&item); }
    void SetStock(const ScriptableItem& item, int64_t amount) {
        Global::resources[Global::FindResourceIndexInGlobalList(item.name)].amount = amount;
    }
    size_t RowCount() { return At("UIBuild/craftContent")->childCount(); }
    void ExpectError(const std::string& message) {
        EXPECT_TRUE(Shown("UIBuild/panelError"));
        EXPECT_EQ(TextAt("UIBuild/textError"), message);
    }

    SilentAudioPlayer effects;
    UIBuild* ui = nullptr;
};

// The tab number picks the type: 0 for processing, 1 for instruments, 2 for weapons. Within a tab
// the building's order is kept, so sawing stays ahead of smelting.
TEST_F(UIBuildingCraftTest, RecipeListsByTypeByPlaceAndByResearch) {
    EXPECT_EQ(UIBuildingCraft::RecipesByType(smithy.craft, 0),
              (std::vector<const ScriptableRecipe*>{&sawing, &smelting}));
    EXPECT_EQ(UIBuildingCraft::RecipesByType(smithy.craft, 1),
              (std::vector<const ScriptableRecipe*>{&forging}));
    EXPECT_EQ(UIBuildingCraft::RecipesByType(smithy.craft, 2),
              (std::vector<const ScriptableRecipe*>{&gunmaking}));

    // This index counts the building's whole craft list, hence 2 and not the row number 1. A
    // building without the recipe gives -1, which must not be used as an index.
    EXPECT_EQ(Global::FindIndexRecipeIndexInBuilding(smithy, smelting), 2);
    EXPECT_EQ(Global::FindIndexRecipeIndexInBuilding(camp, smelting), -1);

    struct Case {
        int32_t researched;
        std::vector<const ScriptableRecipe*> available;
    };
    const Case cases[] = {{0, {&sawing, &forging, &smelting}},
                          {1, {&sawing, &forging, &smelting, &gunmaking}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.researched);
        Global::researches[Global::FindResearchIndexInGlobalList(gunsmithing.name)].level = c.researched;
        EXPECT_EQ(Global::availableRecipes(smithy, 1), c.available);
    }
}

// Tabs filter by type and not by research: the rifle is listed although gunsmithing is still at
// level 0.
TEST_F(UIBuildingCraftTest, TabsShowTheRecipesOfTheirTypeAndOnlyRecipeBuildingsShowTheSection) {
    Manage(camp);
    EXPECT_FALSE(Shown("UIBuild/panelCraft"));

    Manage(smithy);
    struct Case {
        const char* tab;
        std::vector<std::string> results;
    };
    const Case cases[] = {{"UIBuild/buttonCraftInstruments", {"Axe"}},
                          {"UIBuild/buttonCraftWeapons", {"Rifle"}},
                          {"UIBuild/buttonCraftProcessing", {"Planks", "Ingots"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        Click(c.tab);
        EXPECT_TRUE(Shown("UIBuild/panelCraft"));
        EXPECT_FALSE(Shown("UIBuild/textNoRecipes"));
        ASSERT_EQ(RowCount(), c.results.size());
        for (size_t f = 0; f < c.results.size(); ++f)
            EXPECT_EQ(TextAt(Row(static_cast<int>(f)) + "/textName"), c.results[f]);
    }

    // The content changes under the open panel. Sawing belongs to the processing tab, so the click
    // on weapons finds no recipe and has to clear the two rows left from the last case.
    smithy.craft = {&sawing};
    Click("UIBuild/buttonCraftWeapons");
    EXPECT_EQ(RowCount(), 0u);
    EXPECT_TRUE(Shown("UIBuild/textNoRecipes"));
}

// Looks at smelting, row 1 of the tab open after Manage, with 100 ore and no wood, so that one row
// shows both an ingredient in stock and one that is lacking.
TEST_F(UIBuildingCraftTest, RowShowsWorkersIngredientsStockLockAndState) {
    SetStock(wood, 0);
    SetStock(ingots, 7);
    Manage(smithy);
    const std::string smeltingRow = Row(1);
    EXPECT_EQ(TextAt(smeltingRow + "/textAmount"), "7");
    // Workers take the first slot, which shifts the ingredients by one: slot 0 shows 2 workers,
    // slot 1 the 3 ore and slot 2 the wood.
    EXPECT_EQ(At(smeltingRow + "/contentIngredients")->childCount(), 3u) << "workers, ore, wood";
    EXPECT_EQ(TextAt(smeltingRow + "/contentIngredients/0/textAmount"), "2");
    EXPECT_EQ(TextAt(smeltingRow + "/contentIngredients/1/textAmount"), "3");
    EXPECT_EQ(As<Image>(At(smeltingRow + "/contentIngredients/1/image"))->color, (Color{1, 1, 1, 1}))
        << "enough ore";
    EXPECT_EQ(As<Image>(At(smeltingRow + "/contentIngredients/2/image"))->color,
              (Color{0.90f, 0.12f, 0.10f, 1}))
        << "no wood";
    EXPECT_FALSE(Shown(smeltingRow + "/panelLock"));
    EXPECT_FALSE(Shown(smeltingRow + "/panelTime"));
    EXPECT_EQ(As<Image>(At(smeltingRow + "/imageState"))->color, UIBuildingCraft::colorDisabled);
    EXPECT_EQ(TextAt(smeltingRow + "/panelAction/textAction"), "Start");

    Click("UIBuild/buttonCraftWeapons");
    EXPECT_TRUE(Shown(Row(0) + "/panelLock")) << "Gunsmithing not researched";
    Global::researches[Global::FindResearchIndexInGlobalList(gunsmithing.name)].level = 1;
    Frame();
    EXPECT_FALSE(Shown(Row(0) + "/panelLock"));
}

// Each case spoils one condition of a start that would otherwise succeed. Sawing needs 2 workers,
// 4 wood and room in the warehouse: the first two cases have 1 worker, the next three have 3 wood,
// and the last has people and wood but no room.
TEST_F(UIBuildingCraftTest, RefusedStartsSayWhyAndChangeNothing) {
    struct Case {
        const char* what;
        Languages language;
        int32_t inhabitants;
        int64_t wood;
        bool warehouseFull;
        const char* message;
    };
    const Case cases[] = {
        {"1 free worker of 2", Languages::Eng, 1, 100, false, "Not enough workers"},
        {"1 free worker, Russian", Languages::Rus, 1, 100, false, "Не хватает рабочих"},
        {"3 logs of 4", Languages::Eng, 5, 3, false, "Not enough Ingredients"},
        {"3 logs, Russian", Languages::Rus, 5, 3, false, "Не хватает ингредиентов"},
        {"3 logs, German", Languages::Ger, 5, 3, false, "Nicht genug Zutaten"},
        {"warehouse full", Languages::Eng, 5, 100, true, "The Warehouse is full"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Global::language = c.language;
        Global::inhabitantsCurrent = c.inhabitants;
        // With 100 wood and 100 ore in a warehouse of 10000, the full case needs 9800 planks; the
        // other cases put the planks back to 0.
        SetStock(wood, c.wood);
        // Planks fill what the wood and the ore leave of the warehouse.
        SetStock(planks, c.warehouseFull ? Global::itemsAmountMax - c.wood - Stock(ore) : 0);
        Manage(smithy);
        Click(Row(0) + "/button");
        ExpectError(c.message);
        EXPECT_FALSE(Record(smithy).craft[0]);
        EXPECT_EQ(Stock(wood), c.wood);
        Click("UIBuild/buttonErrorClose");
        EXPECT_FALSE(Shown("UIBuild/panelError"));
    }
}

// Three inhabitants allow one recipe of two workers and leave one over, too few for the second.
// Stopping the first recipe is therefore what makes the second possible.
TEST_F(UIBuildingCraftTest, RunningRecipesHoldTheirWorkersUntilStopped) {
    Global::inhabitantsCurrent = 3;
    Manage(smithy);
    Click(Row(0) + "/button");
    EXPECT_TRUE(Record(smithy).craft[0]);
    EXPECT_FALSE(Shown("UIBuild/panelError"));
    EXPECT_EQ(Stock(wood), 100) << "nothing is paid at the start";
    EXPECT_EQ(TextAt("UIBuild/textWorkersFreeValueCraft"), "1");
    EXPECT_TRUE(Shown(Row(0) + "/panelTime"));
    EXPECT_EQ(As<Image>(At(Row(0) + "/imageState"))->color, UIBuildingCraft::colorEnabled);
    EXPECT_EQ(TextAt(Row(0) + "/panelAction/textAction"), "Stop");

    Click(Row(1) + "/button");
    ExpectError("Not enough workers");
    EXPECT_FALSE(Record(smithy).craft[2]);
    Click("UIBuild/buttonErrorClose");

    Frame(5);
    const float left = Record(smithy).lastTimeCraft[0];
    Click(Row(0) + "/button");
    EXPECT_FALSE(Record(smithy).craft[0]);
    EXPECT_EQ(Record(smithy).lastTimeCraft[0], left) << "stopping keeps the countdown";
    EXPECT_EQ(Global::WorkersFree(), 3);
    EXPECT_FALSE(Shown(Row(0) + "/panelTime"));
    EXPECT_EQ(Stock(wood), 100) << "nothing refunded or paid";

    // No frame is asked for between this press and the checks, so the countdown can be compared
    // with the full 30 seconds of smelting.
    Press(Row(1) + "/button");
    EXPECT_TRUE(Record(smithy).craft[2]) << "the freed workers take the other recipe";
    EXPECT_FLOAT_EQ(Record(smithy).lastTimeCraft[2], 30) << "a full new period";
}

// A bonus of 0.1 takes a tenth off the period: 30 * (1 - 0.1) = 27, not 30 / 1.1. Three products
// use 9 ore and 3 wood, far below the 100 of each in stock, so time alone decides the count.
TEST_F(UIBuildingCraftTest, ManagerShortensTheFirstPeriodAndProductsFollow) {
    foreman.bonuses = {{HeroBonusType::craftingSpeed, 0.1f}};
    Global::heroes[0] = {"Foreman", 0, 1, smithy.name, Global::heroes[0].item};
    Manage(smithy);
    Press(Row(1) + "/button");
    ASSERT_TRUE(Record(smithy).craft[2]);
    EXPECT_FLOAT_EQ(Record(smithy).lastTimeCraft[2], 27);
    Frame(0.1f);
    EXPECT_EQ(TextAt(Row(1) + "/panelTime/textTime"), Utils::PrettySeconds(Record(smithy).lastTimeCraft[2]));

    // Frames of 0.1 s: a product falls due at 27, 54 and 81 s and comes the frame after.
    struct Step {
        int frames;
        int64_t ingots;
    };
    int frames = 1;
    // Steps come in pairs around 270, 540 and 810 frames: one frame before the due time, then 2, 3
    // and 4 frames after it, as the extra frame of each product adds up. The counter starts at 1
    // for the frame already run above.
    for (Step step : {Step{269, 0}, Step{272, 1}, Step{539, 1}, Step{543, 2}, Step{809, 2}, Step{814, 3}}) {
        SCOPED_TRACE(step.frames);
        for (; frames < step.frames; ++frames) Frame(0.1f);
        EXPECT_EQ(Stock(ingots), step.ingots);
    }
}

// Sawing needs 4 wood and the stock falls to 2 while it runs, so the next frame must stop it
// without waiting for the end of the 20 seconds. The message differs from that of a refused start,
// and the 2 wood must stay.
TEST_F(UIBuildingCraftTest, RecipeStoppedByTheTickSaysSoInTheErrorPanel) {
    Manage(smithy);
    Click(Row(0) + "/button");
    ASSERT_TRUE(Record(smithy).craft[0]);
    Frame(5);
    SetStock(wood, 2);  // spent elsewhere, halfway through the period
    Frame();
    EXPECT_FALSE(Record(smithy).craft[0]);
    ExpectError("Not enough resources");
    EXPECT_EQ(Stock(wood), 2);
    EXPECT_EQ(As<Image>(At(Row(0) + "/imageState"))->color, UIBuildingCraft::colorDisabled);
}

}  // namespace
