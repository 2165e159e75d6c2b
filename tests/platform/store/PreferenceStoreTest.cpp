/*
 * Exercises PreferenceStore against real SQLite files in a temporary folder: typed values,
 * transactions, held writes, scanned reads and files that cannot be opened. Tests often write
 * through one store and check through a second one opened on the same path, since only committed
 * data shows there. Write failures come from a hook that receives a running write number and
 * returns false to fail that write. The later tests build damaged, foreign or locked files and
 * check the message and whether the file was moved aside or left in place.
 */
#include "platform/store/PreferenceStore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <bit>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"

namespace {

using namespace std::chrono;
namespace fs = std::filesystem;

// Passed to each Open, so the name of a file moved aside is predictable: this time gives the
// suffix .corrupt-20261223T120000Z.
const system_clock::time_point kNoon = system_clock::from_time_t(1798027200);  // 2026-12-23T12:00:00Z

std::string Key(int i) {
    std::string key = "k";
    return key += std::to_string(i);
}

class PreferenceStoreTest : public ::testing::Test {
protected:
    TempDir dir;
    // Initialized from dir, so it must stay declared after it.
    std::string path = dir.File("prefs.sqlite3");

    // A non-empty message fails the test even when a store came back, because Open also returns a
    // store after moving an unreadable file aside. When opening fails the test is marked as failed
    // and the caller gets a null pointer.
    std::unique_ptr<PreferenceStore> OpenOrFail() {
        PreferenceStore::OpenResult result = PreferenceStore::Open(path, kNoon);
        EXPECT_TRUE(result.store) << result.message;
        EXPECT_EQ(result.message, "");
        return std::move(result.store);
    }
};

TEST_F(PreferenceStoreTest, TypedValuesSurviveReopeningExactly) {
    const int32_t ints[] = {0, -1, 1, std::numeric_limits<int32_t>::min(),
                            std::numeric_limits<int32_t>::max()};
    const float floats[] = {0.1f,
                            -0.0f,
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::max(),
                            -std::numeric_limits<float>::infinity(),
                            std::bit_cast<float>(0x7FC12345u)};  // a NaN with a payload
    // An empty text must stay distinct from a missing key, quotes must not end the SQL statement,
    // and non-ASCII letters and a line break must come back byte for byte.
    const std::string strings[] = {"", "it's \"quoted\"; DROP TABLE prefs; --", "Пыльный город", "a\nb"};
    {
        auto store = OpenOrFail();
        for (size_t i = 0; i < std::size(ints); ++i)
            EXPECT_TRUE(store->SetInt("int" + std::to_string(i), ints[i]));
        for (size_t i = 0; i < std::size(floats); ++i)
            store->SetFloat("float" + std::to_string(i), floats[i]);
        for (size_t i = 0; i < std::size(strings); ++i)
            store->SetString("Ключ " + std::to_string(i), strings[i]);
    }
    // The first store was destroyed with its block, so these values come from the file and not
    // from anything it held in memory.
    auto store = OpenOrFail();
    for (size_t i = 0; i < std::size(ints); ++i)
        EXPECT_EQ(store->GetInt("int" + std::to_string(i), 7), ints[i]);
    // Compared as bits because float equality would be wrong both ways: a NaN is unequal to
    // itself, and -0.0f equals 0.0f although the sign was lost.
    for (size_t i = 0; i < std::size(floats); ++i)
        EXPECT_EQ(std::bit_cast<uint32_t>(store->GetFloat("float" + std::to_string(i))),
                  std::bit_cast<uint32_t>(floats[i]))
            << i;
    for (size_t i = 0; i < std::size(strings); ++i)
        EXPECT_EQ(store->GetString("Ключ " + std::to_string(i), "x"), strings[i]);
    EXPECT_EQ(store->TypeOf("int0"), PreferenceStore::ValueType::Int);
    EXPECT_EQ(store->TypeOf("float0"), PreferenceStore::ValueType::Float);
    EXPECT_EQ(store->TypeOf("Ключ 0"), PreferenceStore::ValueType::String);
}

TEST_F(PreferenceStoreTest, MissingKeysAndOtherTypesGiveTheDefault) {
    auto store = OpenOrFail();
    // The text would parse as the number 12, but reads do not convert between types: GetInt on it
    // gives the caller's default, -5.
    store->SetString("name", "12");
    store->SetInt("count", 3);
    EXPECT_EQ(store->GetInt("name", -5), -5);
    EXPECT_EQ(store->GetFloat("count", 2.5f), 2.5f);
    EXPECT_EQ(store->GetString("count", "none"), "none");
    EXPECT_EQ(store->GetInt("absent"), 0);
    EXPECT_FALSE(store->HasKey("absent"));
    EXPECT_EQ(store->TypeOf("absent"), std::nullopt);

    // A value overwritten with another type takes the new type.
    store->SetFloat("count", 1.5f);
    EXPECT_EQ(store->GetFloat("count"), 1.5f);
    // The key is now a float, so an int read gives the default -1 and not 1.5 cut down to 1.
    EXPECT_EQ(store->GetInt("count", -1), -1);

    EXPECT_TRUE(store->DeleteKey("count"));
    EXPECT_FALSE(store->HasKey("count"));
    EXPECT_TRUE(store->HasKey("name"));
}

TEST_F(PreferenceStoreTest, SingleWritesOutsideATransactionAreOnDiskAtOnce) {
    auto writer = OpenOrFail();
    writer->SetFloat("MusicVolume", 0.25f);
    auto reader = OpenOrFail();  // a second connection sees only what was committed
    EXPECT_EQ(reader->GetFloat("MusicVolume"), 0.25f);
}

TEST_F(PreferenceStoreTest, TransactionLandsWholeOnCommitAndNotAtAllOtherwise) {
    auto store = OpenOrFail();
    store->SetInt("a", 1);
    {
        PreferenceStore::Transaction transaction(*store);
        store->SetInt("a", 2);
        store->SetInt("b", 2);
        // dropped without Commit
    }
    EXPECT_EQ(store->GetInt("a"), 1);
    EXPECT_FALSE(store->HasKey("b"));
    {
        PreferenceStore::Transaction transaction(*store);
        // Writes in one transaction apply in order: the delete wins over the set just before it,
        // and it also removes the value 1 that was there before the transaction.
        store->SetInt("a", 3);
        store->DeleteKey("a");
        store->SetInt("b", 3);
        EXPECT_TRUE(transaction.Commit());
    }
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_EQ(OpenOrFail()->GetInt("b"), 3);
}

TEST_F(PreferenceStoreTest, AFailedWriteRollsTheWholeTransactionBack) {
    auto store = OpenOrFail();
    for (int i = 1; i <= 6; ++i) store->SetInt(Key(i), i);

    std::vector<int> calls;
    // The six writes above are not in the numbering: the next write is number 1, so the one to k3
    // fails.
    store->SetWriteFaultForTesting([&](int write) {
        calls.push_back(write);
        return write != 3;
    });
    PreferenceStore::Transaction transaction(*store);
    EXPECT_TRUE(store->SetInt("k1", 100));
    EXPECT_TRUE(store->SetInt("k2", 100));
    EXPECT_FALSE(store->SetInt("k3", 100));
    EXPECT_FALSE(store->SetInt("k4", 100));  // skipped after the failure
    EXPECT_FALSE(transaction.Commit());
    // The write to k4 is missing here: once a write has failed, later ones in the transaction
    // return false without reaching the hook.
    EXPECT_THAT(calls, ::testing::ElementsAre(1, 2, 3));

    store->SetWriteFaultForTesting({});
    auto reopened = OpenOrFail();
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(reopened->GetInt(Key(i)), i);
    // The transaction object is still in scope, yet the failed Commit has ended it. This write
    // therefore lands at once, as the second connection shows on the next line.
    EXPECT_TRUE(store->SetInt("k1", 9));  // the store works on after a failed save
    EXPECT_EQ(reopened->GetInt("k1"), 9);
}


// A step that keeps its own transaction (a save, a delete) joins an open one and lands with it.
TEST_F(PreferenceStoreTest, ATransactionBegunInsideAnotherLandsOnlyWithTheOuterOne) {
    auto store = OpenOrFail();
    store->SetInt("a", 1);
    struct Case {
        const char* what;
        bool innerCommits;
        bool outerCommits;
        // The value of a in the file when the case ends: 2 if both levels commit, otherwise the 1
        // written at its start.
        int expected;
    };
    for (const Case& c : {Case{"both commit", true, true, 2}, Case{"the outer drops it", true, false, 1},
                          Case{"the inner is dropped", false, true, 1}}) {
        SCOPED_TRACE(c.what);
        store->SetInt("a", 1);
        {
            PreferenceStore::Transaction outer(*store);
            {
                PreferenceStore::Transaction inner(*store);
                store->SetInt("a", 2);
                if (c.innerCommits) {
                    EXPECT_TRUE(inner.Commit());
                }
            }
            EXPECT_EQ(OpenOrFail()->GetInt("a"), 1) << "nothing lands before the outer commit";
            if (c.outerCommits) {
                // Commit must report the real outcome. With the inner transaction dropped,
                // expected is 1, so the outer Commit has to return false although the caller asked
                // for it.
                EXPECT_EQ(outer.Commit(), c.expected == 2);
            }
        }
        EXPECT_EQ(OpenOrFail()->GetInt("a"), c.expected);
    }
    // A write failing inside the inner one fails both.
    store->SetWriteFaultForTesting([](int write) { return write != 2; });
    // Setting a is write 1 and setting b is write 2, so the failure falls inside the inner
    // transaction. The outer Commit must fail as well, and a goes from 5 back to the 1 left by the
    // last case.
    PreferenceStore::Transaction outer(*store);
    store->SetInt("a", 5);
    {
        PreferenceStore::Transaction inner(*store);
        store->SetInt("b", 5);
        EXPECT_FALSE(inner.Commit());
    }
    EXPECT_FALSE(outer.Commit());
    store->SetWriteFaultForTesting({});
    EXPECT_EQ(OpenOrFail()->GetInt("a"), 1);
}

// Every way of reading every key, as one text per key, to compare two ways of reading a store.
std::vector<std::string> ReadEveryWay(PreferenceStore& store, const std::vector<std::string>& keys) {
    std::vector<std::string> seen;
    for (const std::string& key : keys) {
        std::optional<PreferenceStore::ValueType> type = store.TypeOf(key);
        std::optional<int32_t> integer = store.FindInt(key);
        seen.push_back(key + " type " + (type ? std::to_string(static_cast<int>(*type)) : "none") + " int " +
                       (integer ? std::to_string(*integer) : "none") + " float bits " +
                       std::to_string(std::bit_cast<uint32_t>(store.GetFloat(key, 0.5f))) + " text " +
                       store.FindString(key).value_or("<none>") + " has " + (store.HasKey(key) ? "yes" : "no"));
    }
    return seen;
}

TEST_F(PreferenceStoreTest, ReadsFromOneScanGiveWhatTheFileGivesAndAWriteIsSeenAtOnce) {
    auto store = OpenOrFail();
    store->SetInt("int", -7);
    store->SetFloat("nan", std::bit_cast<float>(0x7FC12345u));
    store->SetString("text", "Пыльный \"город\"");
    store->SetString("empty", "");
    store->SetInt("deleted", 1);
    store->DeleteKey("deleted");
    // Rows the game never writes: a kind it does not read, and a value that does not match its kind.
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, "INSERT INTO prefs VALUES('odd kind', 7, 1), ('text as int', 0, 'twelve')", nullptr, nullptr,
                 nullptr);
    sqlite3_close(db);
    const std::vector<std::string> keys = {"int", "nan", "text", "empty", "deleted", "absent", "odd kind",
                                           "text as int"};
    // Taken before the scan begins, as the reference for the same reads made under it.
    const std::vector<std::string> fromTheFile = ReadEveryWay(*store, keys);

