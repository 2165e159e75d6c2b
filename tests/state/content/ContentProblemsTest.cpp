// One deliberate fault per case on top of a clean set: each must come out as exactly one line
// naming the file, the asset and the field.
#include <gtest/gtest.h>

#include "state/ContentCatalogue.h"
#include "state/content/ContentChecker.h"
#include "tests/state/content/ContentFixture.h"

namespace {

// One file to write before loading: the path is relative to the assets folder and the text is
// stored byte for byte, so it may be broken JSON. Both are bare pointers, so the text must outlive
// the table; string literals and kLongPicture do.
struct File {
    const char* path;
    const char* text;
};

// One row of the table: a title, the files that bring the fault in, and the line expected for it.
// The files go on top of the currencies, picture and sound that ContentFolder already wrote, so a
// row lists only what its fault needs.
struct FaultCase {
    // Also becomes the test's name once its spaces and punctuation are replaced, so two titles
    // must differ in more than punctuation.
    const char* fault;
    // A path that ContentFolder has already written replaces that file. The missing currency case
    // uses this: it writes 00_currencies.json again with Coins alone.
    std::vector<File> files;
    // Searched for inside the reported line. The item of kind "tol" is given as a part: its text
    // stops after the unknown value and leaves the rest of the line open.
    std::string line;  // the whole line, or a part of it that does not change
};

// Used in failure messages, so that a wrong count shows which problems were found and not just how
// many.
std::string Lines(const ContentProblems& problems) {
    std::string text;
    for (const ContentProblem& problem : problems) text += problem.Line() + "\n";
    return text;
}

// Start of the lines expected for the file most building cases write. This and the other strings
// must stay above kFaults: objects in one source file are built from top to bottom, and the table
// reads them while it is being built.
const std::string kB = "content/buildings/b.json: ";
// After the file comes the asset's name, or its position counted from 0, as in #0, when it has no
// usable name. Then comes the path of the field, such as ingredients[0] or buildTime.multiplyer. A
// file that does not parse has a line and column there instead.
const std::string kI = "content/items/i.json: ";

// A name part longer than any file system allows (255 bytes).
const std::string kLongPicture =
    R"([{"name": "Wood", "kind": "resource", "image": "items/)" + std::string(300, 'w') + R"(.png"}])";

const std::vector<FaultCase> kFaults = {
    {"malformed JSON",
     {{"content/items/i.json", "[{\"name\": \"Wood\", \"kind\": \"resource\",}]"}},
     kI + "line 1, column 38: syntax error while parsing object key - unexpected '}'; expected string "
          "literal"},
    // A fault is reported once, not again by everything that names the asset it spoiled.
    {"references into a file that does not parse",
     {{"content/items/i.json", R"([{"name": "Axe", "kind": "tool"})"},
      {"content/recipes/r.json", R"([{"name": "Forge", "resultItem": "Axe"}])"}},
     kI + "line 1, column 33: syntax error while parsing array - unexpected end of input"},
    {"references to an item of unknown kind",
     {{"content/items/i.json", R"([{"name": "Axe", "kind": "tol"}])"},
      {"content/recipes/r.json", R"([{"name": "Forge", "resultItem": "Axe"}])"}},
     kI + "Axe: kind: unknown value \"tol\""},
    {"requirements on a level that did not read",
     {{"content/buildings/b.json", R"([{"name": "Camp", "maxLevel": "2"},
          {"name": "Mine", "requiredBuildings": [{"item": "Camp", "requiredBuildingLevel": 1}]}])"}},
     kB + "Camp: maxLevel: expected a 32-bit integer"},
    {"not a list", {{"content/items/i.json", R"({"name": "Wood"})"}}, kI + "expected a list [...] of assets"},
    {"asset not an object",
     {{"content/items/i.json", R"(["Wood"])"}},
     kI + "#0: expected an asset object {\"name\": ...}"},
    {"missing name", {{"content/items/i.json", R"([{"kind": "resource"}])"}}, kI + "#0: name: missing"},
    {"empty name",
     {{"content/items/i.json", R"([{"name": "", "kind": "resource"}])"}},
     kI + "#0: name: expected a text \"...\" that is not empty"},
    {"missing item kind",
     {{"content/items/i.json", R"([{"name": "Wood"}])"}},
     kI + "Wood: kind: missing; expected one of resource, tool, boost, hero"},
    {"unknown item kind",
     {{"content/items/i.json", R"([{"name": "Wood", "kind": "resorce"}])"}},
     kI + "Wood: kind: unknown value \"resorce\" (did you mean \"resource\"?); expected one of resource, "
          "tool, "
          "boost, hero"},
    {"unknown field",
     {{"content/buildings/b.json", R"([{"name": "Sawmill", "workerNeed": {"baseValue": 1}}])"}},
     kB + "Sawmill: workerNeed: unknown field (did you mean \"workersNeed\"?)"},
    {"unknown field inside a level value",
     {{"content/buildings/b.json", R"([{"name": "Sawmill", "buildTime": {"multiplyer": 3}}])"}},
     kB + "Sawmill: buildTime.multiplyer: unknown field (did you mean \"multiplier\"?)"},
    {"object expected",
     {{"content/buildings/b.json", R"([{"name": "Sawmill", "workersNeed": 5}])"}},
     kB + "Sawmill: workersNeed: expected an object {\"baseValue\", \"bonusPerLevel\"}"},
    {"integer expected",
     {{"content/buildings/b.json", R"([{"name": "Sawmill", "maxLevel": "3"}])"}},
     kB + "Sawmill: maxLevel: expected a 32-bit integer"},
    {"fraction for an integer",
     {{"content/buildings/b.json", R"([{"name": "Sawmill", "maxLevel": 2.5}])"}},
     kB + "Sawmill: maxLevel: expected a 32-bit integer, not a fraction"},
    {"integer out of range",
     {{"content/items/i.json", R"([{"name": "Wood", "kind": "resource", "buyPrice": 3000000000}])"}},
     kI + "Wood: buyPrice: 3000000000 is out of range of a 32-bit integer"},
    {"float out of range",
     {{"content/items/i.json", R"([{"name": "Axe", "kind": "tool", "mineSpeedBonus": 1e300}])"}},
     kI + "Axe: mineSpeedBonus: 1e+300 is out of range of a float"},
    {"bool expected",
     {{"content/buildings/b.json", R"([{"name": "Sawmill", "managedWorkers": 1}])"}},
     kB + "Sawmill: managedWorkers: expected true or false"},
    {"list expected",
     {{"content/buildings/b.json", R"([{"name": "Sawmill", "craft": "Planks"}])"}},
     kB + "Sawmill: craft: expected a list [...]"},
    {"unknown enumeration value",
     {{"content/items/i.json", R"([{"name": "Wood", "kind": "resource", "storageType": "warehous"}])"}},
     kI +
         "Wood: storageType: unknown value \"warehous\" (did you mean \"warehouse\"?); expected one of none, "
         "bank, warehouse, waterTower"},
    {"key given twice",
     {{"content/items/i.json", R"([{"name": "Wood", "kind": "resource", "buyPrice": 1, "buyPrice": 2}])"}},
     kI + "Wood: buyPrice: given twice"},
    {"key given twice inside a value",
     {{"content/buildings/b.json",
       R"([{"name": "A"}, {"name": "Sawmill", "coins": {"baseValue": 1, "baseValue": 2}}])"}},
     kB + "Sawmill: coins: \"baseValue\" given twice"},
    {"reference to nothing",
     {{"content/buildings/b.json", R"([{"name": "Sawmill", "craft": ["Plank"]}])"}},
     kB + "Sawmill: craft[0]: no recipe named \"Plank\""},
    {"reference with a typo",
     {{"content/items/i.json", R"([{"name": "Wood", "kind": "resource"}])"},
      {"content/recipes/r.json", R"([{"name": "Cut", "resultItem": "Wod"}])"}},
     "content/recipes/r.json: Cut: resultItem: no item named \"Wod\" (did you mean \"Wood\"?)"},
    {"reference to an asset of another kind",
     {{"content/buildings/b.json",
       R"([{"name": "Sawmill", "minedResources": [{"item": "Sawmill", "yield": 50, "amount": 1}]}])"}},
     kB + "Sawmill: minedResources[0].item: no item named \"Sawmill\" (\"Sawmill\" is a building)"},
    {"reference to an item of the wrong kind",
     {{"content/items/i.json", R"([{"name": "Axe", "kind": "tool"}])"},
      {"content/buildings/b.json", R"([{"name": "Sawmill", "dollarsItem": "Axe"}])"}},
     kB + "Sawmill: dollarsItem: \"Axe\" is a tool; expected a resource"},
    {"mining tool that is not a tool",
     {{"content/buildings/b.json", R"([{"name": "Sawmill", "miningTools": ["Dollars"]}])"}},
     kB + "Sawmill: miningTools[0]: \"Dollars\" is a resource; expected a tool"},
    {"reference not a name",
     {{"content/quests/q.json", R"([{"name": "Go", "predecessor": 3}])"}},
     "content/quests/q.json: Go: predecessor: expected the name of a quest"},
    {"required item missing",
     {{"content/buildings/b.json", R"([{"name": "Sawmill", "minedResources": [{"yield": 50}]}])"}},
     kB + "Sawmill: minedResources[0].item: missing"},
    {"missing picture",
     {{"content/items/i.json", R"([{"name": "Wood", "kind": "resource", "image": "items/wod.png"}])"}},
     kI + "Wood: image: file \"items/wod.png\" not found in sprites/"},
    {"picture outside the sprites",
     {{"content/items/i.json",
       R"([{"name": "Wood", "kind": "resource", "image": "../content/items/00_currencies.json"}])"}},
     kI + "Wood: image: \"../content/items/00_currencies.json\" is not a path inside sprites/"},
    {"picture name part too long",
     {{"content/items/i.json", kLongPicture.c_str()}},
     kI + "Wood: image: file \"items/" + std::string(300, 'w') + ".png\" not found in sprites/"},
    {"picture by absolute path",
     {{"content/items/i.json", R"([{"name": "Wood", "kind": "resource", "image": "/etc/passwd"}])"}},
     kI + "Wood: image: \"/etc/passwd\" is not a path inside sprites/"},
    {"missing sound",
     {{"content/buildings/b.json", R"([{"name": "Sawmill", "sound": "mill.ogg"}])"}},
     kB + "Sawmill: sound: file \"mill.ogg\" not found in sounds/"},
    {"unknown content folder",
     {{"content/reserches/r.json", "[]"}},
     "content/reserches: not a kind of content (did you mean \"researches\"?); the kinds are items, "
     "buildings, "
     "recipes, researches, quests"},
    {"repeated name within a kind",
     {{"content/buildings/a.json", R"([{"name": "Sawmill"}])"},
      {"content/buildings/b.json", R"([{"name": "Sawmill"}])"}},
     "content/buildings/a.json: Sawmill: name: " + DuplicateAssetMessage("Sawmill") +
         " (content/buildings/a.json, content/buildings/b.json)"},
    {"repeated quest name",
     {{"content/quests/q.json", R"([{"name": "Go"}, {"name": "Go"}])"}},
     "content/quests/q.json: Go: name: " + DuplicateQuestMessage("Go") +
         " (content/quests/q.json, content/quests/q.json)"},
    {"item name shared across item kinds",
     {{"content/items/i.json", R"([{"name": "Axe", "kind": "resource"}, {"name": "Axe", "kind": "tool"}])"}},
     kI + "Axe: name: " + DuplicateAssetMessage("Axe") + " (a resource in content/items/i.json, a tool in " +
         "content/items/i.json)"},
    {"repeated recipe name",
     {{"content/recipes/r.json", R"([{"name": "Cut", "resultItem": "Dollars"},
                                                             {"name": "Cut", "resultItem": "Dollars"}])"}},
     "content/recipes/r.json: Cut: name: more than one recipe is named Cut"},
    {"building and research of one name",
     {{"content/buildings/b.json", R"([{"name": "Masonry"}])"},
      {"content/researches/r.json", R"([{"name": "Masonry"}])"}},
     "content/researches/r.json: Masonry: name: a building in content/buildings/b.json has the same name; "
     "buildings and researches would share save keys"},
    {"different names with one catalogue key",
     {{"content/quests/q.json", R"([{"name": "Aa"}, {"name": "BB"}])"}},
     "content/quests/q.json: BB: name: has the same catalogue key (24215) as \"Aa\" in "
     "content/quests/q.json"},
    {"missing currency",
     {{"content/items/00_currencies.json", R"([{"name": "Coins", "kind": "resource"}])"}},
     "content/items: no resource named \"Dollars\"; the game's currencies are the resources \"Coins\" and "
     "\"Dollars\""},
    {"sell price above buy price",
     {{"content/items/i.json", R"([{"name": "Wood", "kind": "resource", "buyPrice": 4, "sellPrice": 5}])"}},
     kI + "Wood: sellPrice: 5 is above buyPrice 4; selling must not pay more than buying costs"},
    {"negative price",
     {{"content/items/i.json", R"([{"name": "Wood", "kind": "resource", "shopPrice": -1}])"}},
     kI + "Wood: shopPrice: is negative (-1)"},
    {"storage curve overflows",
     {{"content/buildings/b.json",
       R"([{"name": "Barn", "maxLevel": 10, "resourceStorage": {"multiplier": 5000, "baseValue": 100}}])"}},
     kB + "Barn: resourceStorage: overflows a 64-bit integer (multiplier 5000, baseValue 100) at level 8"},
    {"ingredient line overflows where it applies",
     {{"content/researches/r.json", R"([{"name": "Masonry", "maxLevel": 30, "ingredients": [
         {"item": "Dollars", "multiplier": 1000, "baseValue": 10, "minlevel": 2, "maxLevel": 20}]}])"}},
     "content/researches/r.json: Masonry: ingredients[0]: overflows a 64-bit integer (multiplier 1000, "
     "baseValue 10) at level 16"},
    {"negative ingredient amount",
     {{"content/buildings/b.json", R"([{"name": "Sawmill", "maxLevel": 2, "ingredients": [
         {"item": "Dollars", "multiplier": -5, "baseValue": 1, "maxLevel": 2}]}])"}},
     kB + "Sawmill: ingredients[0]: is negative (-5) at level 0"},
    {"float curve becomes infinite",
     {{"content/buildings/b.json",
       R"([{"name": "Sawmill", "maxLevel": 3, "buildTime": {"multiplier": 1e30, "baseValue": 1e10}}])"}},
     kB + "Sawmill: buildTime: is not a finite number at level 1"},
    {"count curve wraps",
     {{"content/buildings/b.json",
       R"([{"name": "Sawmill", "maxLevel": 3, "inhabitantsIncrease": {"baseValue": 2147483000, "bonusPerLevel": 1000}}])"}},
     kB + "Sawmill: inhabitantsIncrease: does not fit a 32-bit integer at level 1"},
    {"negative worker count",
     {{"content/researches/r.json",
       R"([{"name": "Masonry", "maxLevel": 3, "workersNeed": {"baseValue": 2, "bonusPerLevel": -1}}])"}},
     "content/researches/r.json: Masonry: workersNeed: is negative (-1) at level 3"},
    {"maxLevel too high",
     {{"content/buildings/b.json", R"([{"name": "Sawmill", "maxLevel": 20000}])"}},
     kB + "Sawmill: maxLevel: 20000 is outside 0..10000"},
    {"mining period reaches zero",
     {{"content/buildings/b.json", R"([{"name": "Mine", "maxLevel": 2, "miningRate": {"multiplier": 0},
          "minedResources": [{"item": "Dollars", "yield": 50, "amount": 1}]}])"}},
     kB + "Mine: miningRate: is 0; a period must stay above 0 at level 1"},
    {"delivery period below zero",
     {{"content/buildings/b.json", R"([{"name": "Mine", "maxLevel": 2, "deliverySpeed": {"multiplier": -3},
          "minedResources": [{"item": "Dollars", "yield": 50, "amount": 1}]}])"}},
     kB + "Mine: deliverySpeed: is -2.97; a period must stay above 0 at level 1"},
    {"dollar income without its item",
     {{"content/buildings/b.json",
       R"([{"name": "Town Hall", "maxLevel": 2, "dollarsBonus": {"multiplier": 1, "baseValue": 1}}])"}},
     kB + "Town Hall: dollarsItem: missing; a building that earns dollars grants its income of time away in "
          "it"},
    {"yield above 100",
     {{"content/buildings/b.json", R"([{"name": "Mine", "maxLevel": 1,
          "minedResources": [{"item": "Dollars", "yield": 120, "amount": 1}]}])"}},
     kB + "Mine: minedResources[0].yield: 120 is not a chance in percent (0 to 100)"},
    {"negative mined amount",
     {{"content/buildings/b.json", R"([{"name": "Mine", "maxLevel": 1,
          "minedResources": [{"item": "Dollars", "yield": 20, "amount": -1}]}])"}},
     kB + "Mine: minedResources[0].amount: is negative (-1)"},
    {"requirement above the other's top level",
     {{"content/buildings/b.json", R"([{"name": "Mine", "maxLevel": 1,
          "requiredBuildings": [{"item": "Camp", "requiredBuildingLevel": 3}]}, {"name": "Camp", "maxLevel": 2}])"}},
     kB + "Mine: requiredBuildings[0].requiredBuildingLevel: 3 can never be reached: \"Camp\" stops at level "
          "2"},
    {"speed bonus of 1",
     {{"content/items/i.json", R"([{"name": "Ada", "kind": "hero", "needParts": [5],
          "bonuses": [{"bonusType": "dollarsIncrease", "value": 3}, {"bonusType": "craftingSpeed", "value": 1}]}])"}},
     kI + "Ada: bonuses[1].value: 1 would make the crafting period zero or negative; a speed bonus must stay "
          "below 1"},
    {"hero without steps",
     {{"content/items/i.json", R"([{"name": "Ada", "kind": "hero"}])"}},
     kI + "Ada: needParts: is empty; a hero needs at least one step (the parts to assemble it)"},
    {"recipe without a result",
     {{"content/recipes/r.json", R"([{"name": "Cut"}])"}},
     "content/recipes/r.json: Cut: resultItem: missing; a recipe must make something"},
    {"recipe making a boost",
     {{"content/items/i.json", R"([{"name": "Fair Wind", "kind": "boost"}])"},
      {"content/recipes/r.json", R"([{"name": "Cut", "resultItem": "Fair Wind"}])"}},
     "content/recipes/r.json: Cut: resultItem: \"Fair Wind\" is a boost; only resources and tools can be "
     "crafted"},
    {"recipe amounts upside down",
     {{"content/recipes/r.json", R"([{"name": "Cut", "resultItem": "Dollars", "resultAmountMin": 3,
                                       "resultAmountMax": 2}])"}},
     "content/recipes/r.json: Cut: resultAmountMax: 2 is below resultAmountMin 3"},
    {"recipe taking no time",
     {{"content/recipes/r.json", R"([{"name": "Cut", "resultItem": "Dollars", "time": 0}])"}},
     "content/recipes/r.json: Cut: time: 0; a crafting run must take more than 0 seconds"},
    {"chance above 1",
     {{"content/recipes/r.json", R"([{"name": "Cut", "resultItem": "Dollars", "probabilitySuccess": 1.5}])"}},
     "content/recipes/r.json: Cut: probabilitySuccess: 1.5 is not a chance (0 to 1)"},
    {"quest chain loops",
     {{"content/quests/q.json", R"([{"name": "Go", "predecessor": "Go"}])"}},
     "content/quests/q.json: Go: predecessor: the chain of predecessors leads back to this quest, so it can "
     "never start"},
    {"negative reward",
     {{"content/quests/q.json", R"([{"name": "Go", "rewardItems": [{"item": "Dollars", "amount": -10}]}])"}},
     "content/quests/q.json: Go: rewardItems[0].amount: is negative (-10)"},
};

