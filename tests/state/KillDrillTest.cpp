// The kill drill: a child saving in a loop (whole saves and new games) is killed at random
// moments; after each kill the store passes SQLite's integrity check, opens without being moved
// aside, and loads to exactly one whole save, the last one acknowledged or the one after it.
// DUSTMERE_KILL_DRILL_ROUNDS=N runs N rounds (scripts/kill_drill.sh runs it long).
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <thread>

#include "economy/NewGame.h"
#include "state/Global.h"
#include "state/SaveStore.h"
#include "tests/support/ContentFixture.h"
#include "tests/support/TempDir.h"

namespace {

constexpr int kDefaultRounds = 40;
constexpr int kNewGameEvery = 5;  // every fifth step of the child is a new game
// Marks a new game: steps give the first resource a multiple of 1000, so 200 can't come from a
// step.
constexpr int64_t kStartWood = 200;

// Unset, zero, negative or non-numeric text gives the default, since atoi returns 0 for text
// without a number.
int Rounds() {
    const char* text = std::getenv("DUSTMERE_KILL_DRILL_ROUNDS");
    const int rounds = text ? std::atoi(text) : 0;
    return rounds > 0 ? rounds : kDefaultRounds;
}

bool IsNewGameStep(int64_t step) {
    return step % kNewGameEvery == 0;
}

// The town of save `step`: every field a function of the step, so a mix of two saves shows.
void ApplyStep(int64_t step) {
    // Step 7 gives the resources 7000, 7001, 7002 and so on, so dividing the first amount by 1000
    // gives the step back.
    for (std::size_t i = 0; i < Global::resources.size(); ++i)
        Global::resources[i].amount = 1000 * step + static_cast<int64_t>(i);
    for (std::size_t i = 0; i < Global::buildings.size(); ++i)
        Global::buildings[i].level = 1 + static_cast<int32_t>((step + static_cast<int64_t>(i)) % 4);
    for (std::size_t i = 0; i < Global::researches.size(); ++i)
        Global::researches[i].level = 1 + static_cast<int32_t>((step + static_cast<int64_t>(i)) % 3);
    for (std::size_t i = 0; i < Global::heroes.size(); ++i)
        Global::heroes[i].parts = static_cast<int32_t>(step % 100000) + static_cast<int32_t>(i);
    Global::inhabitantsCurrent = 21 + static_cast<int32_t>(step % 50);
}

// What the loaded state is: the step whose whole save it is, kNewGameTown for a whole new game,
// or -1 for anything else (a mix, a half-deleted town).
constexpr int64_t kNewGameTown = -2;
// The first resource tells which save this claims to be, and everything else has to agree with it.
// For 7000 the step is 7: the loaded values are copied aside, ApplyStep(7) overwrites Global with
// the expected ones, and the two are compared, so a second resource of 6001 instead of 7001 gives
// -1. After that path Global holds the expected values, no longer the loaded ones. At least one
// resource must exist.
int64_t WholeSaveOf() {
    const int64_t wood = Global::resources[0].amount;
    if (wood == kStartWood) {
        for (std::size_t i = 1; i < Global::resources.size(); ++i)
            if (Global::resources[i].amount != 0) return -1;
        for (const Buildings& building : Global::buildings)
            if (building.level != 0) return -1;
        for (const Research& research : Global::researches)
            if (research.level != 0) return -1;
        for (const People& hero : Global::heroes)
            if (hero.parts != 0) return -1;
        return Global::inhabitantsCurrent == Global::inhabitantsDefault ? kNewGameTown : -1;
    }
    const int64_t step = wood / 1000;
    const auto resources = Global::resources;
    const auto buildings = Global::buildings;
    const auto researches = Global::researches;
    const auto heroes = Global::heroes;
    const int32_t inhabitants = Global::inhabitantsCurrent;
    ApplyStep(step);
    bool whole = inhabitants == Global::inhabitantsCurrent;
    for (std::size_t i = 0; i < resources.size(); ++i) whole &= resources[i].amount == Global::resources[i].amount;
    for (std::size_t i = 0; i < buildings.size(); ++i) whole &= buildings[i].level == Global::buildings[i].level;
    for (std::size_t i = 0; i < researches.size(); ++i) whole &= researches[i].level == Global::researches[i].level;
    for (std::size_t i = 0; i < heroes.size(); ++i) whole &= heroes[i].parts == Global::heroes[i].parts;
    return whole ? step : -1;
}

// Gives "ok" for a sound database. Without the create flag a missing file is a failure rather than
// a new empty database, and write access lets SQLite recover what a kill left unfinished. The text
// stays "cannot open" when no row arrives. The handle is closed even after a failed open, because
// SQLite can hand one back then too.
std::string IntegrityCheck(const std::string& file) {
    sqlite3* db = nullptr;
    std::string result = "cannot open";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK)
        sqlite3_exec(
            db, "PRAGMA integrity_check",
            [](void* out, int, char** values, char**) {
                *static_cast<std::string*>(out) = values[0] ? values[0] : "";
                return 0;
            },
            &result, nullptr);
    sqlite3_close(db);
    return result;
}