    // Stays in force until the test ends, so the set and delete below happen under the scan, and
    // the reads after them must not return the rows as first scanned.
    PreferenceStore::ScannedReads scan(*store);
    EXPECT_EQ(ReadEveryWay(*store, keys), fromTheFile);
    EXPECT_TRUE(store->SetInt("int", 8));
    EXPECT_TRUE(store->DeleteKey("text"));
    EXPECT_EQ(store->GetInt("int"), 8);
    EXPECT_FALSE(store->HasKey("text"));
}

TEST_F(PreferenceStoreTest, KeyOrderedWritesLandWholeWithTheLastWriteOfEachKey) {
    auto store = OpenOrFail();
    store->SetInt("kept", 1);
    store->SetInt("gone", 1);
    {
        PreferenceStore::Transaction transaction(*store);
        {
            // Needs its own block: the held rows are written when this object is destroyed, and
            // that must happen before Commit for them to land with the transaction.
            PreferenceStore::KeyOrderedWrites ordered(*store);
            // The key z goes through 1, 2, deleted and 3. Putting the rows in key order must keep
            // the order of writes to one key, or the delete could win over the final 3.
            EXPECT_TRUE(store->SetInt("z", 1));
            EXPECT_TRUE(store->SetString("a", "first"));
            EXPECT_TRUE(store->DeleteKey("gone"));
            EXPECT_TRUE(store->SetInt("z", 2));
            EXPECT_TRUE(store->SetFloat("m", 0.25f));
            EXPECT_EQ(store->GetInt("z"), 2);  // a read sees what is held
            EXPECT_TRUE(store->SetString("a", "second"));
            EXPECT_TRUE(store->DeleteKey("z"));
            EXPECT_TRUE(store->SetInt("z", 3));
        }
        EXPECT_TRUE(transaction.Commit());
    }
    auto reopened = OpenOrFail();
    EXPECT_EQ(reopened->GetInt("z"), 3);
    EXPECT_EQ(reopened->GetString("a"), "second");
    EXPECT_EQ(reopened->GetFloat("m"), 0.25f);
    EXPECT_EQ(reopened->GetInt("kept"), 1);
    EXPECT_FALSE(reopened->HasKey("gone"));
}

