/*
 * Keeps dated copies of the open store in the backups folder, thins them out, lists them and puts
 * one back. A copy's file name is its only record of when it was made: Stamp writes the time,
 * BackupTime reads it back, and rotation, listing and the pause gap rely on it. MakeBackup and
 * RestoreBackup both copy through CopyStore first and call Rotate only once their work has
 * succeeded, so a failure costs no older copy.
 */
#include "state/SaveBackups.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <regex>

#include "platform/base/Log.h"
#include "platform/store/PreferenceStore.h"
#include "state/SaveStore.h"
#include "state/StoreOpening.h"
#include "state/Texts.h"

namespace fs = std::filesystem;
using WallClock = std::chrono::system_clock;

namespace {

constexpr size_t kNewestKept = 5;
constexpr int kDailyDays = 7;
constexpr auto kPauseBackupGap = std::chrono::minutes(10);

// The buffer holds 31 characters and the terminator. Both formats in use need 16; a longer one
// must still fit, because strftime leaves the text unspecified when it does not.
std::string FormatTime(WallClock::time_point when, const char* format, bool local) {
    const std::time_t seconds = WallClock::to_time_t(when);
    std::tm parts{};
    if (local)
        localtime_r(&seconds, &parts);
    else
        gmtime_r(&seconds, &parts);
    char text[32];
    std::strftime(text, sizeof text, format, &parts);
    return text;
}

// File names carry UTC, so they sort and survive a change of time zone.
std::string Stamp(WallClock::time_point when) {
    return FormatTime(when, "%Y%m%dT%H%M%SZ", false);
}

int64_t DayOf(WallClock::time_point when) {
    const int64_t seconds = std::chrono::duration_cast<std::chrono::seconds>(when.time_since_epoch()).count();
    // Rounds down, where plain division rounds towards zero: second -1 gives -86400 / 86400 = -1,
    // the day before the epoch, not day 0. Days are UTC days.
    return seconds >= 0 ? seconds / 86400 : (seconds - 86399) / 86400;
}

// The backups on disk with their times, in no order.
std::vector<std::pair<std::string, WallClock::time_point>> BackupFiles(const std::string& dataFolder) {
    std::vector<std::pair<std::string, WallClock::time_point>> files;
    std::error_code error;
    // With the error code a folder that does not exist yet gives an empty list instead of an
    // exception.
    for (const fs::directory_entry& entry : fs::directory_iterator(Global::BackupsFolder(dataFolder), error)) {
        // Files with other names are skipped here, which also keeps Rotate from deleting them.
        if (auto made = Global::BackupTime(entry.path().filename().string()))
            files.emplace_back(entry.path().string(), *made);
    }
    return files;
}

// A copy of the open store; a store with no saved town has nothing worth keeping.
Global::BackupResult CopyStore(const std::string& dataFolder, WallClock::time_point now) {
    PreferenceStore& prefs = Global::Preferences();
    // Reported as done with an empty message, so a restore into a store without a town can go on.
    if (!prefs.HasKey("Save")) return {true, ""};
    std::error_code error;
    const fs::path folder = Global::BackupsFolder(dataFolder);
    fs::create_directories(folder, error);
    if (error) return {false, Texts::Format("backups.folderFailed", {{"folder", folder.string()}, {"error", error.message()}})};
    fs::path file = folder / ("prefs-" + Stamp(now) + ".sqlite3");
    // A second copy within the same second becomes "-2", the next "-3", so no earlier copy is
    // overwritten.
    for (int n = 2; fs::exists(file); ++n) file = folder / ("prefs-" + Stamp(now) + "-" + std::to_string(n) + ".sqlite3");
    std::string problem;
    if (!prefs.CopyTo(file.string(), problem))
        return {false, Texts::Format("backups.notMade", {{"problem", problem}})};
    return {true, Texts::Format("backups.made", {{"file", file.string()}})};
}

// BackupsToKeep answers in times, not files, so each file has to find its own time among the kept
// ones; files left without one are deleted.
void Rotate(const std::string& dataFolder, WallClock::time_point now) {
    auto files = BackupFiles(dataFolder);
    std::vector<WallClock::time_point> times;
    for (const auto& [file, made] : files) times.push_back(made);
    const std::vector<WallClock::time_point> kept = Global::BackupsToKeep(times, now);
    std::vector<WallClock::time_point> unclaimed = kept;  // two files of one second: each claims one
    for (const auto& [file, made] : files) {
        auto claimed = std::find(unclaimed.begin(), unclaimed.end(), made);
        if (claimed != unclaimed.end()) {
            unclaimed.erase(claimed);
            continue;
        }
        std::error_code error;
        fs::remove(file, error);
        if (error) Log::Warning("Could not remove the old backup " + file + ": " + error.message());
    }
}

}  // namespace