// GoogleTest finds this by argument lookup, so it must stay in the same namespace as FaultCase.
// Without it a failed case would be shown as the raw bytes of the struct instead of its title.
void PrintTo(const FaultCase& fault, std::ostream* out) {
    *out << fault.fault;
}

// Adds nothing to the base but a name: each row of kFaults becomes a test of its own, so one
// failing row does not hide the others and can be run alone by its title.
class ContentFault : public ::testing::TestWithParam<FaultCase> {};

// The count matters as much as the text. When Axe sits in a file that does not parse, the recipe
// that makes it must stay silent, and a Camp whose maxLevel is the text "2" must not bring a
// second line about the Mine that requires it.
TEST_P(ContentFault, IsExactlyOneClearLine) {
    // A new folder for each row, so no file of an earlier fault is left to add a problem.
    ContentFolder folder;
    // Every file has to be in place before the load below, because some faults need two of them,
    // such as a building and a research that share a name.
    for (const File& file : GetParam().files) folder.Write(file.path, file.text);
    // Goes through LoadCheckedContent, not the plain LoadContent of the loader tests, and keeps
    // just the list of problems.
    ContentProblems problems = LoadCheckedContent(folder.root).problems;
    // Stops the test when the count is wrong, because the next check reads problems[0], which an
    // empty list does not have.
    ASSERT_EQ(problems.size(), 1u) << Lines(problems);
    // A search and not a comparison, so that a row may leave out a part of the line that can
    // change. Both texts are printed on failure, since the search result alone would say nothing
    // useful.
    EXPECT_NE(problems[0].Line().find(GetParam().line), std::string::npos)
        << "expected: " << GetParam().line << "\n     got: " << problems[0].Line();
}

