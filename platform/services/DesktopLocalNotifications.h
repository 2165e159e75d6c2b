#pragma once
// The desktop stand-in for local notifications. Where the desktop can deliver on its own (a
// user systemd and notify-send, with a session bus that answers), a notification is handed to a
// transient systemd timer, so it arrives at its time even when the game is closed. Otherwise it
// waits in the preference store and is shown in-game on the first frame at or after its time,
// also after a restart.
#include <functional>
#include <string>
#include <vector>

#include "platform/services/LocalNotificationService.h"

class PreferenceStore;

// The desktop programs that deliver a notification later, as absolute paths ("" when missing).
struct DesktopNotificationTools {
    std::string systemdRun;
    std::string notifySend;
    bool sessionBusAnswers = false;

    bool usable() const { return !systemdRun.empty() && !notifySend.empty() && sessionBusAnswers; }
    // Looks the programs up on PATH and knocks on the user's session bus.
    static DesktopNotificationTools Find();
};

// Runs a program with an argument vector (never through a shell) and waits for it; its exit
// status, or -1 when it could not be started.
using CommandRunner = std::function<int(const std::vector<std::string>& argv)>;
int RunWithoutShell(const std::vector<std::string>& argv);

class DesktopLocalNotifications : public LocalNotificationService {
public:
    static constexpr const char* pendingKey = "PushMessages_Pending";

    // In-game delivery only, kept in memory.
    DesktopLocalNotifications() = default;
    // store gives the preference store the waiting notifications are kept in (nullptr: memory).
    DesktopLocalNotifications(DesktopNotificationTools tools, CommandRunner runner,
                              std::function<PreferenceStore*()> store);

    // systemd-run --user --on-active=SECONDS notify-send -- TITLE BODY
    static std::vector<std::string> DesktopCommand(const DesktopNotificationTools& tools,
                                                   const LocalNotification& notification, long long seconds);

    void Initialize(const std::vector<NotificationChannel>& channels) override;
    std::optional<LocalNotification> CreateNotification() override;
    void Schedule(const LocalNotification& notification) override;
    void SetInGameDelivery(InGameDelivery delivery) override { this->delivery = std::move(delivery); }
    void Update() override;

    const std::vector<NotificationChannel>& channels() const { return channels_; }
    // Waiting for in-game delivery, oldest scheduled first.
    const std::vector<LocalNotification>& waiting() const { return waiting_; }

private:
    bool HandToDesktop(const LocalNotification& notification);
    void Load();
    void Save();

    DesktopNotificationTools tools;
    CommandRunner runner;
    std::function<PreferenceStore*()> store;
    InGameDelivery delivery;
    std::vector<NotificationChannel> channels_;
    std::vector<LocalNotification> waiting_;
    bool initialized = false;
};
