/*
 * Checks saving and loading of the whole game state against a real store file. PlayForAWhile moves
 * the fields away from their fresh values, SaveAllData writes them, and Restart clears memory and
 * loads again, so what the tests compare has passed through the file. Other tests alter, spoil or
 * replace the stored data between those steps, or stop a save midway. Reading or editing the file
 * directly needs the store closed first, which is why many tests close and reopen it.
 */
#include "state/SaveStore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <bit>
#include <cstdlib>
#include <limits>
#include <map>

#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/services/SystemLanguage.h"
#include "platform/store/PreferenceStore.h"
#include "state/BoostState.h"
#include "state/Global.h"
#include "state/SafeStore.h"
#include "tests/support/ContentFixture.h"
#include "tests/support/StoreRows.h"
#include "tests/support/TempDir.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Pair;
using ::testing::UnorderedElementsAreArray;

// Amounts are stored as text, and the ends of the 64-bit range must come back digit for digit; a
// float or double on the way would round them.
constexpr int64_t kMaxAmount = std::numeric_limits<int64_t>::max();
constexpr int64_t kMinAmount = std::numeric_limits<int64_t>::min();

// Serves as part of keys and as a stored value, so quoting and UTF-8 are tried in both places.
const std::string kOldMill = "Мельница \"Old\" 'mill'";

// A town with one asset of every kind the save knows about.
class SaveStoreTest : public StateTest {
protected:
    // The language is fixed before anything loads, so the first-start choice does not depend on
    // the machine. The assets must be complete before Install, and the store is opened last.
    void SetUp() override {
        StateTest::SetUp();
        SetSystemLanguage("en_GB.UTF-8");
        auto& wood = content.Resource("Wood");
        auto& stone = content.Resource("Stone");
        content.Dollars();
        auto& axe = content.Tool("Axe");
        content.Boost("Speed");
        content.Boost("Gold rush");
        content.Hero("Sheriff").needParts = {5, 10, 20};
        auto& planks = content.Recipe("Planks");
        planks.resultItem = &wood;
        auto& morePlanks = content.Recipe("More planks");  // same product: shares the keys
        morePlanks.resultItem = &wood;
        auto& mill = content.Building("Sawmill");
        mill.minedResources = {{&wood, 100, 2}, {&stone, 10, 1}};
        mill.craft = {&planks, &morePlanks};
        mill.maxLevel = 10;
        mill.miningTools = {&axe};
        mill.transportationTools = {&axe, &axe};
        content.Building(kOldMill);  // where the hero stands: a name with quotes, not in ASCII
        content.Research("Saws").maxLevel = 5;
        content.Quest("First steps");
        content.Install();
        ASSERT_TRUE(Global::OpenStore(dir.path).opened);
    }
    void TearDown() override {
        Global::CloseStore();
        // An empty language means that the environment is read again, so no choice leaks into
        // later tests.
        SetSystemLanguage("");
        StateTest::TearDown();
    }

    // What a restart does: a fresh process state, the store opened again, both loads.
    bool Restart() {
        // Returns whether a save was found. Both loads report it and must agree. The check on
        // OpenStore is an EXPECT because ASSERT works only in functions that return void.
        Global::CloseStore();
        Global::Reset();
        EXPECT_TRUE(Global::OpenStore(dir.path).opened);
        bool settings = Global::LoadSettings();
        bool progress = Global::LoadAllData();
        EXPECT_EQ(settings, progress);
        return progress;
    }

    std::string StorePath() const { return dir.File("prefs.sqlite3"); }

