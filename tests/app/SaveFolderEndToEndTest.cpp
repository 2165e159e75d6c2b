// The game binary against save folders in bad shape: damaged text, a second copy, a store that
// cannot be opened or written, a folder or file the game may not write.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <filesystem>
#include <map>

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

// Saved text that is not UTF-8 (a hero's place, edited by hand) is read without harm: it names no
// building, so the hero stands nowhere, and the dump is written.
TEST_F(SaveFolderEndToEnd, SavedTextThatIsNotUtf8IsReadWithoutHarm) {
    PlayOnce();
    OpenSave()->SetString("Person : Silas Crane: PlaceId", "Mill\xff\xfe");
    const RunResult run = RunGame(temp, "wait 6\ndump state.json\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto dumped = nlohmann::json::parse(TempDir::ReadBytes(temp.File("state.json")), nullptr, false);
    ASSERT_FALSE(dumped.is_discarded());
    for (const auto& hero : dumped["heroes"])
        if (hero["name"] == "Silas Crane") {
            EXPECT_EQ(hero["placeId"], "") << dumped["heroes"].dump();
        }
    EXPECT_NE(run.output.find("\"Person : Silas Crane: PlaceId\" is out of its range"), std::string::npos) << run.output;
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

// What may not be written: the whole save folder, or only the save file in a folder that may.
struct ReadOnlyCase {
    const char* name;
    bool wholeFolder;
};

class ReadOnlySave : public SaveFolderEndToEnd, public testing::WithParamInterface<ReadOnlyCase> {
protected:
    // Every file under the save folder and its bytes.
    std::map<std::string, std::string> Files() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(temp.File("data")))
            if (entry.is_regular_file()) files[entry.path().string()] = TempDir::ReadBytes(entry.path().string());
        return files;
    }
    // Root writes whatever the permission bits say, so as root the game runs as nobody, who may
    // read the folder but owns nothing in it (except, where only the file is read-only, the folder).
    static constexpr uid_t kNobody = 65534;
    void MakeReadOnly(bool wholeFolder) {
        namespace fs = std::filesystem;
        const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
        for (const auto& entry : fs::recursive_directory_iterator(temp.File("data")))
            if (entry.is_regular_file() && (wholeFolder || entry.path().filename() == "prefs.sqlite3"))
                fs::permissions(entry.path(), readOnly);
        if (wholeFolder) {
            for (const auto& entry : fs::recursive_directory_iterator(temp.File("data")))
                if (entry.is_directory()) fs::permissions(entry.path(), readOnly | ExecuteBits());
            fs::permissions(temp.File("data"), readOnly | ExecuteBits());
        } else if (geteuid() == 0) {
            ASSERT_EQ(chown(temp.File("data").c_str(), kNobody, kNobody), 0);
            ASSERT_EQ(chown(temp.File("data/" + std::string(FolderLock::fileName)).c_str(), kNobody, kNobody), 0);
        }
    }
    void MakeWritableAgain() {
        namespace fs = std::filesystem;
        for (const auto& entry : fs::recursive_directory_iterator(temp.File("data")))
            fs::permissions(entry.path(), fs::perms::owner_write, fs::perm_options::add);
        fs::permissions(temp.File("data"), fs::perms::owner_write, fs::perm_options::add);
        if (geteuid() == 0) {
            ASSERT_EQ(chown(temp.File("data").c_str(), 0, 0), 0);
        }
    }
    static std::filesystem::perms ExecuteBits() {
        return std::filesystem::perms::owner_exec | std::filesystem::perms::group_exec |
               std::filesystem::perms::others_exec;
    }
};

TEST_P(ReadOnlySave, IsRefusedAtStartSayingTheTownCannotBeSavedAndNothingIsLost) {
    std::string runAs;
    std::string binary = DUSTMERE_BINARY;
    if (geteuid() == 0) {
        if (std::system("command -v setpriv > /dev/null") != 0)
            GTEST_SKIP() << "running as root, and without setpriv the game cannot be run as a user the "
                            "permission bits stop";
        runAs = "setpriv --reuid=" + std::to_string(kNobody) + " --regid=" + std::to_string(kNobody) +
                " --clear-groups --";
        // nobody reads the script in the test's folder, and the game and its assets are copied
        // there: the build folder may lie where only root may look.
        std::filesystem::permissions(temp.path, ExecuteBits() | std::filesystem::perms::others_read,
                                     std::filesystem::perm_options::add);
        std::filesystem::create_directory(temp.File("game"));
        std::filesystem::copy_file(DUSTMERE_BINARY, temp.File("game/dustmere"));
        std::filesystem::copy(DUSTMERE_SOURCE_DIR "/assets", temp.File("game/assets"),
                              std::filesystem::copy_options::recursive);
        binary = temp.File("game/dustmere");
    }
    PlayOnce();
    const std::map<std::string, std::string> before = Files();
    MakeReadOnly(GetParam().wholeFolder);

    const RunResult run = RunGame(temp, "wait 6\n", "--headless", runAs, binary);
    const std::string place = GetParam().wholeFolder ? temp.File("data") : StoreFile();
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("Dustmere may not write to " + place +
                              ", so it could not save your town. Nothing was changed."),
              std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("saved"), std::string::npos) << "no save may be claimed: " << run.output;
    EXPECT_TRUE(Files() == before) << "a file of the save folder was changed, added or removed";

    MakeWritableAgain();
    const RunResult next = RunGame(temp, "wait 6\ndump state.json\n");
    ASSERT_EQ(next.exitCode, 0) << next.output;
    EXPECT_EQ(next.output.find("could not be read"), std::string::npos) << next.output;
}

INSTANTIATE_TEST_SUITE_P(Table, ReadOnlySave,
                         testing::Values(ReadOnlyCase{"WholeFolder", true}, ReadOnlyCase{"SaveFileOnly", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