TEST_F(PreferenceStoreTest, AKeyOrderedWriteFailingAsItLandsFailsTheWholeTransaction) {
    auto store = OpenOrFail();
    for (int i = 1; i <= 6; ++i) store->SetInt(Key(i), i);
    int writes = 0;
    // Counts each call of the hook and fails the fourth, so the counter also shows when rows
    // really reach the database.
    store->SetWriteFaultForTesting([&](int write) { return ++writes, write != 4; });
    {
        PreferenceStore::Transaction transaction(*store);
        {
            PreferenceStore::KeyOrderedWrites ordered(*store);
            // Each call returns true because the row is only held, so the caller learns of a
            // failure from Commit alone. Going from k6 down to k1 makes the order of calls the
            // reverse of the key order.
            for (int i = 6; i >= 1; --i) EXPECT_TRUE(store->SetInt(Key(i), 100 + i));
            EXPECT_EQ(writes, 0) << "nothing lands before the end";
        }
        EXPECT_FALSE(transaction.Commit());
    }
    // Six rows were held, but the two after the failed fourth are not tried.
    EXPECT_EQ(writes, 4);
    store->SetWriteFaultForTesting({});
    auto reopened = OpenOrFail();
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(reopened->GetInt(Key(i)), i);
}

TEST_F(PreferenceStoreTest, AProcessDyingHalfwayThroughATransactionLeavesThePreviousValues) {
    {
        // Closed before the child process below starts, because an SQLite connection must not be
        // carried across a fork.
        auto store = OpenOrFail();
        for (int i = 1; i <= 4; ++i) store->SetInt(Key(i), i);
    }
    // The block runs in a child process, which ends at its third write with 51 and 52 written but
    // not committed. Because _exit skips destructors, no rollback runs, and the next Open has to
    // cope with whatever is on disk. Exit code 3 proves the child got that far.
    EXPECT_EXIT(
        {
            auto store = PreferenceStore::Open(path, kNoon).store;
            store->SetWriteFaultForTesting([](int write) {
                if (write == 3) _exit(3);  // the power goes out between two writes
                return true;
            });
            PreferenceStore::Transaction transaction(*store);
            for (int i = 1; i <= 4; ++i) store->SetInt(Key(i), 50 + i);
            transaction.Commit();
        },
        ::testing::ExitedWithCode(3), "");
    auto store = OpenOrFail();
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(store->GetInt(Key(i)), i);
}

