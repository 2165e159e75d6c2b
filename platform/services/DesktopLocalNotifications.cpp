#include "platform/services/DesktopLocalNotifications.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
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
#include "platform/store/PreferenceStore.h"

extern char** environ;

namespace {

std::string FindOnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    if (!path) return {};
    std::string_view rest = path;
    while (!rest.empty()) {
        const size_t colon = rest.find(':');
        const std::string_view folder = rest.substr(0, colon);
        rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
        if (folder.empty()) continue;  // the current folder is never searched
        const std::string candidate = std::string(folder) + "/" + program;
        struct stat info {};
        if (stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
            access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return {};
}

// The socket named by DBUS_SESSION_BUS_ADDRESS (unix:path= or unix:abstract=), or the usual
// $XDG_RUNTIME_DIR/bus; true when something accepts a connection there.
bool SessionBusAnswers() {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::string socketPath;
    bool abstract = false;
    if (const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS")) {
        const std::string_view text = bus;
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
    if (socketPath.empty() || socketPath.size() + offset >= sizeof(address.sun_path)) return false;
    std::memcpy(address.sun_path + offset, socketPath.data(), socketPath.size());
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const socklen_t length =
        static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + socketPath.size());
    const bool answers = connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0;
    close(fd);
    return answers;
}

long long SecondsSinceEpoch(Clock::TimePoint time) {
    return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
}

}  // namespace

DesktopNotificationTools DesktopNotificationTools::Find() {
    DesktopNotificationTools tools;
    tools.systemdRun = FindOnPath("systemd-run");
    tools.notifySend = FindOnPath("notify-send");
    tools.sessionBusAnswers = !tools.systemdRun.empty() && !tools.notifySend.empty() && SessionBusAnswers();
    return tools;
}

int RunWithoutShell(const std::vector<std::string>& argv) {
    if (argv.empty()) return -1;
    std::vector<char*> arguments;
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
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

DesktopLocalNotifications::DesktopLocalNotifications(DesktopNotificationTools tools, CommandRunner runner,
                                                     std::function<PreferenceStore*()> store)
    : tools(std::move(tools)), runner(std::move(runner)), store(std::move(store)) {}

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
    if (!initialized || channels_.empty()) return std::nullopt;
    LocalNotification notification;
    notification.channel = channels_.front().id;
    return notification;
}

void DesktopLocalNotifications::Schedule(const LocalNotification& notification) {
    if (HandToDesktop(notification)) return;
    waiting_.push_back(notification);
    Save();
}

bool DesktopLocalNotifications::HandToDesktop(const LocalNotification& notification) {
    if (!tools.usable() || !runner) return false;
    const double secondsAhead =
        std::chrono::duration<double>(notification.fireTimeUtc - Clock::UtcNow()).count();
    if (secondsAhead <= 0) return false;  // due already: the game shows it at once
    const auto seconds = static_cast<long long>(std::ceil(secondsAhead));
    const int status = runner(DesktopCommand(tools, notification, seconds));
    if (status == 0) return true;
    Log::Warning("push message kept for the game: systemd-run ended with " + std::to_string(status));
    return false;
}

void DesktopLocalNotifications::Update() {
    if (!delivery || waiting_.empty()) return;
    const Clock::TimePoint now = Clock::UtcNow();
    std::vector<LocalNotification> due;
    std::vector<LocalNotification> later;
    for (LocalNotification& notification : waiting_)
        (notification.fireTimeUtc <= now ? due : later).push_back(std::move(notification));
    waiting_ = std::move(later);
    if (due.empty()) return;
    Save();
    for (const LocalNotification& notification : due) delivery(notification);
}

void DesktopLocalNotifications::Load() {
    PreferenceStore* preferences = store ? store() : nullptr;
    if (!preferences) return;
    const auto saved = nlohmann::json::parse(preferences->GetString(pendingKey, "[]"), nullptr, false);
    if (!saved.is_array()) return;  // a damaged list loses the waiting messages, nothing else
    waiting_.clear();
    for (const auto& entry : saved) {
        if (!entry.is_object() || !entry.value("at", nlohmann::json()).is_number_integer()) continue;
        LocalNotification notification;
        notification.channel = entry.value("channel", "");
        notification.title = entry.value("title", "");
        notification.body = entry.value("body", "");
        notification.fireTimeUtc = Clock::TimePoint(std::chrono::seconds(entry["at"].get<long long>()));
        waiting_.push_back(std::move(notification));
    }
}

void DesktopLocalNotifications::Save() {
    PreferenceStore* preferences = store ? store() : nullptr;
    if (!preferences) return;
    nlohmann::json list = nlohmann::json::array();
    for (const LocalNotification& notification : waiting_)
        list.push_back({{"channel", notification.channel},
                        {"title", notification.title},
                        {"body", notification.body},
                        {"at", SecondsSinceEpoch(notification.fireTimeUtc)}});
    preferences->SetString(pendingKey, list.dump());
}
