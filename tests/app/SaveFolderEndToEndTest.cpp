// The game binary against save folders in bad shape: damaged text, a second copy, a store that
// cannot be opened or written.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>

#include "platform/store/FolderLock.h"
#include "platform/store/PreferenceStore.h"
#include "tests/support/GameRun.h"
#include "tests/support/TempDir.h"

namespace {

class SaveFolderEndToEnd : public testing::Test {
protected:
    // A first session that reaches the town and saves it at quit.
    void PlayOnce() { ASSERT_EQ(RunGame(temp, "wait 6\n").exitCode, 0); }
    std::string StoreFile() const { return temp.File("data") + "/prefs.sqlite3"; }
    std::unique_ptr<PreferenceStore> OpenSave() {
        PreferenceStore::OpenResult opened = PreferenceStore::Open(StoreFile(), std::chrono::system_clock::now());
        return std::move(opened.store);
    }

    TempDir temp;
};

// Files may grow to `bytes` and no further, as on a full disk: a write past it fails (EFBIG)
// instead of ending the process.
std::string DiskFullAt(int bytes) {
    return "trap '' XFSZ; prlimit --fsize=" + std::to_string(bytes) + " --";
}

size_t Occurrences(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

bool Notified(const nlohmann::json& dumped, const std::string& start) {
    for (const auto& notification : dumped["notifications"])
        if (notification["name"].get<std::string>().rfind(start, 0) == 0) return true;
    return false;
}

TEST_F(SaveFolderEndToEnd, ADumpWritesSavedTextThatIsNotUtf8) {
    PlayOnce();
    OpenSave()->SetString("Person : Silas Crane: PlaceId", "Mill\xff\xfe");
    const RunResult run = RunGame(temp, "wait 6\ndump state.json\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto dumped = nlohmann::json::parse(TempDir::ReadBytes(temp.File("state.json")), nullptr, false);
    ASSERT_FALSE(dumped.is_discarded());
    bool found = false;
    for (const auto& hero : dumped["heroes"])
        if (hero["placeId"].get<std::string>().rfind("Mill", 0) == 0) found = true;
    EXPECT_TRUE(found) << dumped["heroes"].dump();
}

TEST_F(SaveFolderEndToEnd, AFailedSaveIsToldInTheGameAndTheFinalOneEndsWithExitOne) {
    // Room for the opened store, not for a whole save.
    const RunResult run = RunGame(temp,
                                  "wait 6\npause\n"
                                  "expect UIInfo/text text The game could not be saved; your last save is kept.\n"
                                  "resume\ndump state.json\n",
                                  "--headless", DiskFullAt(34 * 1024));
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_EQ(run.output.find("script.txt:"), std::string::npos) << run.output;
    const auto dumped = nlohmann::json::parse(TempDir::ReadBytes(temp.File("state.json")), nullptr, false);
    EXPECT_TRUE(Notified(dumped, "The game could not be saved")) << dumped["notifications"].dump();
}

TEST_F(SaveFolderEndToEnd, ADamagedSaveMovedAsideIsToldInTheGame) {
    std::filesystem::create_directories(temp.File("data"));
    TempDir::WriteBytes(StoreFile(), std::string(5000, 'Z'));
    const RunResult run = RunGame(temp, "wait 6\ndump state.json\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto dumped = nlohmann::json::parse(TempDir::ReadBytes(temp.File("state.json")), nullptr, false);
    EXPECT_TRUE(Notified(dumped, "Your save could not be read, so a new town begins. It is kept as prefs.sqlite3.corrupt-"))
        << dumped["notifications"].dump();
    EXPECT_EQ(Occurrences(run.output, "was kept as"), 1u) << run.output;
}

TEST_F(SaveFolderEndToEnd, AFullDiskAtStartStopsAndLeavesTheSaveWhereItIs) {
    PlayOnce();
    const std::string saved = TempDir::ReadBytes(StoreFile());
    const RunResult run = RunGame(temp, "wait 6\n", "--headless", DiskFullAt(20 * 1024));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(Occurrences(run.output, "Dustmere cannot open its save file " + StoreFile() +
                                          ": disk I/O error. The file is left as it is."),
              1u)
        << run.output;
    for (const auto& entry : std::filesystem::directory_iterator(temp.File("data")))
        EXPECT_EQ(entry.path().string().find(".corrupt-"), std::string::npos) << entry.path();
    EXPECT_TRUE(TempDir::ReadBytes(StoreFile()) == saved);
    const RunResult next = RunGame(temp, "wait 6\ndump state.json\n");
    ASSERT_EQ(next.exitCode, 0) << next.output;
    EXPECT_EQ(next.output.find("could not be read"), std::string::npos) << next.output;
}

TEST_F(SaveFolderEndToEnd, ASecondCopyOnTheSameFolderIsRefused) {
    PlayOnce();
    FolderLock::Result first = FolderLock::Take(temp.File("data"));  // the copy already running
    ASSERT_TRUE(first.lock) << first.error;
    const RunResult second = RunGame(temp, "wait 6\n");
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_EQ(second.output, "Another copy of Dustmere is already running on the saved game in " +
                                 temp.File("data") + "; close it first.\n");
    first.lock.reset();
    EXPECT_EQ(RunGame(temp, "wait 1\n").exitCode, 0) << "the lock goes with the copy that held it";
}

}  // namespace