    // Runs SQL on the store file behind the game's back, as a player with a tool would.
    void EditFile(const std::string& sql) {
        // The game's own connection is closed first and a new one opened afterwards, so the game
        // cannot go on with anything it held from before the edit.
        Global::CloseStore();
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(StorePath().c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
        ASSERT_TRUE(Global::OpenStore(dir.path).opened);
    }
    void SpoilProtected(const std::string& key) {
        // Adding 1 breaks the agreement between value and check. A plain key spoils the value
        // entry, a key with a leading underscore the check entry. The hash is only hex digits, so
        // it needs no quoting in the SQL.
        EditFile("UPDATE prefs SET value = value + 1 WHERE key = '" + SafeStore::StringHash(key) + "'");
    }

    // Reads the file through a separate connection; callers close the store first.
    std::map<std::string, std::string> StoreRows() const { return ReadStoreRows(StorePath()); }

    // Every saved field away from its fresh value.
    void PlayForAWhile() {
        Global::adsDisabled = true;
        Global::timeLastShowAdsForFortune = "2026-12-23T12:30:00Z";
        Global::inhabitantsCurrent = 41;
        Global::inhabitantsStock = 3;
        Global::horses = 7;
        Global::carts = 4;
        Global::workersHunters = 5;
        Global::workersWater = 2;
        // 0.3 and 0.1 have no exact binary form, so a detour through short decimal text could
        // change them.
        Global::soundsVolume = 0.3f;
        Global::musicVolume = 0.1f;
        Global::volumeState = false;
        Global::disableBetaPanel = true;
        Global::showIdleAway = false;
        Global::showInfoPanel = false;
        Global::showPushMessage = false;
        Global::showQuestOnStart = false;
        Global::availableIdleAwaySeconds = 7200.5f;
        Global::prayType = PreyType::researchSpeed;
        Global::language = Languages::Ger;
        // Set in memory and under its own key, so the restart finds the language whatever
        // SaveAllData does with it.
        Global::Preferences().SetInt("Language", static_cast<int32_t>(Languages::Ger));

        Global::quests[0].accepted = true;
        Global::quests[0].fullfilled = 0.75f;
        Global::quests[0].completed = true;
        // The three amounts are the largest, a small negative and the smallest, so sign and range
        // are both covered.
        Global::resources[0].amount = kMaxAmount;
        Global::resources[1].amount = -12;
        Global::resources[2].amount = kMinAmount;
        Global::resourcesShop[0].amount = 5;
        Global::instruments[0].amount = 1234567890123;

        Buildings& mill = Global::buildings[0];
        mill.amount = 2;
        mill.level = 4;
        // The next float above 30. Rounded to a few decimals it would come back as plain 30.
        mill.time = std::nextafter(30.0f, 31.0f);
        mill.buildComplete = true;
        mill.workersBuild = 5;
        mill.workersMining = 6;
        mill.workersTransportation = 7;
        mill.resources = {kMaxAmount, -3};
        mill.lastTimeResourceMining = 0.1f;
        mill.lastTimeResourceTransportation = -0.25f;
        mill.mineTool = 1;
        mill.transportationTool = 2;
        // The two recipes share their keys, so they get different values here to show which one is
        // kept.
        mill.craft = {false, true};
        mill.lastTimeCraft = {10, 20.5f};
        mill.adsAmount = 3;
        // Set although it is not saved: after the restart it must be false again.
        mill.showRedPrompt = true;

        Global::researches[0] = {"Saws", 3, 99.5f, true, 4, Global::researches[0].item};
        Global::heroes[0].parts = 9;
        Global::heroes[0].level = 2;
        Global::heroes[0].placeId = kOldMill;
        Global::boosts["Speed"] = 2;
        // A running boost is saved in whole seconds, so 12.9 comes back as 12.
        Global::boostsActive["Speed"] = 12.9f;
    }

    ContentFixture content;
    TempDir dir;
};

TEST_F(SaveStoreTest, EveryKindOfKeyComesBackAfterARestart) {
    PlayForAWhile();
    ASSERT_TRUE(Global::SaveAllData());
    ASSERT_TRUE(Restart());

    EXPECT_TRUE(Global::adsDisabled);
    EXPECT_EQ(Global::timeLastShowAdsForFortune, "2026-12-23T12:30:00Z");
    EXPECT_EQ(Global::inhabitantsCurrent, 41);
    EXPECT_EQ(Global::inhabitantsStock, 3);
    EXPECT_EQ(Global::horses, 7);
    EXPECT_EQ(Global::carts, 4);
    EXPECT_EQ(Global::workersHunters, 5);
    EXPECT_EQ(Global::workersWater, 2);
    // Floats are compared exactly, with no tolerance, since the stored bits must return unchanged.
    EXPECT_EQ(Global::soundsVolume, 0.3f);
    EXPECT_EQ(Global::musicVolume, 0.1f);
    EXPECT_FALSE(Global::volumeState);
    EXPECT_TRUE(Global::disableBetaPanel);
    EXPECT_FALSE(Global::showIdleAway);
    EXPECT_FALSE(Global::showInfoPanel);
    EXPECT_FALSE(Global::showPushMessage);
    EXPECT_FALSE(Global::showQuestOnStart);
    EXPECT_EQ(Global::language, Languages::Ger);
    EXPECT_EQ(Global::prayType, PreyType::researchSpeed);
    // The seconds are in the store, but neither load puts them into the global, which stays at 0.
    EXPECT_EQ(Global::Preferences().GetFloat("AvailableIdleAwayTime"),
              7200.5f);  // read by the time away only
    EXPECT_EQ(Global::availableIdleAwaySeconds, 0.0f);

    EXPECT_TRUE(Global::quests[0].accepted);
    EXPECT_EQ(Global::quests[0].fullfilled, 0.75f);
    EXPECT_TRUE(Global::quests[0].completed);
    EXPECT_EQ(Global::resources[0].amount, kMaxAmount);
    EXPECT_EQ(Global::resources[1].amount, -12);
    EXPECT_EQ(Global::resources[2].amount, kMinAmount);
    EXPECT_EQ(Global::resourcesShop[0].amount, 5);
    // Left alone by PlayForAWhile, so it shows that an amount does not spill over to its
    // neighbour.
    EXPECT_EQ(Global::resourcesShop[1].amount, 0);
    EXPECT_EQ(Global::instruments[0].amount, 1234567890123);

    const Buildings& mill = Global::buildings[0];
    EXPECT_EQ(mill.amount, 2);
    EXPECT_EQ(mill.level, 4);
    // Compared by bits, so a difference of one step would be caught.
    EXPECT_EQ(std::bit_cast<uint32_t>(mill.time), std::bit_cast<uint32_t>(std::nextafter(30.0f, 31.0f)));
    EXPECT_TRUE(mill.buildComplete);
    EXPECT_EQ(mill.workersBuild, 5);
    EXPECT_EQ(mill.workersMining, 6);
    EXPECT_EQ(mill.workersTransportation, 7);
    EXPECT_THAT(mill.resources, ElementsAre(kMaxAmount, -3));
    EXPECT_EQ(mill.lastTimeResourceMining, 0.1f);
    EXPECT_EQ(mill.lastTimeResourceTransportation, -0.25f);
    EXPECT_EQ(mill.mineTool, 1);
    EXPECT_EQ(mill.transportationTool, 2);
    // Both recipes make wood, so they share one pair of keys: the later one was written last.
    EXPECT_THAT(mill.craft, ElementsAre(true, true));
    EXPECT_THAT(mill.lastTimeCraft, ElementsAre(20.5f, 20.5f));
    EXPECT_EQ(mill.adsAmount, 3);
    EXPECT_FALSE(mill.showRedPrompt);

    const Research& saws = Global::researches[0];
    EXPECT_EQ(saws.level, 3);
    EXPECT_EQ(saws.time, 99.5f);
    EXPECT_TRUE(saws.researching);
    EXPECT_EQ(saws.workers, 4);
    EXPECT_EQ(Global::heroes[0].parts, 9);
    EXPECT_EQ(Global::heroes[0].level, 2);
    EXPECT_EQ(Global::heroes[0].placeId, kOldMill);
    EXPECT_THAT(Global::boosts, ElementsAre(Pair("Gold rush", 0), Pair("Speed", 2)));
    // Loading gives each known boost an entry, so "Gold rush" is present at 0 although it was
    // never started.
    EXPECT_THAT(Global::boostsActive, ElementsAre(Pair("Gold rush", 0.0f), Pair("Speed", 12.0f)));
    EXPECT_TRUE(Global::IsBoostRunning("Speed"));
    EXPECT_FALSE(Global::IsBoostRunning("Gold rush"));
}

TEST_F(SaveStoreTest, LastSessionIsTheGameClockInUtc) {
    // 12:00:00 UTC. The offset would make it 15:00 and the 0.75 seconds would add a fraction;
    // neither may show in the saved text.
    Clock::SetManual(std::chrono::system_clock::from_time_t(1798027200));
    Clock::SetUtcOffset(std::chrono::hours(3));  // local time plays no part
    Clock::Advance(0.75);
    ASSERT_TRUE(Global::SaveAllData());
    // Put back before the check, so later tests run on real time again.
    Clock::UseSystemTime();
    EXPECT_EQ(Global::Preferences().GetString("LastSession"), "2026-12-23T12:00:00Z");
}

TEST_F(SaveStoreTest, FirstStartWritesOnlyTheLanguageAndKeepsTheFreshState) {
    struct Case {
        const char* system;
        Languages language;
    };
    // Russian, Belarusian and Ukrainian systems start in Russian; others start in English,
    // including the "C" locale, which names no language.
    for (Case c :
         {Case{"ru_RU.UTF-8", Languages::Rus}, Case{"be", Languages::Rus}, Case{"uk-UA", Languages::Rus},
          Case{"en_US.UTF-8", Languages::Eng}, Case{"de_DE", Languages::Eng}, Case{"C", Languages::Eng}}) {
        Global::CloseStore();
        // SetUp or the round before left a store with content, and only a missing file makes this
        // a first start.
        std::filesystem::remove(StorePath());
        ASSERT_TRUE(Global::OpenStore(dir.path).opened);
        Global::Reset();
        // Has to be set before LoadSettings, which picks and writes the language when the store
        // has none.
        SetSystemLanguage(c.system);

        // False means that no save was found. The global state is still usable and holds its fresh
        // values.
        EXPECT_FALSE(Global::LoadSettings()) << c.system;
        EXPECT_FALSE(Global::LoadAllData());
        EXPECT_EQ(Global::language, c.language) << c.system;
        EXPECT_EQ(Global::inhabitantsCurrent, 20);
        EXPECT_EQ(Global::buildings.size(), 2u);
        // Without a save no boost entries are made, unlike after a successful load.
        EXPECT_TRUE(Global::boostsActive.empty());
        Global::CloseStore();
        EXPECT_THAT(StoreRows(),
                    ElementsAre(Pair("Language", "0:" + std::to_string(static_cast<int>(c.language)))));
    }
}

// The strip of followed resources is the player's own choice: it must come back as it was left,
// in its order, and an emptied strip must stay empty.
TEST_F(SaveStoreTest, TheFollowedResourcesComeBackInTheirOrderAfterARestart) {
    auto followed = [] {
        std::vector<std::string> names;
        for (const Resource& entry : Global::resourceTracked) {
            names.push_back(entry.name);
            // Each entry must point at the same asset as the resource list, not just carry the
            // same name.
            EXPECT_EQ(entry.item, Global::resources[Global::FindResourceIndexInGlobalList(entry.name)].item);
        }
        return names;
    };
    // Stone before Wood is the reverse of the order in which they were defined, so a strip rebuilt
    // from the resource list would fail.
    Global::resourceTracked = {Global::resources[Global::FindResourceIndexInGlobalList("Stone")],
                               Global::resources[Global::FindResourceIndexInGlobalList("Wood")]};
    ASSERT_TRUE(Global::SaveAllData());
    ASSERT_TRUE(Restart());
    EXPECT_EQ(followed(), (std::vector<std::string>{"Stone", "Wood"}));

    // A resource the content no longer has is dropped; one named twice is followed once.
    Global::Preferences().SetString("ResourcesFollowed", "Wood\nGone\nWood\n");
    ASSERT_TRUE(Restart());
    EXPECT_EQ(followed(), (std::vector<std::string>{"Wood"}));

    // An empty strip that was saved differs from one never saved: it must not be filled with a
    // default.
    Global::resourceTracked.clear();
    ASSERT_TRUE(Global::SaveAllData());
    ASSERT_TRUE(Restart());
    EXPECT_TRUE(followed().empty());
}

TEST(SystemLanguage, EnvironmentIsReadInLocaleOrderWhenNotGiven) {
    struct Case {
        const char *all, *messages, *lang, *code;
    };
    SetSystemLanguage("");
    // LC_ALL goes before LC_MESSAGES, and that before LANG. An empty variable counts as not set,
    // so the second case falls through to "uk". POSIX is a set value without a language, so it
    // hides LANG and gives an empty code.
    for (Case c : {Case{"ru_RU.UTF-8", "en_US", "de_DE", "ru"}, Case{"", "uk_UA", "en_US", "uk"},
                   Case{nullptr, nullptr, "be_BY@latin", "be"}, Case{nullptr, nullptr, nullptr, ""},
                   Case{"POSIX", nullptr, "ru_RU", ""}}) {
        auto set = [](const char* name, const char* value) {
            // setenv must not be given a null value, so null removes the variable instead.
            value ? setenv(name, value, 1) : unsetenv(name);
        };
        set("LC_ALL", c.all);
        set("LC_MESSAGES", c.messages);
        set("LANG", c.lang);
        EXPECT_EQ(SystemLanguageCode(), c.code);
    }
    SetSystemLanguage("uk");
    EXPECT_EQ(SystemLanguageCode(), "uk");  // the command line wins
    SetSystemLanguage("");
}

TEST_F(SaveStoreTest, ATamperedProtectedValueLoadsAsMissing) {
    PlayForAWhile();
    ASSERT_TRUE(Global::SaveAllData());
    SpoilProtected("Inhabitants");
    SpoilProtected("_SawmillLevel");  // the check entry this time

    ASSERT_TRUE(Restart());
    // A spoiled entry reads as the default of 0, not as the fresh 20 inhabitants.
    EXPECT_EQ(Global::inhabitantsCurrent, 0);
    EXPECT_FALSE(SafeStore::HasKey("Inhabitants"));
    EXPECT_EQ(Global::horses, 7);  // its neighbours are untouched
    // Without a valid "Level" the whole building keeps its fresh values.
    const Buildings& mill = Global::buildings[0];
    EXPECT_EQ(mill.level, 0);
    EXPECT_EQ(mill.workersMining, 0);
    EXPECT_THAT(mill.resources, ElementsAre(0, 0));
    EXPECT_THAT(mill.craft, ElementsAre(false, false));
}

TEST_F(SaveStoreTest, AnAmountThatDoesNotParseKeepsTheFreshValueWithOneWarning) {
    ASSERT_TRUE(Global::SaveAllData());
    std::vector<std::string> warnings;
    // Collects warnings only, so other log lines do not disturb the count.
    Log::SetListener([&](Log::Level level, const std::string& line) {
        if (level == Log::Level::Warning) warnings.push_back(line);
    });
    // Trailing letters, an empty text, a plus sign, a leading space, a number with 20 digits, hex
    // and exponent forms. Only a complete decimal number within 64 bits is taken.
    for (const char* text : {"12abc", "", "+5", " 5", "99999999999999999999", "0x10", "1e3"}) {
        warnings.clear();
        Global::Preferences().SetString("Wood", text);
        // A bad amount does not make the whole load fail.
        ASSERT_TRUE(Global::LoadAllData());
        EXPECT_EQ(Global::resources[0].amount, 0) << text;
        ASSERT_EQ(warnings.size(), 1u) << text;
        EXPECT_THAT(warnings[0], HasSubstr("\"Wood\"")) << text;
    }
    // The listener refers to the local warnings, so it has to be taken off before that list is
    // gone.
    Log::SetListener({});
}

TEST_F(SaveStoreTest, AVolumeOutsideZeroToOneKeepsTheFreshValue) {
    // NaN is among them because it compares false with everything: a check for below 0 or above 1
    // alone would let it through.
    for (float stored : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                         -0.5f, 2.0f}) {
        // A valid save is made first and then two of its keys are overwritten. The second Reset
        // ensures that the 0.5 found afterwards is the fresh value and not one left in memory.
        Global::Reset();
        ASSERT_TRUE(Global::SaveAllData());
        Global::Preferences().SetFloat("MusicVolume", stored);
        Global::Preferences().SetFloat("SoundsVolume", stored);
        Global::Reset();
        ASSERT_TRUE(Global::LoadSettings());
        EXPECT_EQ(Global::musicVolume, 0.5f) << stored;
        EXPECT_EQ(Global::soundsVolume, 0.5f) << stored;
    }
}

