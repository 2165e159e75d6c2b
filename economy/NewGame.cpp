/*
 * Resets the town in memory, then replaces the saved one in a single transaction. When the commit
 * fails, memory already holds the new town.
 */
#include "economy/NewGame.h"

#include "economy/Ledger.h"
#include "platform/base/Log.h"
#include "platform/store/PreferenceStore.h"
#include "state/Global.h"
#include "state/SaveStore.h"

namespace Global {

bool StartNewGame(const std::vector<ScriptableItemAndAmount>& startResources) {
    inhabitantsCurrent = inhabitantsDefault;
    workersHunters = 0;
    workersWater = 0;
    horses = horsesDefault;
    carts = cartsDefault;
    CreateNullLists();
    // Cleared before the start goods are added, so a full-storage notification raised by them is
    // kept.
    notifications = {};
    for (const ScriptableItemAndAmount& resource : startResources) AddResource(resource);

    PreferenceStore::Transaction transaction(Preferences());
    DeleteAllDataFromStore();
    SaveAllData();
    if (transaction.Commit()) return true;
    Log::Error("The new game could not be saved; the store keeps the previous town.");
    return false;
}

}  // namespace Global