// The rows are handed over when GoogleTest registers the tests, after the constants of this file
// have been built. The function at the end makes the name of each test from its row.
INSTANTIATE_TEST_SUITE_P(Content, ContentFault, ::testing::ValuesIn(kFaults),
                         [](const ::testing::TestParamInfo<FaultCase>& info) {
                             // Test names may hold only letters, digits and underscores, and each
                             // must be unique within the suite. "yield above 100" becomes
                             // yield_above_100, and the apostrophe in "the other's top level"
                             // turns into an underscore as well.
                             std::string name;
                             // The cast is needed because isalnum is undefined for negative
                             // values, which a plain char can have for bytes outside ASCII.
                             for (const char* c = info.param.fault; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

// Not a row of the table, because a row can only write plain files and this fault needs a link.
// The written path has no dot-dot and looks as if it stays inside, so the refusal has to go by the
// place the link leads to.
TEST(ContentFaults, APictureLinkLeadingOutOfTheSpritesIsRefusedLikeDotDot) {
    ContentFolder folder;
    // Lies in the assets folder itself, beside sprites/ and not in it. It must exist: with a
    // dangling link the test could not tell a refused picture from a missing one.
    folder.Touch("secret.png");
    // The first argument is the target and the second the link. The folder sprites/items is
    // already there because ContentFolder puts wood.png in it.
    std::filesystem::create_symlink(folder.root / "secret.png", folder.root / "sprites/items/link.png");
    // Names the link as any picture would be named, relative to sprites/.
    folder.Write("content/items/i.json", R"([{"name": "Wood", "kind": "resource", "image": "items/link.png"}])");
    ContentProblems problems = LoadCheckedContent(folder.root).problems;
    ASSERT_EQ(problems.size(), 1u) << Lines(problems);
    // The line gives the path as the content file wrote it, not the target of the link. It is the
    // same message as for a path that climbs out with dot-dot, and here the whole line must match.
    EXPECT_EQ(problems[0].Line(), kI + "Wood: image: \"items/link.png\" is not a path inside sprites/");
}

// The table proves that one fault gives one line; this proves that several do not hide each other,
// whether they share an asset, share a file or lie in different kinds of content.
TEST(ContentFaults, AreAllReportedTogether) {
    ContentFolder folder;
    // Two faults in one file: a price given as text, and an item of a kind that does not exist.
    // The bad price of Wood must not keep Stone from being read.
    folder.Write("content/items/i.json", R"([{"name": "Wood", "kind": "resource", "buyPrice": "4"},
                                            {"name": "Stone", "kind": "rock"}])");
    // Two faults in one asset: a recipe that does not exist, and a level below the allowed range
    // of 0 to 10000. A failed reference must not end the check of the other fields.
    folder.Write("content/buildings/b.json",
                 R"([{"name": "Sawmill", "craft": ["Nothing"], "maxLevel": -1}])");
    // The fifth fault: a file that is not valid JSON. It costs the quests, but the items and
    // buildings must still be checked.
    folder.Write("content/quests/q.json", "[{]");
    ContentProblems problems = LoadCheckedContent(folder.root).problems;
    // Two from the items, two from the building and one from the quest file. Only the count is
    // checked, so neither the order nor the wording is fixed here.
    EXPECT_EQ(problems.size(), 5u) << Lines(problems);
}

// The ground the table stands on: if the bare ContentFolder gave a problem of its own, each row
// would see one line too many and none of them would point to the cause.
TEST(ContentFaults, CleanSetHasNone) {
    ContentFolder folder;
    // Compares the text and not the count, so a failure prints the unwanted lines.
    EXPECT_EQ(Lines(LoadCheckedContent(folder.root).problems), "");
}

}  // namespace
