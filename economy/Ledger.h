#pragma once
// What the player owns: stocks of resources and tools, the two currencies, the three storages
// and their capacities. Every change of stock goes through these operations.
#include <cstdint>
#include <string>
#include <vector>

#include "state/Global.h"

namespace Global {

int64_t GetCoinsAmount();
// The coins' entry of the catalogue, or nullptr when the content has none.
const ScriptableItem* CoinsItem();
void IncreaseCoins(int64_t increaseBy);
void DecreaseCoins(int64_t value);
int64_t GetDollarsAmount();
// Limits the increment (not the stock) to the bank capacity; a negative increment adds nothing.
void IncreaseDollars(int64_t increaseBy);
void DecreaseDollars(int64_t value);

// What the bank holds: the base plus what the built buildings add.
int64_t BankCapacity();
// Capacities the built buildings add to the base ones.
int64_t AvailableDollarsMaxValue();
int64_t AvailableAmountResources();
int64_t AvailableWaterAmountResources();
// Stored warehouse and water-tower goods; tools, the shop stock and bank goods are not counted.
int64_t TotalResources();
int64_t TotalWaterResources();

// "Warehouse", "Bank", "Water Storage" or "".
std::string GetStorageTypeForItem(const ScriptableItem* item);
// "The Warehouse is full" for the item's storage, in the player's language.
std::string StorageFullText(const ScriptableItem* item);
// The same kept as a message, for the notifications.
TextMessage StorageFull(const ScriptableItem* item);
// Tools and resources kept in a storage; coins have none and are never limited.
bool HasStorage(const ScriptableItem* item);
// Free space of the item's storage; may be negative when the stock stands above the capacity.
// An item without storage has no space to measure: 0 (ask HasStorage, not this).
int64_t FreeSpaceInStorage(const ScriptableItem* item);
// A product fits: its storage takes the amount. Products without storage never fit.
bool FitsInStorage(const ScriptableItem* item, int64_t amount);

// Adds what fits into the storage and drops the rest with the full-storage notification; a
// resource without storage is paid as coins. Returns what was added.
int64_t AddResource(const ScriptableItemAndAmount& resource);
void AddInstrumentToGlobalList(const ScriptableItemAndAmount& go);
// Adds to the resource's shop stock, without limit; false when the item has no shop stock (not a
// resource of the catalogue) and nothing was added.
bool AddResourcesShop(const ScriptableItemAndAmount& resource);

// Costs are paid from the shop stock first, then from the stored stock.
bool EnoughResource(const ScriptableItemAndAmount& ingredient);
bool EnoughResources(const std::vector<ScriptableItemAndAmount>& ingredients);
void DecreaseItems(const std::vector<ScriptableItemAndAmount>& ingredients);

// Stored plus shop stock of a resource, or a tool's stock.
int64_t GetItemAmount(const ScriptableItem* item);

// Copies of the resources worth showing on the resource panel.
std::vector<Resource> AvailebleResourcesForCamp();

}  // namespace Global
