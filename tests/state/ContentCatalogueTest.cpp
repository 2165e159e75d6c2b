/*
 * Checks how content turns into lookup tables: the string hash that makes the keys, the search for
 * repeated names, and the maps built from an installed ContentSet. The catalogue tests fill a
 * ContentSet, hand it over with InstallContent and then ask the item classes for their maps.
 * Installed content and the log listener are shared by the whole process, so the fixture clears
 * both after each test.
 */
#include "state/ContentCatalogue.h"

#include <gtest/gtest.h>

#include "platform/base/Log.h"

// The hash starts at 23 and, for each character, multiplies by 31 and adds the character's code:
// "A" gives 23 * 31 + 65 = 778, and "AB" gives 778 * 31 + 66 = 24184. The result wraps at 32 bits,
// which "Dollars" reaches: its full sum is 696421265184, and that modulo 2^32 is 636563232.
TEST(StableHash, WorkedExamples) {
    struct Case {
        const char* text;
        int32_t hash;
    };
    for (Case c : {Case{"", 23}, Case{"A", 778}, Case{"AB", 24184}, Case{"Coins", 723757611},
                   Case{"Dollars", 636563232}}) {
        EXPECT_EQ(Extensions::GetStableHashCode(c.text), c.hash) << c.text;
    }
    EXPECT_NE(Extensions::GetStableHashCode("coins"), Extensions::GetStableHashCode("Coins"));
    // Cyrillic counts one UTF-16 unit per letter: 23 * 31 + 0x0416.
    EXPECT_EQ(Extensions::GetStableHashCode("\xD0\x96"), 23 * 31 + 0x0416);
}

TEST(FindDuplicates, EachRepeatedKeyOnceInFirstOrder) {
    std::vector<std::string> names{"b", "a", "b", "c", "a", "b"};
    auto duplicates = Extensions::FindDuplicates(names, [](const std::string& s) { return s; });
    EXPECT_EQ(duplicates, (std::vector<std::string>{"b", "a"}));
}

class CatalogueTest : public ::testing::Test {
protected:
    // The listener captures the fixture by pointer, so it has to go before the fixture does; a
    // later error line would otherwise be written into a destroyed vector.
    void TearDown() override {
        Log::SetListener({});
        InstallContent({});
    }
    std::vector<std::string> errors;
    void ListenForErrors() {
        Log::SetListener([this](Log::Level level, const std::string& line) {
            if (level == Log::Level::Error) errors.push_back(line);
        });
    }
};

TEST_F(CatalogueTest, ItemsOfEveryKindInLoadOrder) {
    ContentSet content;
    // The name is set before the move, because the pointer is null afterwards.
    auto add = [&](auto item, const char* name) {
        item->name = name;
        content.items.push_back(std::move(item));
    };
    add(std::make_unique<ScriptableBoost>(), "Fair Wind");
    add(std::make_unique<ScriptableResource>(), "Coins");
    add(std::make_unique<ScriptablePeople>(), "Ada");
    add(std::make_unique<ScriptableInstrument>(), "Axe");
    InstallContent(std::move(content));
    const auto* all = ScriptableItem::All();
    ASSERT_NE(all, nullptr);
    ASSERT_EQ(all->size(), 4u);
    EXPECT_EQ((*all)[1].first, 723757611);
    EXPECT_EQ((*all)[0].second->name, "Fair Wind");
    EXPECT_EQ((*all)[3].second->name, "Axe");
    EXPECT_EQ(ScriptableItem::All(), all);  // built once, then kept
}

TEST_F(CatalogueTest, DuplicateNamesLeaveTheMapMissingAndLogAgainOnEveryCall) {
    ContentSet content;
    for (const char* name : {"Inn", "Mill", "Inn", "Mill", "Inn"}) {
        content.buildings.push_back(std::make_unique<ScriptableBuilding>());
        content.buildings.back()->name = name;
    }
    for (const char* name : {"Start", "Start"}) {
        content.quests.push_back(std::make_unique<ScriptableQuest>());
        content.quests.back()->name = name;
    }
    InstallContent(std::move(content));
    // Listening starts after the install, so the counts cover only what the map calls log. Each
    // failed call reports Inn and Mill once, although Inn is listed three times, hence 2 lines
    // after the first call and 4 after the second.
    ListenForErrors();
    EXPECT_EQ(ScriptableBuilding::dict(), nullptr);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0],
              "Resources folder contains multiple ScriptableItems with the name Inn. If you are using "
              "subfolders like 'Warrior/Ring' and 'Archer/Ring', then rename them to "
              "'Warrior/(Warrior)Ring' and 'Archer/(Archer)Ring' instead.");
    EXPECT_NE(errors[1].find("the name Mill."), std::string::npos);
    EXPECT_EQ(ScriptableBuilding::dict(), nullptr);
    EXPECT_EQ(errors.size(), 4u);
    EXPECT_EQ(ScriptableQuest::dict(), nullptr);
    EXPECT_EQ(errors.back(),
              "Resources folder contains multiple ScriptableQuests with the name Start. If you are using "
              "subfolders like 'Warrior/BeginnerQuest' and 'Archer/BeginnerQuest', then rename them to "
              "'Warrior/(Warrior)BeginnerQuest' and 'Archer/(Archer)BeginnerQuest' instead.");
}

TEST_F(CatalogueTest, HashClashLeavesTheMapMissing) {
    // "Aa" and "BB" share a key: 23*31*31 + 65*31 + 97 = 23*31*31 + 66*31 + 66.
    ASSERT_EQ(Extensions::GetStableHashCode("Aa"), Extensions::GetStableHashCode("BB"));
    ContentSet content;
    for (const char* name : {"Aa", "BB"}) {
        content.researches.push_back(std::make_unique<ScriptableResearch>());
        content.researches.back()->name = name;
    }
    InstallContent(std::move(content));
    ListenForErrors();
    // The names differ, so it is the shared key 24215 that stops the map, with one logged line for
    // the pair.
    EXPECT_EQ(ScriptableResearch::dict(), nullptr);
    EXPECT_EQ(errors.size(), 1u);
}
