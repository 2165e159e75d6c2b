// Playability of the shipped content: things the content checker accepts but that would
// leave a player stuck.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "state/content/ContentLoader.h"

namespace {

// Holds one loaded copy of the shipped content for the whole suite. The tests reach the content
// through a const reference and only look at it, so their order does not matter.
class StarterPack : public testing::Test {
protected:
    // Runs once before the first test, so the assets folder is read a single time. The path starts
    // from a macro set at build time, which keeps the suite independent of the folder it is
    // started in. Problems found on loading stay in loaded; LoadsWithoutProblems reports them.
    static void SetUpTestSuite() {
        loaded = new LoadedContent(LoadContent(std::string(DUSTMERE_SOURCE_DIR) + "/assets"));
    }
    static void TearDownTestSuite() { delete loaded; }

    // The reference is good until TearDownTestSuite deletes the loaded content, so no test may
    // keep it in a static.
    static const ContentSet& Content() { return loaded->content; }

    static LoadedContent* loaded;
};

LoadedContent* StarterPack::loaded = nullptr;

// What assets/content/README.md tells the scene data to grant a new player.
const std::map<std::string, int64_t> kStartResources{{"Wood", 200}, {"Dollars", 500}, {"Coins", 10}};
// The most builders the first building may ask for, compared with workersNeed at level 0.
constexpr int32_t kNewTownInhabitants = 20;

TEST_F(StarterPack, LoadsWithoutProblems) {
    for (const ContentProblem& problem : loaded->problems) ADD_FAILURE() << problem.Line();
}

// One social building has to pass both halves, no requirements and a price the start stock covers.
// A free but dear building and a cheap but locked one do not add up to a pass.
TEST_F(StarterPack, ANewTownCanStartASocialBuilding) {
    bool startable = false;
    for (const auto& building : Content().buildings) {
        if (building->buildingType != BuildingsType::social) continue;
        // Any required building rules the candidate out, even one meant for a later level. A
        // research counts only when its forLevel is 0, the level a new town's building is at.
        bool free = building->requiredBuildings.empty() &&
                    std::none_of(building->requiredResearches.begin(), building->requiredResearches.end(),
                                 [](const ScriptableResearchAndLevel& r) { return r.forLevel == 0; });
        bool affordable = building->workersNeed.Get(0) <= kNewTownInhabitants;
        for (const ExponentialLongItems& line : building->ingredients) {
            // An ingredient that joins at a later level costs nothing in the first construction,
            // so it must not make the building look too dear.
            if (!line.AppliesAt(0)) continue;
            auto start = kStartResources.find(line.item->name);
            // An item the player does not start with makes the building unaffordable. For Wood, a
            // line of 200 passes and one of 201 fails.
            affordable = affordable && start != kStartResources.end() && line.Get(0) <= start->second;
        }
        startable = startable || (free && affordable);
    }
    EXPECT_TRUE(startable);
}

// Quests point back to their predecessor, so the test first turns the links round and then walks
// forward from the start, counting steps and collecting prompts.
TEST_F(StarterPack, StoryIsOneChainUsingEveryPrompt) {
    std::map<const ScriptableQuest*, const ScriptableQuest*> successor;
    const ScriptableQuest* first = nullptr;
    size_t storyCount = 0;
    for (const auto& quest : Content().quests) {
        if (quest->questType != QuestType::story) continue;
        ++storyCount;
        // With no start at all, first stays null, the walk has length 0 and the minimum length
        // below fails.
        if (!quest->predecessor) {
            EXPECT_EQ(first, nullptr) << quest->name << " is a second story start";
            first = quest.get();
        } else {
            // emplace refuses a second entry for the same predecessor and keeps the first, so a
            // fork is reported here and its other branch is also absent from the walk.
            EXPECT_TRUE(successor.emplace(quest->predecessor, quest.get()).second)
                << quest->predecessor->name << " has two successors";
        }
    }
    std::set<PromptType> prompts;
    size_t length = 0;
    // The bound ends the walk whatever the links hold. Quests that point at each other in a ring
    // are not reachable from the start: with 12 story quests of which 2 form a ring, the length is
    // 10 and the comparison with storyCount fails.
    for (const ScriptableQuest* quest = first; quest && length <= storyCount; ++length) {
        prompts.insert(quest->promptType);
        auto next = successor.find(quest);
        quest = next == successor.end() ? nullptr : next->second;
    }
    EXPECT_EQ(length, storyCount) << "every story quest is reached from the first, once";
    EXPECT_GE(length, 10u);
    for (PromptType prompt : {PromptType::workers, PromptType::quest, PromptType::building,
                              PromptType::research, PromptType::heroes, PromptType::boosts, PromptType::shop})
        EXPECT_TRUE(prompts.count(prompt)) << "prompt " << static_cast<int>(prompt);
}

// Buildings that mine nothing are passed over. For the others the worker count at level 0 must be
// at least 1, because with no builders nobody would stay to mine, and managedWorkers must be set
// for carriers to be assignable.
TEST_F(StarterPack, MiningBuildingsCanMineAndCarry) {
    for (const auto& building : Content().buildings) {
        if (building->minedResources.empty()) continue;
        SCOPED_TRACE(building->name);
        // Miners are the builders who stay on; carriers are assigned in the workers panel.
        EXPECT_EQ(building->buildingType, BuildingsType::mining);
        EXPECT_GE(building->workersNeed.Get(0), 1);
        EXPECT_TRUE(building->managedWorkers);
        for (const ScriptableItemForResources& mined : building->minedResources) EXPECT_GT(mined.yield, 0);
    }
}

TEST_F(StarterPack, EveryRecipeResultFitsSomewhere) {
    for (const auto& recipe : Content().recipes) {
        // A resource without storage never has room for a product, so the recipe never runs.
        auto resource = dynamic_cast<const ScriptableResource*>(recipe->resultItem);
        // Tools are let through without a storage type; the storage rule is for resources. A
        // result that is neither kind fails, and the null test on resource comes before its
        // storageType is read.
        bool tool = dynamic_cast<const ScriptableInstrument*>(recipe->resultItem) != nullptr;
        EXPECT_TRUE(tool || (resource && resource->storageType != StorageType::none)) << recipe->name;
    }
}

// A requirement above the top level of what it names could never be met: level 3 of a research
// that ends at 2 would lock its owner for good. Buildings and researches can both require both
// kinds, so the two lambdas serve both loops.
TEST_F(StarterPack, RequirementsCanBeMet) {
    auto checkResearches = [](const std::string& owner, const std::vector<ScriptableResearchAndLevel>& list) {
        for (const ScriptableResearchAndLevel& required : list)
            EXPECT_LE(required.researachLevel, required.item->maxLevel)
                << owner << " needs " << required.item->name;
    };
    auto checkBuildings = [](const std::string& owner,
                             const std::vector<ScriptableBuildingAndAmountOrLevel>& list) {
        for (const ScriptableBuildingAndAmountOrLevel& required : list)
            EXPECT_LE(required.requiredBuildingLevel, required.item->maxLevel)
                << owner << " needs " << required.item->name;
    };
    for (const auto& building : Content().buildings) {
        checkResearches(building->name, building->requiredResearches);
        checkBuildings(building->name, building->requiredBuildings);
    }
    for (const auto& research : Content().researches) {
        checkResearches(research->name, research->requiredResearches);
        checkBuildings(research->name, research->requiredBuildings);
    }
}

// The set drops repeats, so ten recipes of one type count as one. The three types must meet in a
// single building; spread over two buildings they do not pass.
TEST_F(StarterPack, OneFactoryCraftsEveryRecipeType) {
    bool found = false;
    for (const auto& building : Content().buildings) {
        std::set<RecipeType> types;
        for (const ScriptableRecipe* recipe : building->craft) types.insert(recipe->recipeType);
        found = found || types.size() == 3;
    }
    EXPECT_TRUE(found);
}

}  // namespace