namespace Global {

std::string BackupsFolder(const std::string& dataFolder) {
    return (fs::path(dataFolder) / "backups").string();
}

std::optional<WallClock::time_point> BackupTime(const std::string& fileName) {
    // The whole name must match, and the fixed digit counts mean std::stoi below gets short,
    // purely numeric text.
    static const std::regex pattern(R"(prefs-(\d{4})(\d{2})(\d{2})T(\d{2})(\d{2})(\d{2})Z(-\d+)?\.sqlite3)");
    std::smatch match;
    if (!std::regex_match(fileName, match, pattern)) return std::nullopt;
    std::tm utc{};
    // std::tm counts years from 1900 and months from 0, so 2026 is stored as 126 and December as
    // 11.
    utc.tm_year = std::stoi(match[1]) - 1900;
    utc.tm_mon = std::stoi(match[2]) - 1;
    utc.tm_mday = std::stoi(match[3]);
    utc.tm_hour = std::stoi(match[4]);
    utc.tm_min = std::stoi(match[5]);
    utc.tm_sec = std::stoi(match[6]);
    // timegm reads the fields as UTC, the reverse of gmtime_r in Stamp; mktime would shift every
    // backup by the local offset.
    return WallClock::from_time_t(timegm(&utc));
}

// Keeps at most twelve times. With today as day 100 and copies from days 100 (six of them), 99 and
// 98, the first five stay by count, the sixth goes because its day is served, and the last two
// stay as daily ones. Equal times stay separate entries, which Rotate counts on.
std::vector<WallClock::time_point> BackupsToKeep(std::vector<WallClock::time_point> made, WallClock::time_point now) {
    std::sort(made.begin(), made.end(), std::greater<>());
    std::vector<WallClock::time_point> kept;
    const int64_t today = DayOf(now);
    // One past today, so that today's newest copy passes the test against the last day kept.
    int64_t lastDayKept = today + 1;
    for (size_t i = 0; i < made.size(); ++i) {
        const int64_t day = DayOf(made[i]);
        // Newest first, so the first one met of a day is that day's newest.
        const bool dailyOne = day <= today && day > today - kDailyDays && day < lastDayKept;
        // Moves on even when the copy is also among the newest five, so an older copy of that day
        // is not kept as its daily one.
        if (dailyOne) lastDayKept = day;
        if (i < kNewestKept || dailyOne) kept.push_back(made[i]);
    }
    return kept;
}

BackupResult MakeBackup(const std::string& dataFolder, WallClock::time_point now) {
    BackupResult result = CopyStore(dataFolder, now);
    if (result.done) Rotate(dataFolder, now);
    else Log::Error(result.message);
    return result;
}

std::vector<SaveBackup> ListBackups(const std::string& dataFolder) {
    auto files = BackupFiles(dataFolder);
    // Two made in one second: the one with the higher "-N" came later.
    auto order = [](const std::string& file) {
        const std::string name = fs::path(file).stem().string();
        const size_t dash = name.rfind('-');
        // In "prefs-20261223T130000Z" the last dash is at 5, so there is no number and the order
        // is 1; with "-2" added the last dash is at 22 and the order is 2.
        return dash > 5 ? std::stoi(name.substr(dash + 1)) : 1;
    };
    std::sort(files.begin(), files.end(), [&](const auto& a, const auto& b) {
        return a.second != b.second ? a.second > b.second : order(a.first) > order(b.first);
    });
    std::vector<SaveBackup> backups;
    for (const auto& [file, made] : files) {
        std::string problem;
        std::optional<std::vector<PreferenceStore::Row>> rows = PreferenceStore::ReadRowsOf(file, problem);
        if (!rows) {
            Log::Warning("The backup " + file + " is left out: " + problem);
            continue;
        }
        SaveBackup backup{file, made, "", 0};
        for (const PreferenceStore::Row& row : *rows) {
            if (row.key == "LastSession" && row.type == PreferenceStore::ValueType::String) backup.savedAt = row.text;
            // Clamped while still 64 bits wide, so the narrowing to int cannot change the value.
            if (row.key == kBuildingsBuiltKey && row.type == PreferenceStore::ValueType::Int)
                backup.buildingsBuilt = static_cast<int>(std::clamp<int64_t>(row.number, 0, 1 << 20));
        }
        backups.push_back(std::move(backup));
    }
    return backups;
}

BackupResult RestoreBackup(const std::string& dataFolder, const std::string& file, WallClock::time_point now) {
    std::string problem;
    // Tried before anything is written, so an unreadable file leaves both the store and the
    // backups folder as they were.
    if (!PreferenceStore::ReadRowsOf(file, problem))
        return {false, Texts::Format("backups.unreadable", {{"problem", problem}})};
    // Rotation waits until the chosen copy is in: it might be the one rotation would drop.
    BackupResult before = CopyStore(dataFolder, now);
    if (!before.done) return {false, Texts::Format("backups.saveLeftAsItIs", {{"reason", before.message}})};
    if (!Preferences().ReplaceFrom(file, problem))
        return {false, Texts::Format("backups.notRestored", {{"problem", problem}})};
    Rotate(dataFolder, now);
    // A file whose name carries no backup time can still be restored; the message then shows the
    // present time.
    return {true, Texts::Format("backups.restored",
                          {{"when", BackupTimeText(BackupTime(fs::path(file).filename().string()).value_or(now))}})};
}

std::string BackupTimeText(WallClock::time_point made) {
    return FormatTime(made, "%Y-%m-%d %H:%M", true);
}

void BackupAtPause(WallClock::time_point now) {
    const std::string& folder = DataFolder();
    if (folder.empty()) return;
    // One copy less than ten minutes old is enough to skip: at 13:00 a copy from 12:55 does, one
    // from 12:50 does not. Copies dated after now are ignored, or a clock set back would hold
    // backups off until it caught up.
    for (const auto& [file, made] : BackupFiles(folder))
        if (made <= now && now - made < kPauseBackupGap) return;
    MakeBackup(folder, now);
}

// No gap applies here, so quitting makes a copy even right after one made at a pause.
void BackupAtQuit(WallClock::time_point now) {
    if (!DataFolder().empty()) MakeBackup(DataFolder(), now);
}

}  // namespace Global
