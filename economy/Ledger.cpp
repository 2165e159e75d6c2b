/*
 * Keeps the player's stocks: it adds goods within the storage capacities, takes costs away and
 * answers what is held, what fits and what can be paid. The stocks live in the global lists
 * resources, instruments and resourcesShop, whose entries are found by name. Adding asks for the
 * free space first, writes the stock, then runs the quest check and reports what did not fit.
 * Paying splits a cost with ShareOfShop, which the check and the payment both use, so they agree
 * on the split. DecreaseItems itself checks nothing, so EnoughResources has to be asked before it.
 */
#include "economy/Ledger.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "quests/QuestEngine.h"
#include "state/LevelSums.h"
#include "state/RecipeAvailability.h"
#include "state/Texts.h"

namespace Global {

namespace {

// Both currencies are ordinary entries of the resources list, found by these names, so the names
// must match the content.
const std::string kCoins = "Coins";
const std::string kDollars = "Dollars";

// The single-precision clamp the ledger limits transfers with: the amount and the limit become
// floats, the amount is clamped to [0, limit] and truncated back to a whole amount.
int64_t ClampInSinglePrecision(int64_t amount, int64_t limit) {
    // A negative amount or limit ends at 0, because the outer max is applied last. An amount of
    // 500 against a limit of 300 gives 300.
    float clamped = std::max(0.0f, std::min(static_cast<float>(amount), static_cast<float>(limit)));
    // The float of the largest amounts rounds up to 2^63, one past what a long holds.
    if (clamped >= 9.2233720e18f) return std::numeric_limits<int64_t>::max();
    return static_cast<int64_t>(clamped);
}

// A name missing from the list counts as a stock of 0, so callers need no check of their own.
int64_t StoredAmount(const std::string& name) {
    int index = FindResourceIndexInGlobalList(name);
    return index < 0 ? 0 : resources[index].amount;
}

// Content without the currency entry has nowhere to put it: the change is dropped.
void ChangeStored(const std::string& name, int64_t by) {
    int index = FindResourceIndexInGlobalList(name);
    if (index < 0) return;
    Resource record = resources[index];
    record.amount += by;
    resources[index] = record;
}

// Adds up the resources of one storage kind. Each entry must have its item set, since the storage
// kind is read from it.
int64_t StoredOfStorage(StorageType storage) {
    int64_t total = 0;
    for (const Resource& resource : resources) {
        if (resource.item->storageType == storage) total += resource.amount;
    }
    return total;
}

// The total is worked out from the buildings on each call, so a capacity gained or lost counts at
// once.
int64_t WarehouseCapacity() {
    return itemsAmountMax + AvailableAmountResources();
}
int64_t WaterCapacity() {
    return waterAmountMax + AvailableWaterAmountResources();
}

void RaiseStorageFull(const ScriptableItem* item) {
    // With showInfoPanel off the overflow is still dropped by the caller, just without a
    // notification.
    if (!showInfoPanel) return;
    AddNotificationUnlessListed(Notifications{nullptr, StorageFull(item), NotificationsType::resource});
}

// What of a cost the shop stock covers, and what is left for the stored stock.
struct ShopShare {
    int shopIndex;
    int64_t take;
    int64_t remaining;
};

// A cost of 50 with 30 in the shop takes 30 there and leaves 20 for the stored stock; with 80 in
// the shop it takes 50 and leaves 0. Without an item or a shop entry the index is -1 and the whole
// cost is left over.
ShopShare ShareOfShop(const ScriptableItemAndAmount& ingredient) {
    int shopIndex = ingredient.item ? FindResourceIndexInGlobalListShop(ingredient.item->name) : -1;
    int64_t take = 0;
    if (shopIndex >= 0 && resourcesShop[shopIndex].amount >= 1) {
        take = ClampInSinglePrecision(ingredient.amount, resourcesShop[shopIndex].amount);
    }
    return {shopIndex, take, ingredient.amount - take};
}

}  // namespace

const ScriptableItem* CoinsItem() {
    int index = FindResourceIndexInGlobalList(kCoins);
    return index < 0 ? nullptr : resources[index].item;
}

int64_t BankCapacity() {
    return dollarsMaxDefault + AvailableDollarsMaxValue();
}

int64_t GetCoinsAmount() {
    return StoredAmount(kCoins);
}
void IncreaseCoins(int64_t increaseBy) {
    ChangeStored(kCoins, increaseBy);
}
// The stock is not held at zero here, so the caller has to make sure that the coins suffice.
void DecreaseCoins(int64_t value) {
    ChangeStored(kCoins, -value);
}
int64_t GetDollarsAmount() {
    return StoredAmount(kDollars);
}
void IncreaseDollars(int64_t increaseBy) {
    // The clamp looks at the increment alone: with a capacity of 1000, an increment of 1500 adds
    // 1000 whatever is already held.
    ChangeStored(kDollars, ClampInSinglePrecision(increaseBy, BankCapacity()));
}
void DecreaseDollars(int64_t value) {
    ChangeStored(kDollars, -value);
}

int64_t AvailableDollarsMaxValue() {
    return BuildingsDollarsCapacity();
}
int64_t AvailableAmountResources() {
    return BuildingsResourceCapacity();
}
int64_t AvailableWaterAmountResources() {
    return BuildingsWaterCapacity();
}
int64_t TotalResources() {
    return StoredOfStorage(StorageType::warehouse);
}
int64_t TotalWaterResources() {
    return StoredOfStorage(StorageType::waterTower);
}

// The returned words are also compared in StorageFull, so a change to one of them has to be made
// there too. A null item fails both casts and gives an empty string.
std::string GetStorageTypeForItem(const ScriptableItem* item) {
    if (const auto* resource = dynamic_cast<const ScriptableResource*>(item)) {
        switch (resource->storageType) {
            case StorageType::warehouse:
                return "Warehouse";
            case StorageType::bank:
                return "Bank";
            case StorageType::waterTower:
                return "Water Storage";
            default:
                return "";
        }
    }
    if (dynamic_cast<const ScriptableInstrument*>(item)) return "Warehouse";
    return "";
}

std::string StorageFullText(const ScriptableItem* item) {
    return StorageFull(item).Compose();
}

TextMessage StorageFull(const ScriptableItem* item) {
    const std::string storage = GetStorageTypeForItem(item);
    if (storage == "Bank") return TextMessage::Keyed("storage.bankFull");
    if (storage == "Water Storage") return TextMessage::Keyed("storage.waterFull");
    // The warehouse message is also the fallback for items without a storage.
    return TextMessage::Keyed("storage.warehouseFull");
}

bool HasStorage(const ScriptableItem* item) {
    if (const auto* resource = dynamic_cast<const ScriptableResource*>(item))
        return resource->storageType != StorageType::none;
    return dynamic_cast<const ScriptableInstrument*>(item) != nullptr;
}

// Capacity less stock, for the storage the item belongs to: 200 places with 230 goods stored give
// -30. Callers that add goods therefore test for zero or less.
int64_t FreeSpaceInStorage(const ScriptableItem* item) {
    if (const auto* resource = dynamic_cast<const ScriptableResource*>(item)) {
        switch (resource->storageType) {
            // The bank holds dollars: its free space is measured against them whatever is asked.
            case StorageType::bank:
                return BankCapacity() - GetDollarsAmount();
            case StorageType::warehouse:
                return WarehouseCapacity() - TotalResources();
            case StorageType::waterTower:
                return WaterCapacity() - TotalWaterResources();
            default:
                return 0;
        }
    }
    // Tools are limited by the warehouse's free space but do not fill it.
    if (dynamic_cast<const ScriptableInstrument*>(item)) return WarehouseCapacity() - TotalResources();
    return 0;
}

bool FitsInStorage(const ScriptableItem* item, int64_t amount) {
    // HasStorage is needed beside the space test: an item without storage measures 0 free, which
    // would let an amount of 0 pass.
    return HasStorage(item) && FreeSpaceInStorage(item) >= amount;
}

// With 10 places free, adding 25 stores 10, raises the notification and returns 10. Nothing is
// added for a null item or one missing from the resources list, and that case raises no
// notification.
int64_t AddResource(const ScriptableItemAndAmount& resource) {
    if (!resource.item) return 0;
    int index = FindResourceIndexInGlobalList(resource.item->name);
    if (index < 0) return 0;
    // This has to come before the space test, because an item without storage measures 0 free and
    // would be turned away as full.
    if (!HasStorage(resource.item)) {
        IncreaseCoins(resource.amount);
        return std::max<int64_t>(0, resource.amount);
    }
    int64_t free = FreeSpaceInStorage(resource.item);
    if (free <= 0) {
        RaiseStorageFull(resource.item);
        return 0;
    }
    const int64_t added = std::min(resource.amount, free);
    Resource record = resources[index];
    record.amount += added;
    resources[index] = record;
    // Runs after the stock is written back, so the quest check sees the new amount.
    CheckAllQuestEvent();
    // Compares with the space measured before the addition; an amount that fits exactly raises
    // nothing.
    if (free < resource.amount) RaiseStorageFull(resource.item);
    return std::max<int64_t>(0, added);
}

// The tool counterpart of AddResource. Tools are not part of TotalResources, so adding them uses
// up no space: with 40 places free, 40 tools can be added twice, both times in full.
void AddInstrumentToGlobalList(const ScriptableItemAndAmount& go) {
    if (!go.item) return;
    int index = FindInstrumentIndexInGlobalList(go.item->name);
    if (index < 0) return;
    int64_t free = FreeSpaceInStorage(go.item);
    if (free <= 0) {
        RaiseStorageFull(go.item);
        return;
    }
    Instrument record = instruments[index];
    record.amount += std::min(go.amount, free);
    instruments[index] = record;
    CheckAllQuestEvent();
    if (free < go.amount) RaiseStorageFull(go.item);
}

bool AddResourcesShop(const ScriptableItemAndAmount& resource) {
    // The cast also turns away a null item, so the name is read only from a real resource.
    if (!dynamic_cast<const ScriptableResource*>(resource.item)) return false;
    int index = FindResourceIndexInGlobalListShop(resource.item->name);
    if (index < 0) return false;
    Resource record = resourcesShop[index];
    record.amount += resource.amount;
    resourcesShop[index] = record;
    return true;
}

// A cost of 50 with 30 in the shop leaves 20 to find, so at least 21 must be stored. When the shop
// covers the whole cost, the stored stock is not looked at.
bool EnoughResource(const ScriptableItemAndAmount& ingredient) {
    ShopShare share = ShareOfShop(ingredient);
    if (share.remaining <= 0) return true;
    int index = ingredient.item ? FindResourceIndexInGlobalList(ingredient.item->name) : -1;
    // An equal stock is not enough.
    return index >= 0 && share.remaining < resources[index].amount;
}

// Each ingredient is judged alone against the current stocks, so two entries of the same item are
// not summed. An empty list can always be paid.
bool EnoughResources(const std::vector<ScriptableItemAndAmount>& ingredients) {
    return std::all_of(ingredients.begin(), ingredients.end(), EnoughResource);
}

// Takes the shop part first, then the rest from the stored stock. The split is computed anew for
// each ingredient, so a second entry of the same item sees what the first has left in the shop.
void DecreaseItems(const std::vector<ScriptableItemAndAmount>& ingredients) {
    for (const ScriptableItemAndAmount& ingredient : ingredients) {
        ShopShare share = ShareOfShop(ingredient);
        if (share.take > 0) {
            Resource shop = resourcesShop[share.shopIndex];
            shop.amount -= share.take;
            resourcesShop[share.shopIndex] = shop;
        }
        int index = ingredient.item ? FindResourceIndexInGlobalList(ingredient.item->name) : -1;
        if (share.remaining >= 1 && index >= 0) {
            Resource stored = resources[index];
            stored.amount -= share.remaining;
            resources[index] = stored;
        }
    }
}

int64_t GetItemAmount(const ScriptableItem* item) {
    if (dynamic_cast<const ScriptableResource*>(item)) {
        int shop = FindResourceIndexInGlobalListShop(item->name);
        return StoredAmount(item->name) + (shop < 0 ? 0 : resourcesShop[shop].amount);
    }
    if (dynamic_cast<const ScriptableInstrument*>(item)) {
        int index = FindInstrumentIndexInGlobalList(item->name);
        return index < 0 ? 0 : instruments[index].amount;
    }
    return 0;
}

namespace {

// Buildings below level 1 do not count. Mined goods count at any level from 1 on, crafted ones
// only when availableRecipes lists the recipe for the building's present level.
bool MinedOrCraftedByABuiltBuilding(const ScriptableResource* resource) {
    for (const Buildings& building : buildings) {
        if (building.level < 1) continue;
        for (const ScriptableItemForResources& mined : building.item->minedResources) {
            if (mined.item == resource) return true;
        }
        for (const ScriptableRecipe* recipe : availableRecipes(*building.item, building.level)) {
            if (recipe->resultItem == resource) return true;
        }
    }
    return false;
}

}  // namespace

std::vector<Resource> AvailebleResourcesForCamp() {
    std::vector<Resource> listed;
    for (const Resource& entry : resources) {
        int shop = FindResourceIndexInGlobalListShop(entry.name);
        // One reason is enough to list a resource: a positive increaseAmount, being a bank good,
        // coming from a built building, or having at least one unit in the shop. The stored amount
        // plays no part.
        bool shown = entry.item->increaseAmount > 0 || entry.item->storageType == StorageType::bank ||
                     MinedOrCraftedByABuiltBuilding(entry.item) ||
                     (shop >= 0 && resourcesShop[shop].amount >= 1);
        if (shown) listed.push_back(entry);
    }
    return listed;
}

}  // namespace Global