TEST_F(SaveStoreTest, AStoppedBoostDoesNotComeBackFromAnEarlierSave) {
    Global::boostsActive["Speed"] = 30;
    // Cut to whole seconds this is 0, and a boost with 0 seconds gets no key.
    Global::boostsActive["Gold rush"] = 0.5f;  // under a second: ends with the save
    ASSERT_TRUE(Global::SaveAllData());
    EXPECT_TRUE(SafeStore::HasKey("SpeedActive"));
    EXPECT_FALSE(SafeStore::HasKey("Gold rushActive"));

    ASSERT_TRUE(Restart());
    EXPECT_EQ(Global::boostsActive["Speed"], 30);
    // The save has to delete the old key. If it just skipped stopped boosts, the 30 seconds of the
    // earlier save would come back at the next start.
    Global::boostsActive["Speed"] = 0;  // ran out while playing
    ASSERT_TRUE(Global::SaveAllData());
    EXPECT_FALSE(SafeStore::HasKey("SpeedActive"));

    ASSERT_TRUE(Restart());
    EXPECT_THAT(Global::boostsActive, ElementsAre(Pair("Gold rush", 0.0f), Pair("Speed", 0.0f)));
    EXPECT_FALSE(Global::IsBoostRunning("Speed"));

    // A key left behind while the boost has no entry at all goes too.
    SafeStore::SetInt("Gold rushActive", 50);
    Global::boostsActive.clear();
    ASSERT_TRUE(Global::SaveAllData());
    EXPECT_FALSE(SafeStore::HasKey("Gold rushActive"));
}

