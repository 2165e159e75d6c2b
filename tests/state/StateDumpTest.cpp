/*
 * Checks the JSON that Global::DumpState makes of the game's global state, once for a small town
 * with content and once with none. The first test registers content records, installs them so the
 * global lists have entries, then changes chosen globals to values that differ from what a new
 * game holds. The dump taken after that is compared by key, so the order of install, change and
 * dump matters.
 */
#include "state/StateDump.h"

#include <gtest/gtest.h>

#include "state/Global.h"
#include "tests/support/ContentFixture.h"

class StateDumpTest : public StateTest {};

TEST_F(StateDumpTest, HoldsEveryScalarAndEveryList) {
    ContentFixture content;
    auto& wood = content.Resource("Wood");
    content.Tool("Axe");
    content.Boost("Fair Wind");
    content.Hero("Ada");
    auto& smelt = content.Recipe("Smelt");
    auto& mill = content.Building("Mill");
    mill.minedResources = {{&wood, 100, 1}};
    mill.craft = {&smelt};
    content.Research("Masonry");
    content.Quest("Start");
    const Sprite* picture = content.Picture("icons/full.png");
    content.Install();
    Global::language = Languages::Rus;
    Global::prayType = PreyType::buildSpeed;
    Global::buildings[0].craft[0] = true;
    // 1LL << 40 is 1099511627776, too big for 32 bits, so an amount narrowed on its way into the
    // dump fails the comparison below.
    Global::buildings[0].resources[0] = 1LL << 40;
    Global::boostsActive["Fair Wind"] = 12.5f;
    Global::notifications.push_back({picture, "The Warehouse is full", NotificationsType::resource});
    Global::resourcesIdleTime.push_back({&wood, 7});
    Global::resourceTracked.push_back(Global::resources[0]);

    nlohmann::json state = Global::DumpState();

    EXPECT_EQ(state["townName"], "Zuvu Zuvedo");
    EXPECT_EQ(state["inhabitantsCurrent"], 20);
    EXPECT_EQ(state["soundsVolume"], 0.5);
    EXPECT_EQ(state["language"], "Rus");
    EXPECT_EQ(state["prayType"], "buildSpeed");
    EXPECT_EQ(state["timeLastShowAdsForFortune"], "");
    // Checked by presence alone. The test uses contains because operator[] on a non-const json
    // would add the missing key as null.
    for (const char* scalar : {"adsDisabled", "decreaseBuildingTimeByAdsShow", "horsesMax", "firstLogin",
                               "availableIdleAwaySeconds", "idleAwaySecondsMax", "multiplier"}) {
        EXPECT_TRUE(state.contains(scalar)) << scalar;
    }

    const nlohmann::json& building = state["buildings"][0];
    EXPECT_EQ(building["item"], "Mill");
    EXPECT_EQ(building["resources"], nlohmann::json::array({1LL << 40}));
    EXPECT_EQ(building["craft"], nlohmann::json::array({true}));
    EXPECT_EQ(building["lastTimeCraft"], nlohmann::json::array({0.0}));
    // The count makes a field added to or dropped from the dumped record fail here until the test
    // is changed too.
    EXPECT_EQ(building.size(), 18u);  // every field of the record
    EXPECT_EQ(state["resources"][0], (nlohmann::json{{"name", "Wood"}, {"amount", 0}, {"item", "Wood"}}));
    EXPECT_EQ(state["resourcesShop"].size(), 1u);
    EXPECT_EQ(state["instruments"][0]["item"], "Axe");
    EXPECT_EQ(state["researches"][0].size(), 6u);
    EXPECT_EQ(state["quests"][0]["accepted"], false);
    EXPECT_EQ(state["heroes"][0]["placeId"], "");
    // Boosts dump as an object keyed by name; the installed boost is listed with 0 although none
    // was given.
    EXPECT_EQ(state["boosts"], (nlohmann::json{{"Fair Wind", 0}}));
    EXPECT_EQ(state["boostsActive"], (nlohmann::json{{"Fair Wind", 12.5}}));
    EXPECT_EQ(state["notifications"][0],
              (nlohmann::json{
                  {"image", "icons/full.png"}, {"name", "The Warehouse is full"}, {"type", "resource"}}));
    EXPECT_EQ(state["resourcesIdleTime"][0], (nlohmann::json{{"item", "Wood"}, {"amount", 7}}));
    EXPECT_EQ(state["resourceTracked"][0]["name"], "Wood");
}

TEST_F(StateDumpTest, EmptyStateGivesEmptyLists) {
    nlohmann::json state = Global::DumpState();
    for (const char* list : {"quests", "resources", "buildings", "notifications", "resourceTracked"}) {
        // A list absent from the dump would come back as null, which fails is_array, so a missing
        // key can't pass as an empty list.
        EXPECT_TRUE(state[list].is_array() && state[list].empty()) << list;
    }
    EXPECT_TRUE(state["boosts"].is_object() && state["boosts"].empty());
    EXPECT_TRUE(state["boostsActive"].is_object() && state["boostsActive"].empty());
}
