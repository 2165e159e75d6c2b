/*
 * Delivers notifications at their time, either through a systemd timer started by the runner or
 * from a waiting list that Update checks. Schedule tries the desktop first and falls back to the
 * list, which Save writes to the preference store as JSON and Load reads back during Initialize.
 * Update takes out what is due and passes it to the delivery callback. Initialize belongs before
 * the first Schedule, because Load replaces the list in memory and Save overwrites the stored one.
 */
#include "platform/services/DesktopLocalNotifications.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <nlohmann/json.hpp>
#include <string_view>

#include "platform/base/Log.h"
#include "platform/services/ProgramPath.h"
#include "platform/store/PreferenceStore.h"

// POSIX leaves this declaration to the program. Passing it on gives the child the session
// variables systemd-run needs to reach the user's service manager.
extern char** environ;

namespace {

// The socket named by DBUS_SESSION_BUS_ADDRESS (unix:path= or unix:abstract=), or the usual
// $XDG_RUNTIME_DIR/bus; true when something accepts a connection there.
bool SessionBusAnswers() {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::string socketPath;
    bool abstract = false;
    if (const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS")) {
        const std::string_view text = bus;
        // "unix:path=/run/user/1000/bus,guid=ab" yields "/run/user/1000/bus"; what follows the
        // comma is dropped. An address of another form leaves the path empty and the answer is
        // false, without trying XDG_RUNTIME_DIR.
        for (const std::string_view key : {"unix:path=", "unix:abstract="}) {
            if (text.substr(0, key.size()) != key) continue;
            const std::string_view value = text.substr(key.size());
            socketPath = std::string(value.substr(0, value.find(',')));
            abstract = key == "unix:abstract=";
        }
    } else if (const char* runtime = std::getenv("XDG_RUNTIME_DIR")) {
        socketPath = std::string(runtime) + "/bus";
    }
    const size_t offset = abstract ? 1 : 0;  // an abstract name starts with a zero byte
    // The comparison leaves room for a closing zero byte. With the 108 bytes Linux gives sun_path,
    // a path may have 107 characters and an abstract name 106.
    if (socketPath.empty() || socketPath.size() + offset >= sizeof(address.sun_path)) return false;
    std::memcpy(address.sun_path + offset, socketPath.data(), socketPath.size());
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    // The length must be exact: in an abstract name each byte counts, so passing the size of the
    // whole structure would name a different socket.
    const socklen_t length =
        static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + socketPath.size());
    // Connecting is the whole test; no message is sent and the socket is closed straight away.
    const bool answers = connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0;
    close(fd);
    return answers;
}

// Fractions are cut off, so a time saved as 12.7 seconds comes back as 12, and a reloaded message
// may show up to a second early.
long long SecondsSinceEpoch(Clock::TimePoint time) {
    return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
}

// One saved entry of the waiting list; nothing when a field is missing, of another type, or the
// time lies beyond what the clock can hold.
std::optional<LocalNotification> ReadWaiting(const nlohmann::json& entry) {
    if (!entry.is_object()) return std::nullopt;
    // Gives nullptr both for a missing field and for one that is not a string, so one check below
    // covers both. The pointers lead into entry and are valid only as long as it is.
    const auto text = [&](const char* key) -> const nlohmann::json* {
        auto found = entry.find(key);
        return found != entry.end() && found->is_string() ? &*found : nullptr;
    };
    const nlohmann::json *channel = text("channel"), *title = text("title"), *body = text("body");
    auto at = entry.find("at");
    if (!channel || !title || !body || at == entry.end() || !at->is_number_integer()) return std::nullopt;
    using Seconds = std::chrono::seconds;
    // Both limits are rounded inward so that converting back to the clock's finer ticks cannot
    // overflow. With nanosecond ticks the maximum of about 9223372036.85 seconds becomes
    // 9223372036.
    const long long latest = std::chrono::floor<Seconds>(Clock::TimePoint::max().time_since_epoch()).count();
    const long long earliest = std::chrono::ceil<Seconds>(Clock::TimePoint::min().time_since_epoch()).count();
    // Large unsigned values are turned away before the signed read below, which could turn them
    // negative and let them pass the range check.
    if (at->is_number_unsigned() && at->get<unsigned long long>() > static_cast<unsigned long long>(latest))
        return std::nullopt;
    const long long seconds = at->get<long long>();
    if (seconds < earliest || seconds > latest) return std::nullopt;
    LocalNotification notification;
    notification.channel = channel->get<std::string>();
    notification.title = title->get<std::string>();
    notification.body = body->get<std::string>();
    notification.fireTimeUtc = Clock::TimePoint(std::chrono::duration_cast<Clock::TimePoint::duration>(Seconds(seconds)));
    return notification;
}

}  // namespace

DesktopNotificationTools DesktopNotificationTools::Find() {
    DesktopNotificationTools tools;
    tools.systemdRun = FindOnPath("systemd-run");
    tools.notifySend = FindOnPath("notify-send");
    // The bus is tried only when both programs were found, since without them its answer would not
    // matter.
    tools.sessionBusAnswers = !tools.systemdRun.empty() && !tools.notifySend.empty() && SessionBusAnswers();
    return tools;
}