TEST_F(SaveStoreTest, ANewGameDeletesExactlyTheProgressKeysOfBuildingsResearchesAndHeroes) {
    PlayForAWhile();
    ASSERT_TRUE(Global::SaveAllData());
    Global::CloseStore();
    std::map<std::string, std::string> before = StoreRows();
    ASSERT_TRUE(Global::OpenStore(dir.path).opened);

    Global::DeleteAllDataFromStore();
    Global::CloseStore();
    std::map<std::string, std::string> after = StoreRows();

    // The place of a hero is a plain key with one row. The others are protected and have two rows
    // each, for the value and its check.
    std::vector<std::string> expected{"Person : Sheriff: PlaceId"};
    auto both = [&](const std::string& key) {
        expected.push_back(SafeStore::StringHash(key));
        expected.push_back(SafeStore::StringHash("_" + key));
    };
    for (const std::string& building : {std::string("Sawmill"), kOldMill})
        for (const char* field : {"Amount", "Level", "Time", "BuildComplete", "WorkersBuild", "WorkersMining",
                                  "WorkersTransportation", "LastMiningTime", "LastTransportationTime", "ADS"})
            both(building + field);
    for (const char* field : {"Level", "Time", "State", "Workers"}) both(std::string("Saws") + field);
    both("Person : Sheriff: Parts");
    both("Person : Sheriff: Level");

    std::vector<std::string> removed;
    for (const auto& [key, value] : before)
        if (!after.count(key)) removed.push_back(key);
    // Checked in both directions: a listed key that stayed fails, and so does an unlisted key that
    // went.
    EXPECT_THAT(removed, UnorderedElementsAreArray(expected));
    // The sizes also rule out that the deletion added rows.
    EXPECT_EQ(after.size() + expected.size(), before.size());
}