// Files that are not a store of ours, each made by a small recipe on the path.
struct Unreadable {
    // Also becomes the test's name, so it may hold only letters, digits and underscores.
    const char* what;
    // A plain function pointer, so the recipes below must be lambdas without captures.
    void (*make)(const std::string& path);
};

// Works on the file directly through SQLite, which creates it if it is absent, so a recipe can
// make tables that PreferenceStore would not. Results are not checked here.
void RawSql(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

class UnreadableStoreTest : public PreferenceStoreTest, public ::testing::WithParamInterface<Unreadable> {};

TEST_P(UnreadableStoreTest, IsMovedAsideAndAFreshStoreBegins) {
    GetParam().make(path);
    // Read before Open, which has to keep these bytes unchanged under the new name.
    std::string original = TempDir::ReadBytes(path);

    PreferenceStore::OpenResult result = PreferenceStore::Open(path, kNoon);

    ASSERT_TRUE(result.store) << result.message;
    std::string kept = path + ".corrupt-20261223T120000Z";
    EXPECT_EQ(result.message,
              "The save file could not be read and was kept as " + kept + "; a new game begins.");
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing thousands of raw bytes.
    EXPECT_TRUE(TempDir::ReadBytes(kept) == original) << "the kept file was changed";
    EXPECT_FALSE(result.store->HasKey("Save"));
    EXPECT_TRUE(result.store->SetInt("Save", 0));
    // OpenOrFail also demands an empty message, so the fresh file must be accepted as a proper
    // store the next time.
    EXPECT_TRUE(OpenOrFail()->HasKey("Save"));
}

// The recipes fail at different depths. Two are not databases, one of them starting with SQLite's
// own header text. Three are valid databases that lack the expected prefs table, its columns or
// its primary key. SQLite takes a file of zero bytes for an empty database, yet here it too must
// be kept aside and reported.
INSTANTIATE_TEST_SUITE_P(
    Files, UnreadableStoreTest,
    ::testing::Values(
        Unreadable{"garbage",
                   [](const std::string& p) { TempDir::WriteBytes(p, std::string(5000, '\x5A')); }},
        Unreadable{"text",
                   [](const std::string& p) { TempDir::WriteBytes(p, "SQLite format 3\n but not really"); }},
        Unreadable{"wrongShape",
                   [](const std::string& p) { RawSql(p, "CREATE TABLE prefs(name TEXT, amount INTEGER)"); }},
        Unreadable{
            "keyNotPrimary",
            [](const std::string& p) { RawSql(p, "CREATE TABLE prefs(key TEXT, type INTEGER, value)"); }},
        Unreadable{"empty", [](const std::string& p) { TempDir::WriteBytes(p, ""); }},
        Unreadable{"anotherProgramsDatabase",
                   [](const std::string& p) { RawSql(p, "CREATE TABLE notes(title, body); INSERT INTO notes VALUES(1, 2)"); }}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(PreferenceStoreTest, ASecondDamagedFileInTheSameSecondKeepsTheFirst) {
    TempDir::WriteBytes(path, "first");
    // The returned store is a temporary that closes at the end of this statement, before the fresh
    // file is removed and replaced.
    ASSERT_TRUE(PreferenceStore::Open(path, kNoon).store);
    fs::remove(path);
    TempDir::WriteBytes(path, "second");
    PreferenceStore::OpenResult result = PreferenceStore::Open(path, kNoon);
    ASSERT_TRUE(result.store);
    EXPECT_EQ(TempDir::ReadBytes(path + ".corrupt-20261223T120000Z"), "first");
    // The time stamp is the same, so the second file gets the suffix -2 and the first is not
    // overwritten.
    EXPECT_EQ(TempDir::ReadBytes(path + ".corrupt-20261223T120000Z-2"), "second");
}

TEST_F(PreferenceStoreTest, AFolderThatCannotHoldTheFileIsReportedAndNothingOpens) {
    // The folder named missing is not created, so SQLite has nowhere to put the file.
    PreferenceStore::OpenResult result = PreferenceStore::Open(dir.File("missing/prefs.sqlite3"), kNoon);
    EXPECT_FALSE(result.store);
    EXPECT_THAT(result.message, ::testing::StartsWith("Dustmere could not create its save file "));
}

TEST_F(PreferenceStoreTest, AFileThatCannotBeOpenedForAnotherReasonIsLeftWhereItIs) {
    OpenOrFail()->SetInt("Save", 0);
    const std::string saved = TempDir::ReadBytes(path);
    fs::create_directory(path + "-wal");  // SQLite cannot open its journal: an I/O error

    PreferenceStore::OpenResult result = PreferenceStore::Open(path, kNoon);
    EXPECT_FALSE(result.store);
    EXPECT_THAT(result.message, ::testing::StartsWith("Dustmere cannot open its save file " + path + ": "));
    EXPECT_THAT(result.message, ::testing::EndsWith(". The file is left as it is."));
    EXPECT_FALSE(fs::exists(path + ".corrupt-20261223T120000Z"));
    EXPECT_TRUE(TempDir::ReadBytes(path) == saved);

    // Removing the obstacle is enough to open the store again with its data, which shows that a
    // passing error must not cost the player the save.
    fs::remove(path + "-wal");
    EXPECT_TRUE(OpenOrFail()->HasKey("Save"));
}

TEST_F(PreferenceStoreTest, AFileLockedByAnotherProgramIsLeftWhereItIs) {
    OpenOrFail()->SetInt("Save", 0);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    // In SQLite's write-ahead mode BEGIN EXCLUSIVE alone still lets readers in; the exclusive
    // locking mode shuts them out too.
    ASSERT_EQ(
        sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; UPDATE prefs SET value = 1",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);

    PreferenceStore::OpenResult result = PreferenceStore::Open(path, kNoon);
    EXPECT_FALSE(result.store);
    EXPECT_EQ(result.message,
              "The save file " + path + " is locked by another program; close it and start again.");
    EXPECT_FALSE(fs::exists(path + ".corrupt-20261223T120000Z"));

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    // Exclusive locking mode holds the lock even after the rollback, so the connection must close
    // before the store can open.
    sqlite3_close(other);
    EXPECT_TRUE(OpenOrFail()->HasKey("Save"));
}

}  // namespace
