#pragma once
// Rotating copies of the store in <data folder>/backups, made with SQLite's online backup after
// a good save: the newest five, and the newest of each of the last seven days.
#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace Global {

struct SaveBackup {
    std::string file;  // full path
    std::chrono::system_clock::time_point made;
    std::string savedAt;     // the save's own "LastSession" text
    int buildingsBuilt = 0;  // the level summary shown beside it
};

struct BackupResult {
    bool done = false;
    std::string message;  // for the player: where it went, or why nothing changed
};

std::string BackupsFolder(const std::string& dataFolder);
// Copies the open store into the backups folder and drops the copies rotation no longer keeps.
// Nothing is copied from a store that fails its check.
BackupResult MakeBackup(const std::string& dataFolder, std::chrono::system_clock::time_point now);
// Newest first; files that are not sound stores are left out.
std::vector<SaveBackup> ListBackups(const std::string& dataFolder);
// Backs the current store up (so this can be undone), then copies `file` over it. The caller
// loads the game again afterwards.
BackupResult RestoreBackup(const std::string& dataFolder, const std::string& file,
                           std::chrono::system_clock::time_point now);
// Of these times, the ones rotation keeps at `now`.
std::vector<std::chrono::system_clock::time_point> BackupsToKeep(
    std::vector<std::chrono::system_clock::time_point> made, std::chrono::system_clock::time_point now);
// When a backup was made as the player reads it: local time, "2026-12-23 13:00".
std::string BackupTimeText(std::chrono::system_clock::time_point made);
// The time a backup file name carries, when it is one of ours.
std::optional<std::chrono::system_clock::time_point> BackupTime(const std::string& fileName);

// At a pause, after a good save: a backup when the newest is ten minutes old or more.
void BackupAtPause(std::chrono::system_clock::time_point now);
// At quit, after a good save.
void BackupAtQuit(std::chrono::system_clock::time_point now);

}  // namespace Global
