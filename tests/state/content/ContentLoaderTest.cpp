/*
 * Loads small assets folders with LoadContent and checks the objects that come out: their order,
 * defaults, links to each other, shared pictures and recorded files. The CleanContent tests share
 * one set, which SetUp writes and loads anew for each test; its items and quests are deliberately
 * placed so that names are used before they are defined. Lookups go by name through Named, and
 * links are checked by comparing pointers, so a link must lead to the very object held in the
 * loaded set. The last two tests damage the folder and check the single problem reported.
 */
#include "state/content/ContentLoader.h"

#include <gtest/gtest.h>

#include "tests/state/content/ContentFixture.h"

namespace {

// Walks the list and gives the first asset of that name, or null when there is none. The set keeps
// ownership, so the pointer is good only while the loaded content lives.
template <class T>
const T* Named(const std::vector<std::unique_ptr<T>>& assets, const std::string& name) {
    for (const auto& asset : assets)
        if (asset->name == name) return asset.get();
    return nullptr;
}

// Joins the problems into one text, so that a failed comparison with "" prints what was reported.
std::string AllLines(const ContentProblems& problems) {
    std::string text;
    for (const ContentProblem& problem : problems) text += problem.Line() + "\n";
    return text;
}

}  // namespace

// A small clean set spread over several files and kinds, written out of reference order.
class CleanContent : public ::testing::Test {
protected:
    // Values here are chosen for the tests below: a field left out is as deliberate as one given,
    // since the defaults are checked through the missing ones.
    void SetUp() override {
        folder.Write("content/items/20_goods.json", R"([
            {"name": "Wood", "kind": "resource", "image": "items/wood.png", "storageType": "warehouse",
             "buyPrice": 4, "sellPrice": 2},
            {"name": "Planks", "kind": "resource", "storageType": "warehouse"}])");
        // Written second but read before 20_goods.json, because files are taken in name order.
        folder.Write("content/items/10_tools.json", R"([
            {"name": "Axe", "kind": "tool", "image": "items/wood.png", "mineSpeedBonus": 10},
            {"name": "Ada", "kind": "hero", "needParts": [5, 10], "rarity": "rare",
             "bonuses": [{"bonusType": "miningSpeed", "value": 0.2}]}])");
        // The mill refers to a recipe, a tool, a research and an item, each kept in another file.
        folder.Write("content/buildings/10_mill.json", R"([
            {"name": "Sawmill", "buildingType": "factorys", "maxLevel": 3, "craft": ["Cut Planks"],
             "workersMax": {"baseValue": 7}, "miningTools": ["Axe"], "sound": "saw.ogg",
             "requiredResearches": [{"forLevel": 1, "item": "Carpentry", "researachLevel": 1}],
             "ingredients": [{"item": "Wood", "multiplier": 20, "baseValue": 1.2, "maxLevel": 3}]}])");
        folder.Write("content/recipes/10_planks.json", R"([
            {"name": "Cut Planks", "resultItem": "Planks", "ingredients": [{"item": "Wood", "amount": 2}]}])");
        folder.Write("content/researches/10_craft.json", R"([{"name": "Carpentry", "maxLevel": 2}])");
        // Second Steps stands before the quest it follows, so its predecessor cannot be found in a
        // single pass from top to bottom.
        folder.Write("content/quests/10_story.json", R"([
            {"name": "Second Steps", "predecessor": "First Steps", "buildings": ["Sawmill"],
             "researches": ["Carpentry"], "promptType": "building"},
            {"name": "First Steps", "items": [{"item": "Wood", "amount": 10}]}])");
        // Loading must come after the last Write; files added later would not be in the set.
        loaded = LoadContent(folder.root);
    }

    ContentFolder folder;
    LoadedContent loaded;
};

TEST_F(CleanContent, LoadsWithoutProblems) {
    EXPECT_EQ(AllLines(loaded.problems), "");
}

TEST_F(CleanContent, FilesInNameOrderThenArrayOrder) {
    std::vector<std::string> names;
    for (const auto& item : loaded.content.items) names.push_back(item->name);
    // 00_currencies.json from ContentFolder comes first, then 10_tools.json, then 20_goods.json.
    // Inside a file the array order holds, so Axe stays before Ada.
    EXPECT_EQ(names, (std::vector<std::string>{"Coins", "Dollars", "Axe", "Ada", "Wood", "Planks"}));
    ASSERT_EQ(loaded.content.quests.size(), 2u);
    // Quests keep the order of the file too; they are not sorted by predecessor.
    EXPECT_EQ(loaded.content.quests[0]->name, "Second Steps");
}

TEST_F(CleanContent, AbsentFieldsKeepTheClassDefaults) {
    const ScriptableBuilding* mill = Named(loaded.content.buildings, "Sawmill");
    ASSERT_NE(mill, nullptr);
    // The mill file does not mention workersNeed at all, so both numbers come from the class.
    EXPECT_EQ(mill->workersNeed.baseValue, 5);
    EXPECT_EQ(mill->workersNeed.bonusPerLevel, 3);
    // A level value written in part keeps the default of its other field.
    EXPECT_EQ(mill->workersMax.baseValue, 7);
    EXPECT_EQ(mill->workersMax.bonusPerLevel, 3);
    EXPECT_FLOAT_EQ(mill->buildTime.multiplier, 30);
    EXPECT_EQ(mill->internalStorage.multiplier, 5000);
    EXPECT_TRUE(mill->canBuildForCoins);
    EXPECT_FALSE(mill->managerAvailable);
    EXPECT_EQ(mill->buildingType, BuildingsType::factorys);
    EXPECT_EQ(mill->ingredients.at(0).minlevel, 0);

    const ScriptableRecipe* recipe = Named(loaded.content.recipes, "Cut Planks");
    ASSERT_NE(recipe, nullptr);
    EXPECT_FLOAT_EQ(recipe->time, 1);
    EXPECT_EQ(recipe->resultAmountMin, 1);
    EXPECT_FLOAT_EQ(recipe->probabilitySuccess, 1);

    // Items of every kind share one list of base pointers; the cast reaches the fields that
    // resources alone have.
    const auto* coins = dynamic_cast<const ScriptableResource*>(Named(loaded.content.items, "Coins"));
    EXPECT_EQ(coins->storageType, StorageType::none);
}

