// Which resources a new town follows in the strip over the map.
#include "economy/ResourceTracking.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quests/QuestEngine.h"
#include "tests/support/ContentFixture.h"

namespace {

// Keeps the order of the strip, so the tests check the order of the followed resources too.
std::vector<std::string> Followed() {
    std::vector<std::string> names;
    for (const Resource& entry : Global::resourceTracked) names.push_back(entry.name);
    return names;
}

using ResourceTrackingTest = StateTest;

// The expected order is the quest's items, then what its building needs, then its rewards. Wood is
// asked for by both the quest and the cabin but is followed once. Dollars and coins are left out
// wherever they occur, as an ingredient or as a reward.
TEST_F(ResourceTrackingTest, ANewTownFollowsWhatItsQuestAsksForAndPaysButTheCurrencies) {
    ContentFixture content;
    ScriptableResource& coins = content.Coins();
    ScriptableResource& dollars = content.Dollars();
    ScriptableResource& wood = content.Resource("Wood");
    ScriptableResource& stone = content.Resource("Stone");
    ScriptableResource& planks = content.Resource("Planks");
    ScriptableResource& clay = content.Resource("Clay");
    ScriptableBuilding& cabin = content.Building("Cabin");
    // Planks are paid only from the third level: the first build needs wood and dollars.
    cabin.ingredients = {{40, 1.5f, 0, 5, &wood}, {50, 1.5f, 0, 5, &dollars}, {10, 1.5f, 2, 5, &planks}};
    ScriptableQuest& first = content.Quest("First");
    first.items = {{&stone, 30}, {&wood, 10}};
    first.buildings = {&cabin};
    first.rewardItems = {{&dollars, 150}, {&clay, 10}, {&coins, 5}};
    content.Install();

    // Starts with a leftover entry, so that an empty strip afterwards proves it was cleared.
    // Planks is also no part of the later result, where it would stand out.
    Global::resourceTracked = {Global::resources[Global::FindResourceIndexInGlobalList("Planks")]};
    ResourceTracking::FollowCurrentQuest();
    EXPECT_TRUE(Followed().empty()) << "no quest taken up yet: the old town's strip goes all the same";

    Global::SetQuestAccepted(first);
    ResourceTracking::FollowCurrentQuest();
    EXPECT_EQ(Followed(), (std::vector<std::string>{"Stone", "Wood", "Clay"}));
}

}  // namespace
