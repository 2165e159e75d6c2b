/*
 * Checks how a push message travels from the game to the player, on a manual clock and with
 * recorded commands in place of real ones. PushMessagesSystem hands a message to
 * DesktopLocalNotifications, which either gives it to the desktop through a command or keeps it in
 * the preference store until it is due. A kept message is delivered by a later frame, as an entry
 * in Global::notifications and a line on screen. The store outlives StartGame, so calling that
 * twice in a test plays a restart.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/services/DesktopLocalNotifications.h"
#include "platform/store/PreferenceStore.h"
#include "state/Global.h"
#include "tests/support/InfoMessageScene.h"
#include "ui/PushMessagesSystem.h"

namespace {

// The stored entries further down count in the same seconds: 1800000100 lies 100 seconds ahead of
// this moment, and 1799990000 lies 10,000 seconds behind it.
const Clock::TimePoint start = Clock::TimePoint(std::chrono::seconds(1'800'000'000));
// Both programs are present and the last value says that there is a session bus; the fallback
// cases below take these away one at a time.
const DesktopNotificationTools desktopTools{"/usr/bin/systemd-run", "/usr/bin/notify-send", true};

// The push system in the game scene with the info message, on a stand-in the test builds.
class PushMessagesTest : public testing::Test {
protected:
    void SetUp() override {
        Global::Reset();
        Clock::SetManual(start);
        // An offset other than zero, so a due time reckoned in local time instead of UTC would be
        // three hours out and fail.
        Clock::SetUtcOffset(std::chrono::hours(3));
        store = PreferenceStore::OpenInMemory();
    }
    void TearDown() override {
        // The scene holds the push system, which refers to the service. Members are destroyed in
        // reverse order, so without this line the service would go before the scene that uses it.
        scene.reset();
        Clock::UseSystemTime();
        Global::Reset();
    }
    // tools: where the desktop could deliver; runs: the argument vectors it was asked to start.
    void StartGame(DesktopNotificationTools tools = {}, int exitStatus = 0) {
        // The old scene goes before the service it refers to is replaced below. The store is left
        // alone, which is what lets waiting messages pass from one start to the next.
        scene.reset();
        scene = std::make_unique<InfoMessageScene>();
        service = std::make_unique<DesktopLocalNotifications>(
            tools,
            [this, exitStatus](const std::vector<std::string>& argv) {
                // Only records the command and answers with the chosen exit status, so no program
                // is started.
                runs.push_back(argv);
                return exitStatus;
            },
            [this] { return store.get(); });
        push = &Engine::ActiveScene()->Add<PushMessagesSystem>(*service);
        Frame();
    }
    void Frame() { Engine::Frame(1.0f / 60); }

    std::unique_ptr<PreferenceStore> store;
    std::unique_ptr<InfoMessageScene> scene;
    std::unique_ptr<DesktopLocalNotifications> service;
    // Belongs to the scene and is set anew by each StartGame; a copy taken earlier would dangle
    // after a restart.
    PushMessagesSystem* push = nullptr;
    std::vector<std::vector<std::string>> runs;
};

TEST_F(PushMessagesTest, StartsTheOneChannel) {
    StartGame();
    ASSERT_EQ(service->channels().size(), 1u);
    EXPECT_EQ(service->channels()[0].id, "Sunridge");
    EXPECT_EQ(service->channels()[0].name, "Dustmere");
    EXPECT_EQ(service->channels()[0].description, "Dustmere");
}

TEST_F(PushMessagesTest, WithoutADesktopToolItIsShownInGameOnceDue) {
    StartGame();
    // Goes through the singleton, which must be the system StartGame has just added.
    PushMessagesSystem::singleton->CreateNotification("Completed research Carpentry",
                                                      3600);  // what the push-message hook calls
    EXPECT_TRUE(runs.empty());
    ASSERT_EQ(service->waiting().size(), 1u);
    EXPECT_EQ(service->waiting()[0].title, "Dustmere");
    EXPECT_EQ(service->waiting()[0].fireTimeUtc, start + std::chrono::hours(1))
        << "an hour from now, any offset";

    // One second short of the 3,600, so nothing may show yet. The next second reaches the due time
    // exactly, and that already counts as due.
    Clock::Advance(3599);
    Frame();
    EXPECT_TRUE(Global::notifications.empty());
    Clock::Advance(1);
    Frame();
    const Notifications delivered{nullptr, "Completed research Carpentry", NotificationsType::none};
    EXPECT_EQ(Global::notifications, std::vector<Notifications>{delivered});
    EXPECT_EQ(scene->Message(), "Completed research Carpentry");
    EXPECT_TRUE(service->waiting().empty());
    Frame();
    EXPECT_EQ(Global::notifications.size(), 1u) << "delivered once";
}

TEST_F(PushMessagesTest, AWaitingMessageSurvivesARestart) {
    StartGame();
    push->CreateNotification("Completed research Masonry", 100);
    StartGame();  // the game closed and opened again
    ASSERT_EQ(service->waiting().size(), 1u);
    EXPECT_EQ(service->waiting()[0].body, "Completed research Masonry");
    Clock::Advance(100);
    Frame();
    EXPECT_EQ(Global::notifications.size(), 1u);
    // A third start reads the store again, so a message removed only from memory would come back
    // here.
    StartGame();
    EXPECT_TRUE(service->waiting().empty()) << "a delivered message is gone from the store";
}

TEST_F(PushMessagesTest, NothingIsScheduledWhilePushMessagesAreOff) {
    StartGame(desktopTools);
    // Switched off after the start, so the setting has to be looked at when a message is created.
    Global::showPushMessage = false;
    push->CreateNotification("Completed research Fire", 60);
    EXPECT_TRUE(runs.empty());
    EXPECT_TRUE(service->waiting().empty());
}

TEST_F(PushMessagesTest, TheDesktopDeliversThroughASystemdTimerWithoutAShell) {
    StartGame(desktopTools);
    // The 3,599.2 seconds are rounded up to 3600, so the message does not come early. The "--"
    // ends the options, which keeps a body beginning with "-rf" plain text, and the quotes and
    // $(x) stay inside one argument.
    push->CreateNotification("-rf Completed; construction of the \"Fire\" $(x)", 3599.2f);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0], (std::vector<std::string>{"/usr/bin/systemd-run", "--user", "--on-active=3600",
                                                 "/usr/bin/notify-send", "--", "Dustmere",
                                                 "-rf Completed; construction of the \"Fire\" $(x)"}));
    EXPECT_TRUE(service->waiting().empty()) << "the desktop has it; the game does not show it again";
}

TEST_F(PushMessagesTest, FallsBackToTheGameWhenTheDesktopCannotTakeIt) {
    struct Case {
        const char* what;
        DesktopNotificationTools tools;
        int exitStatus;
        size_t runs;
    };
    // A failing systemd-run is started once and its exit status 1 sends the message back to the
    // game. In the other three cases something is lacking beforehand, so no command is tried. All
    // four end with one waiting message.
    const Case cases[] = {
        {"systemd-run failed", desktopTools, 1, 1},
        {"no session bus", {"/usr/bin/systemd-run", "/usr/bin/notify-send", false}, 0, 0},
        {"no notify-send", {"/usr/bin/systemd-run", "", true}, 0, 0},
        {"no systemd-run", {"", "/usr/bin/notify-send", true}, 0, 0},
    };
    for (const Case& c : cases) {
        runs.clear();
        // A new store for each case; otherwise the message kept by the case before would be
        // waiting too and the count would be 2.
        store = PreferenceStore::OpenInMemory();
        StartGame(c.tools, c.exitStatus);
        push->CreateNotification("Completed research Fire", 60);
        EXPECT_EQ(runs.size(), c.runs) << c.what;
        EXPECT_EQ(service->waiting().size(), 1u) << c.what;
    }
}

TEST_F(PushMessagesTest, ADamagedWaitingEntryIsDroppedAndTheRestStays) {
    const std::string good = R"({"channel":"Sunridge","title":"Dustmere","body":"kept","at":1800000100})";
    // Wrong types in each field, times out of range, and an entry that is no object. Of the times,
    // 10^18 seconds fits a signed 64-bit number but not once turned into nanoseconds, and
    // 18446744073709551615 is 2^64 - 1, too large for a signed one from the start.
    const std::string damaged[] = {
        R"({"channel":"Sunridge","title":7,"body":"b","at":1800000100})",
        R"({"channel":null,"title":"Dustmere","body":"b","at":1800000100})",
        R"({"channel":"Sunridge","title":"Dustmere","body":["b"],"at":1800000100})",
        R"({"channel":"Sunridge","title":"Dustmere","body":"b","at":"soon"})",
        R"({"channel":"Sunridge","title":"Dustmere","body":"b","at":1000000000000000000})",
        R"({"channel":"Sunridge","title":"Dustmere","body":"b","at":-1000000000000000000})",
        R"({"channel":"Sunridge","title":"Dustmere","body":"b","at":18446744073709551615})",
        R"("not an entry")",
    };
    for (const std::string& entry : damaged) {
        // The damaged entry comes first, so reading has to carry on past it to reach the good one.
        store->SetString(DesktopLocalNotifications::pendingKey, "[" + entry + "," + good + "]");
        StartGame();
        ASSERT_EQ(service->waiting().size(), 1u) << entry;
        EXPECT_EQ(service->waiting()[0].body, "kept") << entry;
        Frame();
        EXPECT_TRUE(Global::notifications.empty()) << entry << ": nothing is due yet";
    }
}

TEST_F(PushMessagesTest, ABurstOfDueMessagesIsOneLineAndEveryNotification) {
    // Builds a JSON array by hand, with a comma before each entry except the first. The bodies are
    // numbered 0 to 1999, so the last one shows that order was kept.
    std::string list = "[";
    for (int i = 0; i < 2000; ++i)
        list += std::string(i ? "," : "") + R"({"channel":"Sunridge","title":"Dustmere","body":"Completed research )" +
                std::to_string(i) + R"(","at":1799990000})";
    store->SetString(DesktopLocalNotifications::pendingKey, list + "]");
    StartGame();  // back after a long time away: every one of them is due
    EXPECT_EQ(Global::notifications.size(), 2000u);
    EXPECT_EQ(Global::notifications.back().text.Compose(), "Completed research 1999");
    // The screen gets one line with the count, while the list above holds each message by itself.
    EXPECT_EQ(scene->Message(), "2,000 messages arrived; they are in your notifications.");
    EXPECT_TRUE(service->waiting().empty());
}

TEST(RunWithoutShell, GivesTheExitStatusAndPassesArgumentsAsTheyAre) {
    EXPECT_EQ(RunWithoutShell({"/bin/sh", "-c", "exit 3"}), 3);
    // A text that a shell would expand reaches the program unchanged.
    EXPECT_EQ(RunWithoutShell({"/usr/bin/test", "$(exit 1)", "=", "$(exit 1)"}), 0);
    // No program could be started, which gives -1. An exit status is never negative, so this
    // cannot be mistaken for a program that ran and failed.
    EXPECT_EQ(RunWithoutShell({"/no/such/program"}), -1);
    EXPECT_EQ(RunWithoutShell({}), -1);
}

}  // namespace
