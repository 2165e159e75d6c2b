/*
 * Covers three ways a saved town is kept or moved: rotated backup files, export and import as a
 * text code, and the format version of the store. The tests share one fixture that saves small
 * towns told apart by a few numbers, then restarts and compares the loaded state or the raw rows.
 * Times are passed in where the call allows it, so rotation and ordering do not depend on the real
 * clock. A refused backup, code or format must leave the rows exactly as they were.
 */
#include "state/SaveBackups.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>

#include "platform/base/Clock.h"
#include "platform/store/PreferenceStore.h"
#include "state/Global.h"
#include "state/SaveCode.h"
#include "state/SaveFormat.h"
#include "state/SaveStore.h"
#include "state/StateDump.h"
#include "tests/support/ContentFixture.h"
#include "tests/support/StoreRows.h"
#include "tests/support/TempDir.h"

namespace {

using ::testing::HasSubstr;
using std::chrono::hours;
using std::chrono::minutes;
using TimePoint = std::chrono::system_clock::time_point;

// 2026-12-23 00:00:00 UTC
const TimePoint kDayStart = std::chrono::system_clock::from_time_t(1798070400);

// Three test suites use this fixture under alias names. It installs a small content set, opens a
// store in its own temporary folder and loads from it, but saves nothing, so a test starts with a
// store that holds no town until it calls SaveTown.
class SavedTownTestBase : public StateTest {
protected:
    // The assets have to be defined before Install, and the store opened before the two loads read
    // it.
    void SetUp() override {
        StateTest::SetUp();
        auto& wood = content.Resource("Wood");
        content.Building("Sawmill").minedResources = {{&wood, 100, 2}};
        content.Building("Chapel");
        content.Hero("Sheriff");
        content.Research("Saws");
        content.Install();
        ASSERT_TRUE(Global::OpenStore(dir.path).opened);
        Global::LoadSettings();
        Global::LoadAllData();
    }
    // Closes the store while dir still exists; members are destroyed only after TearDown.
    void TearDown() override {
        Global::CloseStore();
        StateTest::TearDown();
    }

    // Saves a town told apart by its inhabitants and the Sawmill's level.
    void SaveTown(int inhabitants) {
        Global::inhabitantsCurrent = inhabitants;
        // The level follows from the number: 21 gives level 0, an unbuilt Sawmill, and 34 gives
        // level 6.
        Global::buildings[0].level = inhabitants % 7;
        Global::resources[0].amount = inhabitants * 1000;
        ASSERT_TRUE(Global::SaveAllData());
    }
    // What a start does: a fresh process state, the store opened again and loaded.
    void Restart() {
        // Reset drops what is in memory, so whatever a test sees afterwards was read from the
        // file. The format check comes before the loads, as they expect today's layout.
        Global::CloseStore();
        Global::Reset();
        ASSERT_TRUE(Global::OpenStore(dir.path).opened);
        ASSERT_TRUE(Global::PrepareSaveFormat().usable);
        Global::LoadSettings();
        Global::LoadAllData();
    }
    std::vector<PreferenceStore::Row> Rows() { return Global::Preferences().AllRows(); }
    // Counts files on disk by extension instead of asking ListBackups, which leaves out files that
    // are not sound stores. The folder must exist, or directory_iterator throws.
    size_t BackupCount() {
        size_t count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(Global::BackupsFolder(dir.path)))
            count += entry.path().extension() == ".sqlite3";
        return count;
    }

    ContentFixture content;
    TempDir dir;
};

using SaveBackupsTest = SavedTownTestBase;

