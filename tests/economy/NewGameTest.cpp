/*
 * Checks that starting a new game replaces the saved town as one step. SetUp saves an old town
 * into a store in a temporary directory, and each test then calls StartNewGame and judges it by
 * what the store holds: either the data is loaded back into reset globals, or the raw rows are
 * compared with a copy taken earlier. The store sits behind the static Global, so the helpers
 * close it before they delete or read its files and open it again before the test goes on.
 */
#include "economy/NewGame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "platform/store/PreferenceStore.h"
#include "state/Global.h"
#include "state/SaveStore.h"
#include "tests/support/ContentFixture.h"
#include "tests/support/StoreRows.h"
#include "tests/support/TempDir.h"

namespace {

class NewGameTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        wood = &content.Resource("Wood");
        content.Building("Sawmill").maxLevel = 5;
        content.Research("Saws").maxLevel = 5;
        content.Hero("Sheriff");
        content.Install();
        SaveOldTown();
    }
    void TearDown() override {
        Global::CloseStore();
        StateTest::TearDown();
    }

    // A town under way, saved into a fresh store.
    void SaveOldTown() {
        // The failure loop calls this again with the store open, so it is closed before its
        // directory is removed.
        Global::CloseStore();
        std::filesystem::remove_all(dir.path);
        std::filesystem::create_directories(dir.path);
        ASSERT_TRUE(Global::OpenStore(dir.path).opened);
        Global::Reset();
        Global::CreateNullLists();
        Global::resources[0].amount = 900;
        Global::buildings[0].level = 3;
        Global::researches[0].level = 2;
        Global::heroes[0].parts = 5;
        Global::inhabitantsCurrent = 41;
        ASSERT_TRUE(Global::SaveAllData());
    }
    std::map<std::string, std::string> Rows() {
        Global::CloseStore();
        auto rows = ReadStoreRows(dir.File("prefs.sqlite3"));
        EXPECT_TRUE(Global::OpenStore(dir.path).opened);
        rows.erase("LastSession");  // the time of the save, not the town
        return rows;
    }
    // Reset wipes the values in memory first, so what a test sees afterwards can only come from
    // the store.
    void LoadAgain() {
        Global::CloseStore();
        Global::Reset();
        ASSERT_TRUE(Global::OpenStore(dir.path).opened);
        Global::LoadSettings();
        ASSERT_TRUE(Global::LoadAllData());
    }

    ContentFixture content;
    TempDir dir;
    ScriptableResource* wood = nullptr;
};

TEST_F(NewGameTest, TheNewTownIsWhatTheStoreHoldsAfterwards) {
    ASSERT_TRUE(Global::StartNewGame({{wood, 200}}));
    LoadAgain();
    EXPECT_EQ(Global::resources[0].amount, 200);
    EXPECT_EQ(Global::buildings[0].level, 0);
    EXPECT_EQ(Global::researches[0].level, 0);
    EXPECT_EQ(Global::heroes[0].parts, 0);
    EXPECT_EQ(Global::inhabitantsCurrent, Global::inhabitantsDefault);
}

// The delete and the save are one write: a failure at any of its writes, or the game dying there,
// leaves the old town whole, never old stock with no buildings.
TEST_F(NewGameTest, AFailureAtAnyWriteLeavesTheOldTownWhole) {
    const std::map<std::string, std::string> oldTown = Rows();
    int writes = 0;
    // The comma expression counts a write and then returns true to let it through, so this run
    // measures how many writes a new game makes.
    Global::Preferences().SetWriteFaultForTesting([&](int) { return ++writes, true; });
    ASSERT_TRUE(Global::StartNewGame({{wood, 200}}));
    Global::Preferences().SetWriteFaultForTesting({});
    // Guards the loop below, which would pass without testing anything if no write were counted.
    ASSERT_GT(writes, 10);

    for (int failing = 1; failing <= writes; ++failing) {
        SCOPED_TRACE("write " + std::to_string(failing) + " of " + std::to_string(writes));
        SaveOldTown();
        // Only the write with this number fails.
        Global::Preferences().SetWriteFaultForTesting([&](int write) { return write != failing; });
        EXPECT_FALSE(Global::StartNewGame({{wood, 200}}));
        Global::Preferences().SetWriteFaultForTesting({});
        EXPECT_TRUE(Rows() == oldTown) << "the store changed";
    }
    LoadAgain();
    EXPECT_EQ(Global::buildings[0].level, 3);
    EXPECT_EQ(Global::resources[0].amount, 900);
}

}  // namespace
