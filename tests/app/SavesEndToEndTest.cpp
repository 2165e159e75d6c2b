// Backups, export and import as a player reaches them: the settings screens and the command line.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <filesystem>

#include "tests/support/GameRun.h"
#include "tests/support/PlayerScripts.h"
#include "tests/support/StoreRows.h"
#include "tests/support/TempDir.h"

namespace {

// What of the state tells two towns apart: the buildings' levels and the goods in stock.
nlohmann::json TownOf(const TempDir& temp, const std::string& dumpFile) {
    // With exceptions switched off, text that is not JSON gives a discarded value instead of
    // throwing. The value is const, so operator[] cannot add a missing key: buildings, resources
    // and inhabitantsCurrent must all be in the dump.
    const nlohmann::json state = nlohmann::json::parse(TempDir::ReadBytes(temp.File(dumpFile)), nullptr, false);
    // Null equals no town but does equal another null, so a comparison proves something only when
    // one side is known to be a town.
    if (state.is_discarded()) return nullptr;
    // Starts as null and becomes an object at the first key, then each list an array at its first
    // push_back. Buildings at levels 1 and 0 give "levels": [1, 0]; the order is that of the dump,
    // so two towns match only if they list their buildings and goods alike.
    nlohmann::json town;
    for (const auto& building : state["buildings"]) town["levels"].push_back(building["level"]);
    for (const auto& resource : state["resources"]) town["amounts"].push_back(resource["amount"]);
    town["inhabitants"] = state["inhabitantsCurrent"];
    return town;
}

// Runs the binary with arguments and no script.
RunResult RunCommand(const TempDir& temp, const std::string& arguments) {
    // Each call writes to the same file, and the shell empties it first, so the text is read into
    // the result before another command can replace it.
    const std::string outputFile = temp.File("command.txt");
    // The paths are quoted here against spaces, but the arguments go in bare so that the shell
    // splits them; a caller quotes the paths inside its own arguments. Error output is sent after
    // standard output into the same file, so messages from both can be checked.
    const std::string command = "'" + std::string(DUSTMERE_BINARY) + "' " + arguments + " --data-dir '" +
                                temp.File("data") + "' > '" + outputFile + "' 2>&1";
    const int status = std::system(command.c_str());
    // A shell that did not end by a normal exit gives -1, which no expected exit code matches.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, TempDir::ReadBytes(outputFile)};
}

// Starts with the settings closed, since it opens them itself, and ends with the new town's first
// notices dismissed. The runner stops at a click on a hidden widget, so the waits and the order of
// the clicks matter: each panel must be up before its button is pressed.
constexpr const char* kNewGame =
    "click UISettings/buttonSettingsOpen\n"
    "click UISettings/buttonNewGame\n"
    "click UISettings/buttonConfirmNewGameApply\n"
    "wait 1\n"
    "click UIGameHelper/panelChapterEng/buttonContinue\n"
    "wait 4\n"
    "click UIQuests/buttonOk\n";

// One session plays, exports, starts afresh and imports, with a dump at each stage. No script step
// fills the clipboard except the export, so the import from it has to find the code that the
// export put there.
TEST(SavesEndToEnd, ExportThenNewGameThenImportBringsTheTownBack) {
    TempDir temp;
    const RunResult run = RunGame(temp, std::string(kBuildTheWoodcuttersHut) +
                                            "dump played.json\n"
                                            "click UISettings/buttonSettingsOpen\n"
                                            "click UISaves/buttonExportSave\n"
                                            "expect UISaves/panelSaveMessage shown true\n"
                                            "screenshot shots/exported.png\n"
                                            "click UISaves/buttonSaveMessageClose\n"
                                            "click UISettings/buttonSettingsClose\n" +
                                            kNewGame +
                                            "dump fresh.json\n"
                                            "click UISettings/buttonSettingsOpen\n"
                                            "click UISaves/buttonImportSave\n"
                                            "screenshot shots/import.png\n"
                                            "click UISaves/buttonImportClipboard\n"
                                            "wait 6\n"
                                            "expect UISaves/panelSaveMessage shown true\n"
                                            "screenshot shots/imported.png\n"
                                            "click UISaves/buttonSaveMessageClose\n"
                                            "dump imported.json\n"
                                            "quit\n");
    // A failed expect or click inside the script shows up here as a non-zero exit, and the dumps
    // after it would not have been written; nothing below means much unless this holds.
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const nlohmann::json played = TownOf(temp, "played.json");
    // Guards the comparisons below: if played.json and imported.json were both unreadable, null
    // would equal null.
    ASSERT_FALSE(played.is_null());
    // The new game must really have changed the town, or the next check would pass even if the
    // import did nothing.
    EXPECT_NE(TownOf(temp, "fresh.json"), played);
    EXPECT_EQ(TownOf(temp, "imported.json"), played);
    // Looked for only after the run has ended, so the exported file must also outlast the new game
    // and the import.
    EXPECT_TRUE(std::filesystem::exists(temp.File("data/dustmere-save.txt")));
}

// Backup 0 is the newest. At first it is the played town and there is no backup 1. Restoring it
// puts the current new town into a backup, which becomes number 0 and pushes the played town to
// number 1; choosing backup 0 again therefore undoes the restore.
TEST(SavesEndToEnd, ABackupIsRestoredFromTheListAndTheRestoreUndone) {
    TempDir temp;
    // The woodcutter's town ends with a save and so a backup.
    ASSERT_EQ(RunGame(temp, std::string(kBuildTheWoodcuttersHut) + "dump played.json\nquit\n").exitCode, 0);
    // The script's clock starts from the real one; an hour away keeps this run after the first.
    const RunResult run = RunGame(temp, std::string("clock +3600\nwait 4\nclick UIGameHelper/panelBetaEng/buttonClose\n"
                                                        "wait 1\nclick UIGameHelper/buttonCloseIdleTimeEng\n"
                                                        "wait 1\nclick UIQuests/buttonOk\n") +
                                                kNewGame +
                                            "dump fresh.json\n"
                                            "click UISettings/buttonSettingsOpen\n"
                                            "click UISaves/buttonBackups\n"
                                            "expect UISaves/buttonBackup0 shown true\n"
                                            "expect UISaves/buttonBackup1 shown false\n"
                                            "screenshot shots/backups.png\n"
                                            "click UISaves/buttonBackup0\n"
                                            "expect UISaves/panelRestoreConfirm shown true\n"
                                            "screenshot shots/restore.png\n"
                                            "click UISaves/buttonConfirmRestoreApply\n"
                                            "wait 6\n"
                                            "click UISaves/buttonSaveMessageClose\n"
                                            "dump restored.json\n"
                                            // The new town went into a backup first: take it back,
                                            // once the start notice has come after the message.
                                            "wait 1\n"
                                            "click UIGameHelper/panelBetaEng/buttonClose\n"
                                            "click UISettings/buttonSettingsOpen\n"
                                            "click UISaves/buttonBackups\n"
                                            "expect UISaves/buttonBackup1 shown true\n"
                                            "click UISaves/buttonBackup0\n"
                                            "click UISaves/buttonConfirmRestoreApply\n"
                                            "wait 6\n"
                                            "click UISaves/buttonSaveMessageClose\n"
                                            "dump undone.json\n"
                                            "quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The stock is part of the comparison, so the hour skipped between the runs must not have
    // added goods to the restored town.
    EXPECT_EQ(TownOf(temp, "restored.json"), TownOf(temp, "played.json"));
    // fresh.json was dumped just before the first restore, so equality shows that the backup made
    // by the restore holds the town as it was then.
    EXPECT_EQ(TownOf(temp, "undone.json"), TownOf(temp, "fresh.json"));
}

// The first run leaves a good save and its backup, then the store is overwritten while no game is
// running. The next start must offer the backup by itself, without a visit to the settings.
TEST(SavesEndToEnd, ADamagedSaveAtStartOffersTheNewestBackupAndTakesIt) {
    TempDir temp;
    ASSERT_EQ(RunGame(temp, std::string(kBuildTheWoodcuttersHut) + "dump played.json\nquit\n").exitCode, 0);
    // These 15 characters lack the NUL that completes SQLite's 16-byte header string, so the
    // 8207-byte file looks like a store at first glance but is not a database to SQLite.
    TempDir::WriteBytes(temp.File("data/prefs.sqlite3"), "SQLite format 3" + std::string(8192, '\x5a'));
    // A log left by the first run could still hold good pages that SQLite would bring back.
    // Removing a file that is not there only returns false, so the test does not depend on the log
    // existing.
    std::filesystem::remove(temp.File("data/prefs.sqlite3-wal"));
    const RunResult run = RunGame(temp,
                                  "clock +3600\n"
                                  "wait 4\n"
                                  "expect UISaves/panelRestoreOffer shown true\n"
                                  "screenshot shots/offer.png\n"
                                  "click UISaves/buttonRestoreOfferApply\n"
                                  "wait 6\n"
                                  "click UISaves/buttonSaveMessageClose\n"
                                  "dump restored.json\n"
                                  "quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(TownOf(temp, "restored.json"), TownOf(temp, "played.json"));
    bool keptAside = false;
    // rfind with position 0 tests only the start of the name: "prefs.sqlite3.corrupt-1" counts,
    // "prefs.sqlite3" does not. The |= keeps a hit when later entries fail to match, as the order
    // of the entries is not defined.
    for (const auto& entry : std::filesystem::directory_iterator(temp.File("data")))
        keptAside |= entry.path().filename().string().rfind("prefs.sqlite3.corrupt-", 0) == 0;
    EXPECT_TRUE(keptAside);
}

TEST(SavesEndToEnd, TheCommandLineMovesATownAndRefusesADamagedCode) {
    TempDir temp;
    ASSERT_EQ(RunGame(temp, std::string(kBuildTheWoodcuttersHut) + "dump played.json\nquit\n").exitCode, 0);
    // Run after the game has quit, so the code is made from the saved store alone.
    const RunResult exported = RunCommand(temp, "--export-save '" + temp.File("town.txt") + "'");
    ASSERT_EQ(exported.exitCode, 0) << exported.output;

    // Another computer.
    std::filesystem::remove_all(temp.File("data"));
    std::string code = TempDir::ReadBytes(temp.File("town.txt"));
    std::string damaged = code;
    // Swaps one character in the middle for a different one, whatever it was: 'A' becomes 'B',
    // anything else becomes 'A'. The length stays the same, so the refusal cannot come from a code
    // cut short.
    damaged[code.size() / 2] = damaged[code.size() / 2] == 'A' ? 'B' : 'A';
    TempDir::WriteBytes(temp.File("damaged.txt"), damaged);
    const RunResult refused = RunCommand(temp, "--import-save '" + temp.File("damaged.txt") + "'");
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.output.find("damaged"), std::string::npos) << refused.output;
    EXPECT_NE(refused.output.find("Nothing was changed"), std::string::npos) << refused.output;

    // Follows the refused import on the same folder, which shows that a refusal does not stand in
    // the way of a good code.
    const RunResult imported = RunCommand(temp, "--import-save '" + temp.File("town.txt") + "'");
    ASSERT_EQ(imported.exitCode, 0) << imported.output;
    // The whole output is compared, so a mention of a backup would fail the test; that also shows
    // the refused import left no town behind.
    EXPECT_EQ(imported.output, "The town was imported.\n") << "there was no town to keep as a backup";
    ASSERT_EQ(RunGame(temp, "wait 4\ndump moved.json\nquit\n").exitCode, 0);
    EXPECT_EQ(TownOf(temp, "moved.json"), TownOf(temp, "played.json"));
}

TEST(SavesEndToEnd, AStoreFromANewerGameIsRefusedAtStartAndLeftAsItIs) {
    TempDir temp;
    // Lets the game create the store, so the only thing unusual about it later is its format
    // number.
    ASSERT_EQ(RunGame(temp, "wait 4\nquit\n").exitCode, 0);
    const std::string store = temp.File("data/prefs.sqlite3");
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(store.c_str(), &db), SQLITE_OK);
    // SQLite also reports success for an UPDATE that matches no row; the check of the stored value
    // further down proves that a row was changed.
    ASSERT_EQ(sqlite3_exec(db, "UPDATE prefs SET value = 99 WHERE key = 'SaveFormat'", nullptr, nullptr, nullptr),
              SQLITE_OK);
    // Closed before the game starts, so this connection can neither hold a lock nor keep the
    // change to itself.
    sqlite3_close(db);
    const auto before = ReadStoreRows(store);
    ASSERT_EQ(before.at("SaveFormat"), "0:99");
    const RunResult run = RunGame(temp, "wait 4\nquit\n");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("newer version of Dustmere"), std::string::npos) << run.output;
    // Compares rows and not the bytes of the file, so the rule being checked is that no saved
    // value is changed, added or removed.
    EXPECT_EQ(ReadStoreRows(store), before);
}

}  // namespace