TEST(BackupRotationTest, KeepsTheNewestFiveAndTheNewestOfEachOfTheLastSevenDays) {
    struct Case {
        const char* what;
        hours every;
        int days;
        size_t kept;
    };
    // With a backup every 2 hours, the five newest all fall on the last day, and the six days
    // before add one each: 11. With one a day, the five newest already cover five of the seven
    // days, so only two more are kept: 7. Three backups are fewer than five, so all stay.
    for (const Case& c : {Case{"a backup every 2 hours for 10 days", hours(2), 10, 5 + 6},
                          Case{"one a day for 10 days", hours(24), 10, 7},
                          Case{"three in all", hours(1), 0, 3}}) {
        SCOPED_TRACE(c.what);
        // 23:00 on the last day, so with 2-hour steps that day alone holds more than five backups.
        const TimePoint now = kDayStart + hours(23);
        std::vector<TimePoint> made;
        // Builds the list newest first, which the searches below rely on. With days at 0 the size
        // limit of 3 ends the loop; otherwise the time limit does, long before 1000 entries.
        for (TimePoint t = now; t > now - hours(24 * c.days) - hours(3) && made.size() < (c.days ? 1000u : 3u);
             t -= c.every)
            made.push_back(t);
        std::vector<TimePoint> kept = Global::BackupsToKeep(made, now);
        EXPECT_EQ(kept.size(), c.kept);
        // The five newest are always there.
        for (size_t i = 0; i < std::min<size_t>(5, made.size()); ++i)
            EXPECT_NE(std::find(kept.begin(), kept.end(), made[i]), kept.end());
        // Every day of the last seven that had one keeps its newest; nothing older stays but the five.
        for (int day = 0; day < std::min(c.days, 7); ++day) {
            // The end of the day counted back from the last one: day 0 ends at kDayStart + 24 h,
            // day 1 at kDayStart. In a newest-first list the first time before that end is the
            // newest of that day.
            const TimePoint dayEnd = kDayStart - hours(24 * (day - 1));
            auto newest = std::find_if(made.begin(), made.end(), [&](TimePoint t) { return t < dayEnd; });
            ASSERT_NE(newest, made.end());
            EXPECT_NE(std::find(kept.begin(), kept.end(), *newest), kept.end()) << "day -" << day;
        }
        // Past the five newest, a kept backup must lie in the last seven days, the first of which
        // starts 6 * 24 h before kDayStart. This reads kept as newest first.
        for (size_t i = 5; i < kept.size(); ++i) EXPECT_GT(kept[i], kDayStart - hours(24 * 6));
    }
}

TEST_F(SaveBackupsTest, ASimulatedWeekOfQuitsLeavesTheRotatedFilesOnDisk) {
    // Four sessions a day for nine days, each ending in a save and a backup at quit.
    TimePoint now = kDayStart - hours(24 * 8);
    // 36 sessions 6 hours apart end at 18:00 on the last day. The five newest are then 18:00,
    // 12:00, 06:00 and 00:00 of that day and 18:00 of the day before.
    for (int session = 0; session < 36; ++session) {
        SaveTown(10 + session);
        Global::BackupAtQuit(now);
        now += hours(6);
    }
    // The five newest span the last two days; each of the five days before them keeps one.
    EXPECT_EQ(BackupCount(), 5u + 5u);
    std::vector<Global::SaveBackup> backups = Global::ListBackups(dir.path);
    ASSERT_EQ(backups.size(), 10u);
    // The loop moved now on once more after the last backup.
    EXPECT_EQ(backups.front().made, now - hours(6));
    // The oldest one left is from 18:00 on the seventh day back.
    EXPECT_GT(backups.back().made, kDayStart - hours(24 * 6) - hours(1));
    // The last town has 45 inhabitants, so the Sawmill is at level 45 % 7 = 3, and the Chapel was
    // never built.
    EXPECT_EQ(backups.front().buildingsBuilt, 1);
    EXPECT_FALSE(backups.front().savedAt.empty());
}

// The wait runs from the last backup made, and exactly ten minutes is enough: the pause at minute
// 9 is skipped, the one at minute 10 is not.
TEST_F(SaveBackupsTest, PauseBacksUpAtMostEveryTenMinutes) {
    SaveTown(12);
    Global::BackupAtPause(kDayStart);
    Global::BackupAtPause(kDayStart + minutes(9));
    EXPECT_EQ(BackupCount(), 1u);
    Global::BackupAtPause(kDayStart + minutes(10));
    EXPECT_EQ(BackupCount(), 2u);
}