TEST_F(SaveStoreTest, TheStoreFileShowsNoProtectedKeyInClearText) {
    PlayForAWhile();
    ASSERT_TRUE(Global::SaveAllData());
    Global::CloseStore();
    // Recent writes may still be in the write-ahead log, so both files are searched.
    std::string bytes = TempDir::ReadBytes(StorePath()) + TempDir::ReadBytes(StorePath() + "-wal");
    EXPECT_THAT(bytes, HasSubstr("LastSession"));  // plain keys are there to be found
    for (const char* key :
         {"Inhabitants", "WorkersHunters", "Shop_ADS_State", "SawmillLevel", "SawmillCraft_Wood",
          "SawsWorkers", "First stepsAccepted", "Person : Sheriff: Level", "SpeedActive"})
        EXPECT_EQ(bytes.find(key), std::string::npos) << key;
}

// A save cut off halfway, by a failing disk or by the process dying, leaves the previous one.
class InterruptedSaveTest : public SaveStoreTest, public ::testing::WithParamInterface<bool> {};

TEST_P(InterruptedSaveTest, LeavesThePreviousSaveLoadableAndUnchanged) {
    bool processDies = GetParam();
    PlayForAWhile();
    ASSERT_TRUE(Global::SaveAllData());
    Global::CloseStore();
    std::map<std::string, std::string> saved = StoreRows();
    ASSERT_TRUE(Global::OpenStore(dir.path).opened);

    // The first save only counts: the hook allows each write by returning true. It stores the same
    // values as before, so only LastSession can differ from the saved rows.
    int writes = 0;
    Global::Preferences().SetWriteFaultForTesting([&](int) { return ++writes, true; });
    ASSERT_TRUE(Global::SaveAllData());
    int half = writes / 2;

    // Values that differ from the saved ones, so any part of the broken save that got through
    // would show.
    Global::inhabitantsCurrent = 1;
    Global::resources[0].amount = 1;
    Global::buildings[0].level = 9;
    Global::heroes[0].placeId = "";
    Global::Preferences().SetWriteFaultForTesting([&](int write) {
        // _exit ends the process at once, without destructors or flushing, much like a crash. The
        // code 7 tells this end apart from any other.
        if (write == half && processDies) _exit(7);
        return write != half;
    });
    // EXPECT_EXIT runs the save in a child process, so this one lives on to look at the file.
    if (processDies)
        EXPECT_EXIT(Global::SaveAllData(), ::testing::ExitedWithCode(7), "");
    else
        EXPECT_FALSE(Global::SaveAllData());

    Global::CloseStore();
    std::map<std::string, std::string> now = StoreRows();
    // The counting save may have written a later time than the rows read before it, so this key is
    // left out on both sides.
    now.erase("LastSession");
    saved.erase("LastSession");
    EXPECT_TRUE(now == saved) << "the store changed";
    ASSERT_TRUE(Restart());
    EXPECT_EQ(Global::inhabitantsCurrent, 41);
    EXPECT_EQ(Global::resources[0].amount, kMaxAmount);
    EXPECT_EQ(Global::buildings[0].level, 4);
    EXPECT_EQ(Global::heroes[0].placeId, kOldMill);
}