class KillDrill : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        // Wood goes in first because WholeSaveOf reads the amount at index 0.
        wood = &content.Resource("Wood");
        for (const char* name : {"Stone", "Clay", "Water"}) content.Resource(name);
        // The levels the steps give (up to 4 and 3) are ones the content has.
        for (const char* name : {"Sawmill", "Quarry", "Chapel", "Well", "Bank", "Warehouse"})
            content.Building(name).maxLevel = 4;
        for (const char* name : {"Saws", "Mortar", "Wheels"}) content.Research(name).maxLevel = 3;
        for (const char* name : {"Sheriff", "Smith"}) content.Hero(name);
        content.Install();
    }
    void TearDown() override {
        // The store is closed while its directory still exists; dir is destroyed only after
        // TearDown.
        Global::CloseStore();
        StateTest::TearDown();
    }

    // The child: saves from `firstStep` on, telling each finished step down the pipe, until killed.
    [[noreturn]] void SaveInALoop(int64_t firstStep, int pipeOut) {
        // _exit ends the child without running the exit handlers and destructors it inherited from
        // the test process. The codes 3, 4 and 5 tell which operation failed.
        if (!Global::OpenStore(dir.path).opened) _exit(3);
        for (int64_t step = firstStep;; ++step) {
            bool saved = false;
            if (IsNewGameStep(step)) {
                saved = Global::StartNewGame({{wood, kStartWood}});
            } else {
                ApplyStep(step);
                saved = Global::SaveAllData();
            }
            if (!saved) _exit(4);
            // The number is sent only after the save has returned, so a step read from the pipe is
            // an acknowledged one. Eight bytes go into a pipe in one piece, so a kill can't leave
            // half a number.
            if (write(pipeOut, &step, sizeof step) != sizeof step) _exit(5);
        }
    }

    ContentFixture content;
    TempDir dir;
    ScriptableResource* wood = nullptr;
};

TEST_F(KillDrill, TheStoreAlwaysHoldsExactlyOneWholeSave) {
    const int rounds = Rounds();
    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMicroseconds(0, 20000);
    SCOPED_TRACE("seed " + std::to_string(seed));
    int64_t firstStep = 1;
    int acknowledgedSteps = 0, caughtBeforeTheAcknowledgement = 0;

    for (int round = 1; round <= rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // SQLite connections must not be carried across a fork, so the store is closed before the
        // child starts.
        Global::CloseStore();
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            SaveInALoop(firstStep, fds[1]);
        }
        // With a write end still open here, the draining loop below would wait for ever instead of
        // meeting the end of the pipe.
        close(fds[1]);
        int64_t lastAcknowledged = 0;
        // Waits for the first finished step, so the kill falls on a child that has saved at least
        // once.
        ASSERT_EQ(read(fds[0], &lastAcknowledged, sizeof lastAcknowledged), sizeof lastAcknowledged)
            << "the child saved nothing";
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself with status " << status;
        // Numbers written before the kill are still in the pipe; the last of them is the last
        // acknowledged step.
        for (int64_t step = 0; read(fds[0], &step, sizeof step) == sizeof step;) lastAcknowledged = step;
        close(fds[0]);
        acknowledgedSteps += static_cast<int>(lastAcknowledged - firstStep + 1);

        ASSERT_EQ(IntegrityCheck(dir.File("prefs.sqlite3")), "ok");
        // Memory still holds the previous round's state, so it is wiped and empty records are
        // rebuilt; what is compared below then comes from the store.
        Global::Reset();
        Global::CreateNullLists();
        const Global::StoreOpening opening = Global::OpenStore(dir.path);
        ASSERT_TRUE(opening.opened) << opening.message;
        ASSERT_TRUE(opening.movedAside.empty()) << opening.message;
        Global::LoadSettings();
        ASSERT_TRUE(Global::LoadAllData()) << "no save in the store";
        const int64_t loaded = WholeSaveOf();
        ASSERT_NE(loaded, -1) << "not one whole save (last acknowledged step " << lastAcknowledged << ")";
        // A loaded new game carries no step number, so the test can only ask that the last
        // acknowledged step or the next one was due to be a new game, as with 9 acknowledged and
        // 10 committed.
        if (loaded == kNewGameTown)
            EXPECT_TRUE(IsNewGameStep(lastAcknowledged) || IsNewGameStep(lastAcknowledged + 1))
                << "a new game appeared after step " << lastAcknowledged;
        else
            EXPECT_TRUE(loaded == lastAcknowledged || loaded == lastAcknowledged + 1)
                << "step " << loaded << " loaded, last acknowledged " << lastAcknowledged;
        caughtBeforeTheAcknowledgement += loaded == lastAcknowledged + 1 ? 1 : 0;
        // With 12 acknowledged, 13 may be stored too, so the next child starts at 14 and no step
        // number is saved by two children.
        firstStep = lastAcknowledged + 2;  // beyond anything the killed child may have committed
    }
    std::cout << "kill drill: " << rounds << " kills, " << acknowledgedSteps << " saves and new games, "
              << caughtBeforeTheAcknowledgement << " killed between a commit and its acknowledgement\n";
}

}  // namespace