TEST_F(SaveBackupsTest, NoBackupOfAStoreWithoutATown) {
    // Having nothing to back up counts as done, not as a failure, and not even the folder is
    // created.
    EXPECT_TRUE(Global::MakeBackup(dir.path, kDayStart).done);
    EXPECT_FALSE(std::filesystem::exists(Global::BackupsFolder(dir.path)));
}

TEST_F(SaveBackupsTest, ABackupIsOneSoundFileHoldingTheSave) {
    SaveTown(21);
    ASSERT_TRUE(Global::MakeBackup(dir.path, kDayStart).done);
    const std::string file = Global::ListBackups(dir.path).at(0).file;
    // SQLite can keep recent changes in companion files beside the database. A backup must be
    // complete without them, since only the one file is listed and restored.
    for (const char* companion : {"-wal", "-shm", "-journal"}) EXPECT_FALSE(std::filesystem::exists(file + companion));
    EXPECT_EQ(ReadStoreRows(file), ReadStoreRows(dir.File("prefs.sqlite3")));
}

TEST_F(SaveBackupsTest, RestoreBringsTheTownBackAndCanItselfBeUndone) {
    SaveTown(21);
    ASSERT_TRUE(Global::MakeBackup(dir.path, kDayStart).done);
    const std::string townA = Global::ListBackups(dir.path).at(0).file;
    SaveTown(34);
    // The rows of the second town, taken before the restore overwrites them, to compare with at
    // the end.
    const auto rowsOfB = Rows();

    // The time passed in becomes the date of the backup that RestoreBackup makes of the current
    // town first.
    Global::BackupResult restored = Global::RestoreBackup(dir.path, townA, kDayStart + hours(1));
    ASSERT_TRUE(restored.done) << restored.message;
    Restart();
    EXPECT_EQ(Global::inhabitantsCurrent, 21);
    EXPECT_EQ(Global::resources[0].amount, 21000);

    // Town B went into a backup first: restoring that one undoes the restore.
    std::vector<Global::SaveBackup> backups = Global::ListBackups(dir.path);
    ASSERT_EQ(backups.size(), 2u);
    // The list is newest first, so the copy of the second town comes before the backup it was
    // replaced by.
    EXPECT_EQ(backups[0].made, kDayStart + hours(1));
    ASSERT_TRUE(Global::RestoreBackup(dir.path, backups[0].file, kDayStart + hours(2)).done);
    Restart();
    EXPECT_EQ(Global::inhabitantsCurrent, 34);
    EXPECT_EQ(Rows(), rowsOfB);
}

TEST_F(SaveBackupsTest, ABackupThatIsNotASoundStoreIsRefusedAndChangesNothing) {
    SaveTown(21);
    const auto before = Rows();
    std::filesystem::create_directories(Global::BackupsFolder(dir.path));
    // The name has the form of a real backup, so only the content can give it away.
    const std::string bad = Global::BackupsFolder(dir.path) + "/prefs-20261222T100000Z.sqlite3";
    TempDir::WriteBytes(bad, std::string(8192, 'x'));
    EXPECT_TRUE(Global::ListBackups(dir.path).empty());
    Global::BackupResult result = Global::RestoreBackup(dir.path, bad, kDayStart);
    EXPECT_FALSE(result.done);
    EXPECT_THAT(result.message, HasSubstr("nothing was changed"));
    EXPECT_EQ(Rows(), before);
    EXPECT_EQ(BackupCount(), 1u);  // only the bad file: no backup of the current store was needed
}

// Every saved field away from its fresh value, as far as this small town has them.
void PlayForAWhile() {
    Global::adsDisabled = true;
    Global::inhabitantsCurrent = 41;
    Global::horses = 7;
    Global::buildings[0].level = 3;
    Global::buildings[0].workersMining = 2;
    // Too large for 32 bits, so a narrowed amount would not survive the trip.
    Global::resources[0].amount = 123456789012;
    Global::researches[0].level = 2;
    Global::heroes[0].parts = 9;
    Global::musicVolume = 0.25f;
    Global::resourceTracked = {Global::resources[0]};
}

