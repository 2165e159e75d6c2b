#include "state/StoreOpening.h"

#include <filesystem>
#include <memory>

#include "platform/base/Clock.h"
#include "platform/store/FolderLock.h"
#include "platform/store/PreferenceStore.h"

namespace {

std::unique_ptr<PreferenceStore> current;
std::unique_ptr<FolderLock> folderLock;  // released only after the store is closed

}  // namespace

namespace Global {

StoreOpening OpenStore(const std::string& dataFolder) {
    CloseStore();
    FolderLock::Result lock = FolderLock::Take(dataFolder);
    if (!lock.lock) {
        if (lock.heldElsewhere)
            return {false, "Another copy of Dustmere is already running on the saved game in " + dataFolder +
                               "; close it first.", ""};
        return {false, "Dustmere cannot lock its save folder " + dataFolder + ": " + lock.error + ".", ""};
    }
    std::string path = (std::filesystem::path(dataFolder) / "prefs.sqlite3").string();
    PreferenceStore::OpenResult result = PreferenceStore::Open(path, Clock::UtcNow());
    if (!result.store) return {false, result.message, ""};
    current = std::move(result.store);
    folderLock = std::move(lock.lock);
    return {true, result.message, result.movedAside};
}

void CloseStore() {
    current.reset();
    folderLock.reset();
}

PreferenceStore& Preferences() {
    if (!current) current = PreferenceStore::OpenInMemory();
    return *current;
}

}  // namespace Global
