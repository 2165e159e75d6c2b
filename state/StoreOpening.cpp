#include "state/StoreOpening.h"

#include <filesystem>
#include <memory>

#include "platform/base/Clock.h"
#include "platform/store/PreferenceStore.h"

namespace {

std::unique_ptr<PreferenceStore> current;
std::string currentFolder;

}  // namespace

namespace Global {

StoreOpening OpenStore(const std::string& dataFolder) {
    std::string path = (std::filesystem::path(dataFolder) / "prefs.sqlite3").string();
    PreferenceStore::OpenResult result = PreferenceStore::Open(path, Clock::UtcNow());
    if (!result.store) return {false, result.message};
    current = std::move(result.store);
    currentFolder = dataFolder;
    return {true, result.message};
}

void CloseStore() {
    current.reset();
    currentFolder.clear();
}

const std::string& DataFolder() {
    return currentFolder;
}

PreferenceStore& Preferences() {
    if (!current) current = PreferenceStore::OpenInMemory();
    return *current;
}

}  // namespace Global
