#pragma once
// What the player owns: stocks of resources and tools, the two currencies, the three storages
// and their capacities. Every change of stock goes through these operations.
#include <cstdint>
#include <string>
#include <vector>

#include "state/Global.h"

namespace Global {

int64_t GetCoinsAmount();
void IncreaseCoins(int64_t increaseBy);
void DecreaseCoins(int64_t value);
int64_t GetDollarsAmount();
// Limits the increment (not the stock) to the bank capacity; a negative increment adds nothing.
void IncreaseDollars(int64_t increaseBy);
void DecreaseDollars(int64_t value);

// Capacities the built buildings add to the base ones.
int64_t AvailableDollarsMaxValue();
int64_t AvailableAmountResources();
int64_t AvailableWaterAmountResources();
// Stored warehouse and water-tower goods; tools, the shop stock and bank goods are not counted.
int64_t TotalResources();
int64_t TotalWaterResources();

// "Warehouse", "Bank", "Water Storage" or "".
std::string GetStorageTypeForItem(const ScriptableItem* item);
// Free space of the item's storage, -1 for a resource without storage; may be negative.
int64_t FreeSpaceInStorage(const ScriptableItem* item);

// Adds what fits into the storage and drops the rest with the full-storage notification.
void AddResource(const ScriptableItemAndAmount& resource);
void AddInstrumentToGlobalList(const ScriptableItemAndAmount& go);
void AddResourcesShop(const ScriptableItemAndAmount& resource);

// Costs are paid from the shop stock first, then from the stored stock.
bool EnoughResource(const ScriptableItemAndAmount& ingredient);
bool EnoughResources(const std::vector<ScriptableItemAndAmount>& ingredients);
void DecreaseItems(const std::vector<ScriptableItemAndAmount>& ingredients);

// Stored plus shop stock of a resource, or a tool's stock.
int64_t GetItemAmount(const ScriptableItem* item);

// Copies of the resources worth showing on the resource panel.
std::vector<Resource> AvailebleResourcesForCamp();

}  // namespace Global