using SaveCodeTest = SavedTownTestBase;

TEST_F(SaveCodeTest, ExportThenNewGameThenImportBringsBackEveryField) {
    PlayForAWhile();
    ASSERT_TRUE(Global::SaveAllData());
    // The reference state is taken after a reload, so it holds what the store gives back and
    // nothing that lived only in memory.
    Restart();
    const nlohmann::json played = Global::DumpState();
    const auto rows = Rows();
    Global::SaveCodeResult exported = Global::ExportSave(dir.path);
    ASSERT_TRUE(exported.done) << exported.message;
    EXPECT_EQ(TempDir::ReadBytes(dir.File(Global::kExportFileName)), exported.code + "\n");

    // Another computer: a store with nothing in it.
    Global::CloseStore();
    std::filesystem::remove_all(dir.path);
    std::filesystem::create_directories(dir.path);
    Restart();
    // Shows that the new store really is empty; without this the final comparison could pass with
    // no import at all.
    EXPECT_NE(Global::DumpState(), played);

    Global::SaveCodeResult imported = Global::ImportSave(exported.code, dir.path);
    ASSERT_TRUE(imported.done) << imported.message;
    Restart();
    EXPECT_EQ(Global::DumpState(), played);
    EXPECT_EQ(Rows(), rows);  // protected values arrive still protected, byte for byte
}

TEST_F(SaveCodeTest, ImportBacksTheCurrentTownUpFirst) {
    SaveTown(21);
    const std::string code = Global::ExportSave(dir.path).code;
    SaveTown(34);
    ASSERT_TRUE(Global::ImportSave(code, dir.path).done);
    std::vector<Global::SaveBackup> backups = Global::ListBackups(dir.path);
    // One backup, and it comes from the import: exporting makes none.
    ASSERT_EQ(backups.size(), 1u);
    // ImportSave takes no time and dates its backup by the clock. The restore is given an hour
    // later, so the backup it makes is dated apart from the one it reads.
    ASSERT_TRUE(Global::RestoreBackup(dir.path, backups[0].file, Clock::UtcNow() + hours(1)).done);
    Restart();
    EXPECT_EQ(Global::inhabitantsCurrent, 34);
}

// The body signed anew, as a tool that knows the format would do.
std::string Resigned(const std::string& body) {
    // The checksum covers everything before it, including the last colon, so a body has to end in
    // one.
    return body + Global::SaveCodeChecksum(body);
}

