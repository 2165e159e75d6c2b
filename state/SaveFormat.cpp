#include "state/SaveFormat.h"

#include "platform/base/Log.h"
#include "platform/store/PreferenceStore.h"
#include "state/StoreOpening.h"
#include "state/Texts.h"

namespace Global {

const std::string kSaveFormatKey = "SaveFormat";

int32_t FormatOfStore() {
    return Preferences().GetInt(kSaveFormatKey, 0);
}

std::string NewerFormatMessage(int32_t found) {
    return Texts::Format("saveFormat.newer",
                         {{"found", std::to_string(found)}, {"reads", std::to_string(kSaveFormat)}});
}

bool MigrateSaveFormat(int32_t from) {
    if (from > kSaveFormat || from < 0) return false;
    PreferenceStore& prefs = Preferences();
    PreferenceStore::Transaction transaction(prefs);
    // Each step takes the keys of format N to N + 1. Format 0 (saves before the version key)
    // holds the same keys as format 1, so its step only records the version.
    prefs.SetInt(kSaveFormatKey, kSaveFormat);
    if (transaction.Commit()) return true;
    Log::Error("The save could not be brought to format " + std::to_string(kSaveFormat) + ".");
    return false;
}

SaveFormatCheck PrepareSaveFormat() {
    PreferenceStore& prefs = Preferences();
    if (!prefs.HasKey("Save")) return {};  // nothing saved yet: the first save writes the version
    const int32_t found = FormatOfStore();
    if (found == kSaveFormat) return {};
    if (found > kSaveFormat || found < 0) return {false, NewerFormatMessage(found)};
    if (MigrateSaveFormat(found)) return {};
    return {false, Texts::Get("saveFormat.notMigrated")};
}

}  // namespace Global