// Gives the two runs readable names in place of numbers.
INSTANTIATE_TEST_SUITE_P(Ways, InterruptedSaveTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "ProcessDies" : "WriteFails"; });

TEST_F(SaveStoreTest, AGarbageStoreIsMovedAsideAndTheGameStartsFresh) {
    ASSERT_TRUE(Global::SaveAllData());
    Global::CloseStore();
    TempDir::WriteBytes(StorePath(), "this is no database, just words of a damaged file");
    // Leaves the damaged main file on its own, with no log beside it.
    std::filesystem::remove(StorePath() + "-wal");

    // The time becomes part of the name of the file set aside, so it is fixed to make the message
    // predictable.
    Clock::SetManual(std::chrono::system_clock::from_time_t(1798027200));
    Global::StoreOpening opening = Global::OpenStore(dir.path);
    Clock::UseSystemTime();
    EXPECT_TRUE(opening.opened);
    EXPECT_EQ(opening.message, "The save file could not be read and was kept as " + StorePath() +
                                   ".corrupt-20261223T120000Z; a new game begins.");
    EXPECT_TRUE(std::filesystem::exists(StorePath() + ".corrupt-20261223T120000Z"));
    // The replacement store is empty, so both loads find no save and the fresh values stay.
    EXPECT_FALSE(Global::LoadSettings());
    EXPECT_FALSE(Global::LoadAllData());
    EXPECT_EQ(Global::inhabitantsCurrent, 20);
    // The new store must also accept a save, not merely open.
    EXPECT_TRUE(Global::SaveAllData());
}

}  // namespace
