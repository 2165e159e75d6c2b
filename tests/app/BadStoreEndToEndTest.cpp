// A save file spoiled in the ways disks and people spoil them, at the start of the game. A file
// whose bytes are wrong is kept aside and the newest good backup is offered and brings the town
// back; a file the game cannot reach at all stops the start with one clear line naming the newest
// backup, and every file stays as it was. Nothing the player built is lost either way.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "tests/support/GameRun.h"
#include "tests/support/PlayerScripts.h"
#include "tests/support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// sqlite3_open creates the file when it is absent, so a row that has just removed the store gets a
// new, valid database here.
void Sql(const std::string& file, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// Opening with both in and out keeps the bytes already there; out alone would empty the file
// first.
void Overwrite(const std::string& file, std::size_t at, const std::string& bytes) {
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    out.seekp(static_cast<std::streamoff>(at));
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Every file under the data folder but the lock, with its bytes.
std::map<std::string, std::string> Files(const std::string& folder) {
    // Keys are paths relative to the folder and the map sorts them, so two snapshots compare equal
    // whatever order the directory walk takes. Directories themselves are not recorded.
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().filename() != "dustmere.lock")
            files[fs::relative(entry.path(), folder).string()] = TempDir::ReadBytes(entry.path().string());
    return files;
}

// The spoil step is a plain function pointer, so the lambdas in the table can't capture anything
// and get the store's path as their argument.
struct BadStore {
    const char* what;
    bool keptAside;  // else the start is refused
    void (*spoil)(const std::string& store);
};

// The damage goes to chosen places. 100 zero bytes cover exactly the header of an SQLite file,
// while the wrong page fills bytes 8192 to 12287 and leaves that header intact, so the fault lies
// deeper in the file.
const BadStore kBadStores[] = {
    {"TruncatedToOnePage", true, [](const std::string& s) { fs::resize_file(s, 4096); }},
    {"ZeroedHeader", true, [](const std::string& s) { Overwrite(s, 0, std::string(100, '\0')); }},
    {"AWrongPage", true, [](const std::string& s) { Overwrite(s, 2 * 4096, std::string(4096, '\x5a')); }},
    {"AnotherProgramsDatabase", true,
     [](const std::string& s) {
         // Removed first so that the new database holds nothing but the notes table: a readable
         // SQLite file without the game's own tables.
         fs::remove(s);
         Sql(s, "CREATE TABLE notes(title, body); INSERT INTO notes VALUES('shopping', 'bread')");
     }},
    {"EmptyFile", true, [](const std::string& s) { TempDir::WriteBytes(s, ""); }},
    {"ADirectory", false,
     [](const std::string& s) {
         // A directory can't be created where a file of that name stands, so the file goes first.
         fs::remove(s);
         fs::create_directory(s);
     }},
    {"ItsJournalADirectory", false, [](const std::string& s) { fs::create_directory(s + "-wal"); }},
};

class BadStoreAtStart : public ::testing::TestWithParam<BadStore> {};

// The first run plays a real session so that there is a town and a store to spoil; the next run
// starts on the same folder.
TEST_P(BadStoreAtStart, LosesNothing) {
    const BadStore& bad = GetParam();
    TempDir temp;
    ASSERT_EQ(RunGame(temp, std::string(kBuildTheWoodcuttersHut) + "dump played.json\nquit\n").exitCode, 0);
    const std::string data = temp.File("data");
    const std::string store = data + "/prefs.sqlite3";
    bad.spoil(store);
    // Taken after the damage: it is what a refused start must leave behind, and it holds the bytes
    // the kept file must still have.
    const std::map<std::string, std::string> spoiled = Files(data);

    if (!bad.keptAside) {
        const RunResult run = RunGame(temp, "wait 4\nquit\n");
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.output.find("The file is left as it is."), std::string::npos) << run.output;
        EXPECT_NE(run.output.find("Your newest backup is " + data + "/backups/prefs-"), std::string::npos)
            << run.output;
        EXPECT_TRUE(Files(data) == spoiled) << "a file changed";
        return;
    }
    const RunResult run = RunGame(temp,
                                  "clock +3600\n"
                                  "wait 4\n"
                                  "expect UISaves/panelRestoreOffer shown true\n"
                                  "click UISaves/buttonRestoreOfferApply\n"
                                  "wait 6\n"
                                  "click UISaves/buttonSaveMessageClose\n"
                                  "dump restored.json\n"
                                  "quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Building levels in dump order stand for the town, since stock and times can move on between
    // two runs. A dump that doesn't parse gives an empty array.
    const auto Town = [&](const char* dump) {
        const nlohmann::json state = nlohmann::json::parse(TempDir::ReadBytes(temp.File(dump)), nullptr, false);
        nlohmann::json levels = nlohmann::json::array();
        if (state.is_object())
            for (const auto& building : state["buildings"]) levels.push_back(building["level"]);
        return levels;
    };
    // Without this, two unreadable dumps would both give an empty array and the comparison below
    // would pass.
    ASSERT_FALSE(Town("played.json").empty());
    EXPECT_EQ(Town("restored.json"), Town("played.json")) << "the backup did not bring the town back";
    // The kept file has a changing end to its name, so it is found by its prefix; rfind at
    // position 0 matches there and nowhere later.
    std::string keptAside;
    for (const auto& entry : fs::directory_iterator(data))
        if (entry.path().filename().string().rfind("prefs.sqlite3.corrupt-", 0) == 0) keptAside = entry.path().string();
    ASSERT_FALSE(keptAside.empty()) << "the spoiled file was not kept";
    // The rows that reach this line leave a regular file at the store's path, so the snapshot has
    // an entry for it.
    EXPECT_TRUE(TempDir::ReadBytes(keptAside) == spoiled.at("prefs.sqlite3")) << "the kept file was changed";
}

// The row's text becomes the test's name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Table, BadStoreAtStart, ::testing::ValuesIn(kBadStores),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
