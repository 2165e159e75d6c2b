/*
 * Keeps the one preference store in use, the lock on its folder and the folder's path as shared
 * state. OpenStore closes the previous store, takes the lock, opens the database and fills all
 * three only when both steps succeeded. After a failure or CloseStore, Preferences falls back to a
 * new in-memory store.
 */
#include "state/StoreOpening.h"

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/base/Clock.h"
#include "platform/store/FolderLock.h"
#include "platform/store/PreferenceStore.h"
#include "state/SaveBackups.h"
#include "state/Texts.h"

namespace {

std::unique_ptr<PreferenceStore> current;
std::unique_ptr<FolderLock> folderLock;  // released only after the store is closed
std::string currentFolder;

// A store that cannot be opened stays where it is; the player is told which copy to fall back on.
std::string WithNewestBackup(const std::string& message, const std::string& dataFolder) {
    const std::vector<Global::SaveBackup> backups = Global::ListBackups(dataFolder);
    if (backups.empty()) return message;
    return message + " " + Texts::Format("backups.newest", {{"file", backups.front().file}});
}

}  // namespace

namespace Global {

StoreOpening OpenStore(const std::string& dataFolder) {
    CloseStore();
    FolderLock::Result lock = FolderLock::Take(dataFolder);
    if (!lock.lock) {
        if (lock.heldElsewhere)
            return {false, "Another copy of Dustmere is already running on the saved game in " + dataFolder +
                               "; close it first.", ""};
        if (lock.cannotWrite) return {false, Texts::Format("saves.cannotWrite", {{"place", dataFolder}}), ""};
        return {false, "Dustmere cannot lock its save folder " + dataFolder + ": " + lock.error + ".", ""};
    }
    std::string path = (std::filesystem::path(dataFolder) / "prefs.sqlite3").string();
    PreferenceStore::OpenResult result = PreferenceStore::Open(path, Clock::UtcNow());
    // Tested before the store pointer, so a read-only result is refused even if it carries a
    // store. The lock still belongs to the local result here, so returning early releases it.
    if (result.readOnly) return {false, Texts::Format("saves.cannotWrite", {{"place", path}}), ""};
    if (!result.store) return {false, WithNewestBackup(result.message, dataFolder), ""};
    current = std::move(result.store);
    folderLock = std::move(lock.lock);
    currentFolder = dataFolder;
    return {true, result.message, result.movedAside};
}

void CloseStore() {
    // The store closes before the lock goes, so another copy cannot take the folder while the
    // database is open here.
    current.reset();
    folderLock.reset();
    currentFolder.clear();
}

const std::string& DataFolder() {
    return currentFolder;
}

PreferenceStore& Preferences() {
    // Created on first use and then kept. OpenStore discards it without copying its values, and
    // references returned earlier become invalid.
    if (!current) current = PreferenceStore::OpenInMemory();
    return *current;
}

}  // namespace Global
