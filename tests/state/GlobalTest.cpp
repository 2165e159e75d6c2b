/*
 * Exercises the process-wide game state: the record lists built from installed content, the
 * lookups that search them, the notification list and the reset to starting values. A test
 * describes content through ContentFixture, and Install makes that content current and leaves
 * fresh records in the Global lists. Records point back to their content definitions, while
 * amounts and progress live in the records themselves. CreateNullLists rebuilds the content lists
 * alone, whereas Reset also puts the scalars back and leaves the lists empty. Tests change Global
 * directly, so such changes have to come after Install.
 */
#include "state/Global.h"

#include <gtest/gtest.h>

#include "tests/support/ContentFixture.h"

class GlobalTest : public StateTest {};

// Kinds are added in mixed order: Saw comes after Axe with Coins between them, yet each list holds
// only its own kind and keeps the order of adding. Both quest types land in the one quest list.
TEST_F(GlobalTest, FreshListsFollowLoadOrderAndKind) {
    ContentFixture content;
    content.Boost("Fair Wind");
    content.Resource("Wood");
    content.Hero("Ada");
    content.Tool("Axe");
    content.Coins();
    content.Tool("Saw");
    content.Boost("Long Night");
    content.Building("Inn");
    content.Building("Mill");
    content.Research("Masonry");
    content.Quest("Start");
    content.Quest("Collector", QuestType::achievement);
    content.Install();

    auto names = [](const auto& list) {
        std::vector<std::string> result;
        for (const auto& record : list) result.push_back(record.name);
        return result;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(names(Global::resources), (Names{"Wood", "Coins"}));
    EXPECT_EQ(names(Global::resourcesShop), names(Global::resources));
    EXPECT_EQ(names(Global::instruments), (Names{"Axe", "Saw"}));
    EXPECT_EQ(names(Global::heroes), (Names{"Ada"}));
    EXPECT_EQ(names(Global::buildings), (Names{"Inn", "Mill"}));
    EXPECT_EQ(names(Global::researches), (Names{"Masonry"}));
    EXPECT_EQ(names(Global::quests), (Names{"Start", "Collector"}));
    EXPECT_EQ(Global::boosts, (std::map<std::string, int32_t>{{"Fair Wind", 0}, {"Long Night", 0}}));

    // The braces copy both vectors, so this loop reads copies; the item pointers in them still
    // lead to the installed definitions.
    for (const auto& list : {Global::resources, Global::resourcesShop}) {
        for (const Resource& r : list) {
            EXPECT_EQ(r.amount, 0);
            ASSERT_NE(r.item, nullptr);
            EXPECT_EQ(r.item->name, r.name);
        }
    }
    // The two lists hold separate records: the shop stock is its own.
    Global::resourcesShop[0].amount = 5;
    EXPECT_EQ(Global::resources[0].amount, 0);
    const Quest& start = Global::quests[0];
    EXPECT_FALSE(start.accepted);
    EXPECT_FALSE(start.completed);
    EXPECT_EQ(start.fullfilled, 0);
    EXPECT_EQ(Global::heroes[0].placeId, "");
}

// A building record has one number per mined resource and, per recipe, one craft flag and one
// time. Quarry, with two resources and one recipe, therefore gets arrays of 2, 1 and 1, and Camp
// gets empty ones.
TEST_F(GlobalTest, BuildingRecordsGetArraysSizedByTheirDefinition) {
    ContentFixture content;
    auto& wood = content.Resource("Wood");
    auto& stone = content.Resource("Stone");
    auto& plank = content.Recipe("Planks");
    auto& camp = content.Building("Camp");  // no mined resources, no recipes
    auto& quarry = content.Building("Quarry");
    // The definition has to be filled in before Install, since the record arrays take their sizes
    // from it there.
    quarry.minedResources = {{&wood, 50, 1}, {&stone, 50, 2}};
    quarry.craft = {&plank};
    content.Install();

    ASSERT_EQ(Global::buildings.size(), 2u);
    const Buildings& empty = Global::buildings[0];
    // The record refers to the very definition object the fixture made, not to a copy.
    EXPECT_EQ(empty.item, &camp);
    EXPECT_TRUE(empty.resources.empty());
    EXPECT_TRUE(empty.craft.empty());
    EXPECT_TRUE(empty.lastTimeCraft.empty());
    const Buildings& full = Global::buildings[1];
    EXPECT_EQ(full.resources, (std::vector<int64_t>{0, 0}));
    EXPECT_EQ(full.craft, (std::vector<bool>{false}));
    EXPECT_EQ(full.lastTimeCraft, (std::vector<float>{0}));
    EXPECT_EQ(full.level, 0);
    EXPECT_FALSE(full.buildComplete);
}

TEST_F(GlobalTest, ContentWithoutAssetsGivesEmptyListsAndLookupsFail) {
    ContentFixture content;
    content.Install();
    EXPECT_TRUE(Global::resources.empty());
    EXPECT_TRUE(Global::resourcesShop.empty());
    EXPECT_TRUE(Global::instruments.empty());
    EXPECT_TRUE(Global::buildings.empty());
    EXPECT_TRUE(Global::researches.empty());
    EXPECT_TRUE(Global::heroes.empty());
    EXPECT_TRUE(Global::quests.empty());
    EXPECT_TRUE(Global::boosts.empty());
    // These lookups share one signature, so they fit in a list of function pointers. On empty
    // lists both an ordinary name and an empty one give -1.
    for (auto find : {Global::FindResourceIndexInGlobalList, Global::FindResourceIndexInGlobalListShop,
                      Global::FindInstrumentIndexInGlobalList, Global::FindBuildingIndexInGlobalList,
                      Global::FindResearchIndexInGlobalList, Global::FindQuestIndexInGlobalList,
                      Global::FindHeroIndexInGlobalList}) {
        EXPECT_EQ(find("Wood"), -1);
        EXPECT_EQ(find(""), -1);
    }
}

// Names compare exactly: a different case or a trailing space finds nothing. With the copy of
// Stone appended, Stone sits at 1 and 2, and the search returns 1.
TEST_F(GlobalTest, LookupsReturnTheFirstExactMatch) {
    ContentFixture content;
    content.Resource("Wood");
    content.Resource("Stone");
    content.Tool("Axe");
    content.Building("Inn");
    content.Research("Masonry");
    content.Quest("Start");
    content.Hero("Ada");
    content.Install();
    // Records never carry a duplicate in play; one is pushed here to see which index wins.
    Global::resources.push_back(Global::resources[1]);

    struct Case {
        int (*find)(const std::string&);
        const char* name;
        int index;
    };
    for (Case c : {Case{Global::FindResourceIndexInGlobalList, "Stone", 1},
                   Case{Global::FindResourceIndexInGlobalList, "stone", -1},
                   Case{Global::FindResourceIndexInGlobalList, "Stone ", -1},
                   Case{Global::FindResourceIndexInGlobalListShop, "Wood", 0},
                   Case{Global::FindInstrumentIndexInGlobalList, "Axe", 0},
                   Case{Global::FindInstrumentIndexInGlobalList, "AXE", -1},
                   Case{Global::FindBuildingIndexInGlobalList, "Inn", 0},
                   Case{Global::FindResearchIndexInGlobalList, "Masonry", 0},
                   Case{Global::FindQuestIndexInGlobalList, "Start", 0},
                   Case{Global::FindHeroIndexInGlobalList, "Ada", 0},
                   Case{Global::FindHeroIndexInGlobalList, "ada", -1}}) {
        EXPECT_EQ(c.find(c.name), c.index) << c.name;
    }
}

TEST_F(GlobalTest, HeroByPlaceFindsTheFirstHeroNamingTheBuilding) {
    ContentFixture content;
    content.Hero("Ada");
    content.Hero("Bo");
    content.Hero("Cy");
    content.Install();
    // The lookup goes by placeId, not by the hero's own name. Bo and Cy, at 1 and 2, both name the
    // Inn, and the lower index wins.
    Global::heroes[1].placeId = "Inn";
    Global::heroes[2].placeId = "Inn";
    EXPECT_EQ(Global::FindHeroIndexInGlobalListByPlace("Inn"), 1);
    EXPECT_EQ(Global::FindHeroIndexInGlobalListByPlace("Mill"), -1);
}

TEST_F(GlobalTest, NotificationPatterns) {
    ContentFixture content;
    // Two calls with one path give two Sprite objects, which is what lets the "other picture" case
    // below count as a new entry.
    const Sprite* first = content.Picture("quest.png");
    const Sprite* samePath = content.Picture("quest.png");
    content.Install();
    Notifications full{nullptr, "The Warehouse is full", NotificationsType::resource};

    // The return value tells whether the entry was added. The second call finds an equal entry and
    // leaves the size at 1.
    EXPECT_TRUE(Global::AddNotificationUnlessListed(full));
    EXPECT_FALSE(Global::AddNotificationUnlessListed(full));
    EXPECT_EQ(Global::notifications.size(), 1u);

    // Any field that differs makes a new entry; pictures compare by identity, not by path.
    struct Case {
        Notifications entry;
        const char* why;
    };
    for (const Case& c :
         {Case{{first, "The Warehouse is full", NotificationsType::resource}, "image"},
          Case{{samePath, "The Warehouse is full", NotificationsType::resource}, "other picture"},
          Case{{nullptr, "The Bank is full", NotificationsType::resource}, "text"},
          Case{{nullptr, "The Warehouse is full", NotificationsType::quest}, "type"}}) {
        EXPECT_TRUE(Global::AddNotificationUnlessListed(c.entry)) << c.why;
    }
    EXPECT_EQ(Global::notifications.size(), 5u);

    Notifications built{nullptr, "Completed construction of the Inn", NotificationsType::building};
    // AddNotification appends without looking for an equal entry, so the same message can stand in
    // the list twice.
    Global::AddNotification(built);
    Global::AddNotification(built);
    EXPECT_EQ(std::count(Global::notifications.begin(), Global::notifications.end(), built), 2);
}

TEST_F(GlobalTest, FreshListsLeaveScalarsAndWorkingListsAlone) {
    ContentFixture content;
    content.Boost("Fair Wind");
    content.Resource("Wood");
    content.Install();
    // None of these values is what a fresh state would hold, so anything wiped or kept by mistake
    // shows.
    Global::boosts["Fair Wind"] = 3;
    Global::boostsActive["Fair Wind"] = 40;
    Global::inhabitantsCurrent = 77;
    Global::notifications.push_back({nullptr, "x", NotificationsType::none});
    Global::resourceTracked.push_back(Global::resources[0]);
    Global::resourcesIdleTime.push_back({Global::resources[0].item, 5});
    Global::resources[0].amount = 9;

    // The same content is still installed, so this call replaces the records: the boost count
    // falls from 3 to 0 and the Wood amount from 9 to 0. Running boosts, notifications, the
    // tracked and idle lists and the inhabitants stay as they were.
    Global::CreateNullLists();

    EXPECT_EQ(Global::boosts.at("Fair Wind"), 0);
    EXPECT_EQ(Global::boostsActive.at("Fair Wind"), 40);  // a running boost keeps running
    EXPECT_EQ(Global::resources[0].amount, 0);
    EXPECT_EQ(Global::inhabitantsCurrent, 77);
    EXPECT_EQ(Global::notifications.size(), 1u);
    EXPECT_EQ(Global::resourceTracked.size(), 1u);
    EXPECT_EQ(Global::resourcesIdleTime.size(), 1u);
}

TEST_F(GlobalTest, ResetRestoresEveryProcessStartValue) {
    ContentFixture content;
    content.Resource("Wood");
    content.Boost("Fair Wind");
    content.Install();
    Global::adsDisabled = true;
    Global::townName = "Elsewhere";
    Global::inhabitantsCurrent = 1;
    Global::language = Languages::Rus;
    Global::prayType = PreyType::researchSpeed;
    Global::soundsVolume = 0;
    Global::idleAwaySecondsMax = 1;
    Global::boostsActive["Fair Wind"] = 1;
    Global::notifications.push_back({});

    // Unlike CreateNullLists, Reset leaves the content lists empty even though content is still
    // installed, so CreateNullLists has to run again before there are records to use. Values not
    // touched above, such as horses or cartsMax, are simply checked against their starting
    // numbers.
    Global::Reset();

    EXPECT_FALSE(Global::adsDisabled);
    EXPECT_EQ(Global::decreaseBuildingTimeByAdsShow, 15);
    EXPECT_EQ(Global::timeLastShowAdsForFortune, "");
    EXPECT_EQ(Global::townName, "Zuvu Zuvedo");
    EXPECT_EQ(Global::dollarsMaxDefault, 20000);
    EXPECT_EQ(Global::inhabitantsCurrent, 20);
    EXPECT_EQ(Global::inhabitantsMax, 50);
    EXPECT_EQ(Global::horses, 6);
    EXPECT_EQ(Global::cartsMax, 4);
    EXPECT_EQ(Global::itemsAmountMax, 10000);
    EXPECT_EQ(Global::waterAmountMax, 5000);
    EXPECT_EQ(Global::workersDefaultWeight, 15);
    EXPECT_EQ(Global::soundsVolume, 0.5f);
    EXPECT_TRUE(Global::volumeState);
    EXPECT_EQ(Global::language, Languages::Eng);
    EXPECT_TRUE(Global::showInfoPanel);
    EXPECT_EQ(Global::idleAwaySecondsMin, 7200);
    EXPECT_EQ(Global::idleAwaySecondsMax, 86400);
    EXPECT_EQ(Global::amountBoost, 1);
    EXPECT_EQ(Global::prayType, PreyType::none);
    EXPECT_TRUE(Global::resources.empty());
    EXPECT_TRUE(Global::resourcesShop.empty());
    EXPECT_TRUE(Global::boosts.empty());
    EXPECT_TRUE(Global::boostsActive.empty());
    EXPECT_TRUE(Global::notifications.empty());
}