TEST_F(SaveCodeTest, RefusedCodesSayWhyAndChangeNothing) {
    SaveTown(21);
    const std::string code = Global::ExportSave(dir.path).code;
    SaveTown(34);
    const auto before = Rows();
    // A code is header, format number, payload and checksum, separated by colons. The body keeps
    // its last colon. The search from position 14 skips the colon that ends "DUSTMERE-SAVE:" and
    // finds the one after the format number, so the payload also ends in a colon.
    const std::string body = code.substr(0, code.rfind(':') + 1);
    const std::string payload = body.substr(body.find(':', 14) + 1);
    struct Case {
        std::string what, code, says;
    };
    // The re-signed codes have a correct checksum, so they get past that check and reach the later
    // ones: the format number, the payload, the content. Cutting 9 characters from the body
    // removes its last colon and 8 of the payload, and the colon is put back.
    std::vector<Case> cases = {
        {"empty", "", "not a Dustmere save code"},
        {"foreign text", "hello there", "not a Dustmere save code"},
        {"truncated by half", code.substr(0, code.size() / 2), "incomplete"},
        {"last character missing", code.substr(0, code.size() - 1), "incomplete"},
        {"a newer format", Resigned("DUSTMERE-SAVE:2:" + payload), "newer version"},
        {"format zero", Resigned("DUSTMERE-SAVE:0:" + payload), "unknown format"},
        {"re-signed but cut short", Resigned(body.substr(0, body.size() - 9) + ":"), "damaged"},
        {"no town in it", Global::EncodeSaveCode({{"Language", PreferenceStore::ValueType::Int, 1, ""}}),
         "holds no town"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Global::SaveCodeResult result = Global::ImportSave(c.code, dir.path);
        EXPECT_FALSE(result.done);
        EXPECT_THAT(result.message, HasSubstr(c.says));
        EXPECT_THAT(result.message, HasSubstr("Nothing was changed"));
    }
    // One character changed, anywhere in the code: in the header, the rows and the checksum.
    const size_t step = std::max<size_t>(1, code.size() / 400);
    // Goes character by character through roughly the first and last 40, where header and checksum
    // are, and in steps through the payload between, to limit the number of decodes.
    for (size_t i = 0; i < code.size(); i += i < 40 || i + 40 > code.size() ? 1 : step) {
        std::string changed = code;
        // An A becomes a B, so that each position really changes.
        changed[i] = changed[i] == 'A' ? 'B' : 'A';
        EXPECT_FALSE(Global::DecodeSaveCode(changed).rows) << "changed at " << i;
    }
    EXPECT_EQ(Rows(), before);
    EXPECT_FALSE(std::filesystem::exists(Global::BackupsFolder(dir.path)));
}

TEST_F(SaveCodeTest, SpacesAndLineBreaksAroundAndInsideTheCodeDoNotMatter) {
    SaveTown(21);
    std::string code = Global::ExportSave(dir.path).code;
    // Position 20 is past the 16 characters of the header, so the break falls inside the payload.
    code.insert(20, "\n  ");
    EXPECT_TRUE(Global::DecodeSaveCode("  " + code + "\r\n").rows);
}

using SaveFormatTest = SavedTownTestBase;

TEST_F(SaveFormatTest, ASaveRecordsTodaysFormat) {
    SaveTown(21);
    EXPECT_EQ(Global::Preferences().GetInt(Global::kSaveFormatKey), Global::kSaveFormat);
}

TEST_F(SaveFormatTest, AStoreFromANewerGameIsRefusedAndLeftAsItIs) {
    SaveTown(21);
    // One above today's format stands for a save by a later game.
    ASSERT_TRUE(Global::Preferences().SetInt(Global::kSaveFormatKey, Global::kSaveFormat + 1));
    const auto before = Rows();
    Global::SaveFormatCheck check = Global::PrepareSaveFormat();
    EXPECT_FALSE(check.usable);
    EXPECT_THAT(check.message, HasSubstr("newer version"));
    EXPECT_EQ(Rows(), before);
}

TEST_F(SaveFormatTest, ASaveFromBeforeTheVersionKeyIsBroughtToTodaysFormat) {
    SaveTown(21);
    // Without the key the format reads as 0, which is how such older saves are recognised.
    ASSERT_TRUE(Global::Preferences().DeleteKey(Global::kSaveFormatKey));
    auto before = Rows();
    EXPECT_EQ(Global::FormatOfStore(), 0);
    ASSERT_TRUE(Global::PrepareSaveFormat().usable);
    EXPECT_EQ(Global::FormatOfStore(), Global::kSaveFormat);
    // Nothing but the version changed, and the town loads as it was saved.
    auto after = Rows();
    // The new version row is the one permitted difference, so it is taken out before comparing.
    std::erase_if(after, [](const auto& row) { return row.key == Global::kSaveFormatKey; });
    EXPECT_EQ(after, before);
    Restart();
    EXPECT_EQ(Global::inhabitantsCurrent, 21);
}

TEST_F(SaveFormatTest, TodaysFormatNeedsNoStepAndAFreshStoreGetsNoKeyUntilItsFirstSave) {
    EXPECT_TRUE(Global::PrepareSaveFormat().usable);
    EXPECT_FALSE(Global::Preferences().HasKey(Global::kSaveFormatKey));
    // Migrating from today's format succeeds with nothing to do, while a start above it has no way
    // back and fails.
    EXPECT_TRUE(Global::MigrateSaveFormat(Global::kSaveFormat));
    EXPECT_FALSE(Global::MigrateSaveFormat(Global::kSaveFormat + 1));
}

}  // namespace
