// A store written by an earlier build of the game loads into this one unchanged. The fixtures in
// tests/state/fixtures/: town-c32b829.script.txt is the play that build ran (buildings built and
// upgraded, workers set, a research under way, hero parts, quests done, a boost running, coins
// bought), town-c32b829.sqlite3 the store it saved, and town-c32b829.json what that build's
// LoadAllData made of the store: every saved field of every record, by name.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "state/ContentCatalogue.h"
#include "state/Global.h"
#include "state/SaveStore.h"
#include "state/StateDump.h"
#include "state/content/ContentLoader.h"
#include "tests/support/ContentFixture.h"
#include "tests/support/StoreRows.h"
#include "tests/support/TempDir.h"

namespace {

const std::string kFixtures = std::string(DUSTMERE_SOURCE_DIR) + "/tests/state/fixtures/";

class SavedTown : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        InstallContent(LoadContent(std::string(DUSTMERE_SOURCE_DIR) + "/assets").content);
        std::filesystem::copy_file(kFixtures + "town-c32b829.sqlite3", StorePath());
        ASSERT_TRUE(Global::OpenStore(dir.path).opened);
    }
    void TearDown() override {
        Global::CloseStore();
        StateTest::TearDown();
    }

    std::string StorePath() const { return dir.File("prefs.sqlite3"); }

    std::map<std::string, std::string> StoreRows() const { return ReadStoreRows(StorePath()); }

    TempDir dir;
};

const nlohmann::json* FindByName(const nlohmann::json& records, const std::string& name) {
    for (const nlohmann::json& record : records)
        if (record.value("name", "") == name) return &record;
    return nullptr;
}

TEST_F(SavedTown, LoadsWithEveryValueTheBuildThatWroteItRead) {
    ASSERT_TRUE(Global::LoadSettings());
    ASSERT_TRUE(Global::LoadAllData());
    const nlohmann::json state = Global::DumpState();
    const nlohmann::json expected =
        nlohmann::json::parse(TempDir::ReadBytes(kFixtures + "town-c32b829.json"), nullptr, false);
    ASSERT_FALSE(expected.is_discarded());

    for (const auto& [key, value] : expected.items()) {
        if (!state[key].is_array()) {
            EXPECT_EQ(state[key], value) << key;
            continue;
        }
        // Lists of records: each record by name, each saved field of it.
        for (const auto& [name, fields] : value.items()) {
            const nlohmann::json* record = FindByName(state[key], name);
            ASSERT_NE(record, nullptr) << key << ": " << name;
            for (const auto& [field, saved] : fields.items()) {
                // A building that has gained recipes since keeps the saved ones first.
                const nlohmann::json& loaded = (*record)[field];
                if (saved.is_array() && loaded.is_array() && loaded.size() > saved.size()) {
                    const nlohmann::json kept(loaded.begin(), loaded.begin() + static_cast<long>(saved.size()));
                    EXPECT_EQ(kept, saved) << key << ": " << name << "." << field;
                    continue;
                }
                EXPECT_EQ(loaded, saved) << key << ": " << name << "." << field;
            }
        }
    }
}

TEST_F(SavedTown, SavedAgainIntoAnEmptyStoreItWritesEveryKeyAndValueAsBefore) {
    const std::map<std::string, std::string> before = StoreRows();
    ASSERT_TRUE(Global::LoadSettings());
    ASSERT_TRUE(Global::LoadAllData());
    Global::CloseStore();
    std::filesystem::remove(StorePath());
    ASSERT_TRUE(Global::OpenStore(dir.path).opened);
    ASSERT_TRUE(Global::SaveAllData());
    const std::map<std::string, std::string> after = StoreRows();
    for (const auto& [key, value] : before) {
        // Written by the first start and the push messages, not by the save.
        if (key == "Language" || key == "PushMessages_Pending") continue;
        auto saved = after.find(key);
        ASSERT_NE(saved, after.end()) << key;
        if (key != "LastSession") EXPECT_EQ(saved->second, value) << key;  // the clock of this save
    }
}

}  // namespace
