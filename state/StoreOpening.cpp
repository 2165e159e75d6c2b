#include "state/StoreOpening.h"

#include <filesystem>
#include <memory>

#include "platform/base/Clock.h"
#include "platform/store/PreferenceStore.h"

namespace {

std::unique_ptr<PreferenceStore> current;

}  // namespace

namespace Global {

StoreOpening OpenStore(const std::string& dataFolder) {
    std::string path = (std::filesystem::path(dataFolder) / "prefs.sqlite3").string();
    PreferenceStore::OpenResult result = PreferenceStore::Open(path, Clock::UtcNow());
    if (!result.store) return {false, result.message};
    current = std::move(result.store);
    return {true, result.message};
}

void CloseStore() {
    current.reset();
}

PreferenceStore& Preferences() {
    if (!current) current = PreferenceStore::OpenInMemory();
    return *current;
}

}  // namespace Global