TEST_F(CleanContent, ReferencesResolveAcrossKindsAndFiles) {
    const ContentSet& c = loaded.content;
    const ScriptableBuilding* mill = Named(c.buildings, "Sawmill");
    const ScriptableRecipe* recipe = Named(c.recipes, "Cut Planks");
    ASSERT_EQ(mill->craft.size(), 1u);
    // Equal pointers, not equal names: a copy of the recipe would fail here.
    EXPECT_EQ(mill->craft[0], recipe);
    EXPECT_EQ(mill->miningTools.at(0), Named(c.items, "Axe"));
    EXPECT_EQ(mill->requiredResearches.at(0).item, Named(c.researches, "Carpentry"));
    EXPECT_EQ(mill->ingredients.at(0).item, Named(c.items, "Wood"));
    EXPECT_EQ(recipe->resultItem, Named(c.items, "Planks"));
    EXPECT_EQ(recipe->ingredients.at(0).item, Named(c.items, "Wood"));
    EXPECT_EQ(recipe->ingredients.at(0).amount, 2);

    const ScriptableQuest* second = Named(c.quests, "Second Steps");
    EXPECT_EQ(second->predecessor, Named(c.quests, "First Steps"));  // defined later in the same file
    EXPECT_EQ(second->buildings.at(0), mill);
    EXPECT_EQ(second->researches.at(0), Named(c.researches, "Carpentry"));
    EXPECT_EQ(second->promptType, PromptType::building);

    // The cast also proves that "kind": "hero" chose the class; any other item class would give
    // null.
    const auto* hero = dynamic_cast<const ScriptablePeople*>(Named(c.items, "Ada"));
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->needParts, (std::vector<int32_t>{5, 10}));
    EXPECT_EQ(hero->bonuses.at(0).bonusType, HeroBonusType::miningSpeed);
    EXPECT_FLOAT_EQ(hero->bonuses.at(0).value, 0.2f);
}

TEST_F(CleanContent, OnePictureObjectPerPath) {
    const ContentSet& c = loaded.content;
    // Wood and Axe name the same picture, so they must share one Sprite.
    const Sprite* wood = Named(c.items, "Wood")->image;
    ASSERT_NE(wood, nullptr);
    EXPECT_EQ(wood, Named(c.items, "Axe")->image);
    // The path stays as written in the content file, without the sprites folder in front.
    EXPECT_EQ(wood->path, "items/wood.png");
    // Two uses of one path add one entry; a second entry would mean that the picture was made
    // twice.
    EXPECT_EQ(c.sprites.size(), 1u);
    ASSERT_NE(Named(c.buildings, "Sawmill")->sound, nullptr);
    EXPECT_EQ(Named(c.buildings, "Sawmill")->sound->path, "saw.ogg");
}

TEST_F(CleanContent, RecordsTheFileOfEachAsset) {
    // The key is the asset's address and the value is the path relative to the assets folder. A
    // missing entry makes at() throw, which fails the test.
    EXPECT_EQ(loaded.fileOf.at(Named(loaded.content.items, "Axe")), "content/items/10_tools.json");
    EXPECT_EQ(loaded.fileOf.at(Named(loaded.content.quests, "First Steps")), "content/quests/10_story.json");
}

TEST(ContentLoader, MissingContentFolderIsOneLine) {
    ContentFolder folder;
    // The ContentFolder constructor has already made this folder for the currencies, so it has to
    // be removed again.
    std::filesystem::remove_all(folder.root / "content");
    LoadedContent loaded = LoadContent(folder.root);
    ASSERT_EQ(loaded.problems.size(), 1u);
    EXPECT_EQ(loaded.problems[0].Line(), "content: folder not found in " + folder.root.string());
}

TEST(ContentLoader, MalformedJsonNamesLineAndColumn) {
    ContentFolder folder;
    // The colon after "kind" is missing on the third line of the text, so the parser stops there.
    folder.Write("content/items/bad.json", "[\n  {\"name\": \"Wood\",\n   \"kind\" \"resource\"}\n]");
    LoadedContent loaded = LoadContent(folder.root);
    ASSERT_EQ(loaded.problems.size(), 1u);
    // Only the beginning is compared, which leaves the exact column open.
    EXPECT_EQ(loaded.problems[0].Line().rfind("content/items/bad.json: line 3, column ", 0), 0u)
        << loaded.problems[0].Line();
    EXPECT_NE(loaded.problems[0].message.find("expected ':'"), std::string::npos)
        << loaded.problems[0].Line();
    // The JSON library starts its messages with an identifier of this form; it must not reach the
    // person who reads the line.
    EXPECT_EQ(loaded.problems[0].message.find("json.exception"), std::string::npos);
}