// Blocks the caller until the program ends. posix_spawn does not search PATH, so argv[0] has to be
// a path to the program.
int RunWithoutShell(const std::vector<std::string>& argv) {
    if (argv.empty()) return -1;
    std::vector<char*> arguments;
    // The pointers lead into argv's own strings, which therefore must stay unchanged until the
    // spawn; the null entry added afterwards marks the end of the list.
    for (const std::string& argument : argv) arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);
    // systemd-run names the unit it made on stdout; the player has no use for it.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int started = posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0) return -1;
    int status = 0;
    // Waiting also reaps the child, so no zombie is left. A signal may interrupt the wait, in
    // which case it starts again.
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return -1;
    // A program ended by a signal has no exit status and counts as -1, which the caller treats
    // like a failed start.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

DesktopLocalNotifications::DesktopLocalNotifications(DesktopNotificationTools tools, CommandRunner runner,
                                                     std::function<PreferenceStore*()> store)
    : tools(std::move(tools)), runner(std::move(runner)), store(std::move(store)) {}

// The delay is relative: 90 seconds becomes "--on-active=90", and systemd reads a bare number as
// seconds.
std::vector<std::string> DesktopLocalNotifications::DesktopCommand(const DesktopNotificationTools& tools,
                                                                   const LocalNotification& notification,
                                                                   long long seconds) {
    // "--" keeps a title or body that starts with a dash from being read as an option.
    return {tools.systemdRun, "--user", "--on-active=" + std::to_string(seconds),
            tools.notifySend, "--",     notification.title,
            notification.body};
}

void DesktopLocalNotifications::Initialize(const std::vector<NotificationChannel>& channels) {
    channels_ = channels;
    initialized = true;
    Load();
}

std::optional<LocalNotification> DesktopLocalNotifications::CreateNotification() {
    // Needs an earlier Initialize with at least one channel; the first channel is the default for
    // new notifications.
    if (!initialized || channels_.empty()) return std::nullopt;
    LocalNotification notification;
    notification.channel = channels_.front().id;
    return notification;
}

void DesktopLocalNotifications::Schedule(const LocalNotification& notification) {
    // A notification the desktop accepted is not put on the waiting list, or it would be shown
    // twice.
    if (HandToDesktop(notification)) return;
    waiting_.push_back(notification);
    Save();
}

bool DesktopLocalNotifications::HandToDesktop(const LocalNotification& notification) {
    // A default-constructed service has neither tools nor runner, so it ends here and everything
    // is delivered in-game.
    if (!tools.usable() || !runner) return false;
    const double secondsAhead =
        std::chrono::duration<double>(notification.fireTimeUtc - Clock::UtcNow()).count();
    if (secondsAhead <= 0) return false;  // due already: the game shows it at once
    // Rounded up so the message does not come early and the delay is at least one second: 0.2
    // becomes 1.
    const auto seconds = static_cast<long long>(std::ceil(secondsAhead));
    const int status = runner(DesktopCommand(tools, notification, seconds));
    if (status == 0) return true;
    Log::Warning("push message kept for the game: systemd-run ended with " + std::to_string(status));
    return false;
}

void DesktopLocalNotifications::Update() {
    // Without a delivery callback, due messages stay on the list instead of being lost.
    if (!delivery || waiting_.empty()) return;
    const Clock::TimePoint now = Clock::UtcNow();
    std::vector<LocalNotification> due;
    std::vector<LocalNotification> later;
    // Splitting in one pass keeps the scheduling order in both lists. The entries are moved from,
    // so waiting_ must be replaced before anything reads it again.
    for (LocalNotification& notification : waiting_)
        (notification.fireTimeUtc <= now ? due : later).push_back(std::move(notification));
    waiting_ = std::move(later);
    if (due.empty()) return;
    // Saved before delivery, so a message is not repeated after a restart if the game ends during
    // the callback. The list is complete again by now, so the callback may schedule new messages.
    Save();
    delivery(due);
}

void DesktopLocalNotifications::Load() {
    PreferenceStore* preferences = store ? store() : nullptr;
    if (!preferences) return;
    // With exceptions off, text that does not parse gives a discarded value, which is not an array
    // and ends the load below. A key not yet stored reads as an empty list.
    const auto saved = nlohmann::json::parse(preferences->GetString(pendingKey, "[]"), nullptr, false);
    if (!saved.is_array()) return;  // a damaged list loses the waiting messages, nothing else
    waiting_.clear();
    for (const auto& entry : saved) {
        std::optional<LocalNotification> notification = ReadWaiting(entry);
        if (notification)
            waiting_.push_back(std::move(*notification));
        else
            // Named by its kind, not written out: a deeply nested one would overflow the stack.
            Log::Warning(std::string("a damaged waiting push message (") + entry.type_name() + ") was dropped");
    }
}

void DesktopLocalNotifications::Save() {
    PreferenceStore* preferences = store ? store() : nullptr;
    if (!preferences) return;
    // The whole list is written anew each time, which is how delivered messages leave the store.
    // The field names must match those ReadWaiting looks for.
    nlohmann::json list = nlohmann::json::array();
    for (const LocalNotification& notification : waiting_)
        list.push_back({{"channel", notification.channel},
                        {"title", notification.title},
                        {"body", notification.body},
                        {"at", SecondsSinceEpoch(notification.fireTimeUtc)}});
    preferences->SetString(pendingKey, list.dump());
}
