/*
 * Lists the tradable goods and sells a fraction of one of them for dollars. Sell finds the stock,
 * turns the fraction into whole units, tests the proceeds against the base bank capacity and only
 * then changes both stocks.
 */
#include "economy/Trade.h"

#include <algorithm>

#include "economy/Ledger.h"
#include "quests/QuestEngine.h"
#include "state/Global.h"

namespace Global {

std::vector<ScriptableItemAndAmount> GetListItemsForTrade() {
    std::vector<ScriptableItemAndAmount> list;
    for (const Resource& entry : resources)
        if (entry.item && entry.item->tradable) list.push_back({entry.item, entry.amount});
    for (const Instrument& entry : instruments)
        if (entry.item && entry.item->tradable) list.push_back({entry.item, entry.amount});
    return list;
}

}  // namespace Global

namespace Trade {

namespace {

// The stored amount of a resource or a tool; nullptr for an item in neither list.
int64_t* StoredAmount(const ScriptableItem& item) {
    // Resources are searched before tools, so a name found in both lists means the resource. The
    // pointer leads into the global list, so it must not be kept once that list may change its
    // size.
    const int resource = Global::FindResourceIndexInGlobalList(item.name);
    if (resource >= 0) return &Global::resources[static_cast<size_t>(resource)].amount;
    const int tool = Global::FindInstrumentIndexInGlobalList(item.name);
    if (tool >= 0) return &Global::instruments[static_cast<size_t>(tool)].amount;
    return nullptr;
}

}  // namespace

bool CounterOpen() {
    return std::any_of(Global::buildings.begin(), Global::buildings.end(), [](const Buildings& record) {
        return record.level > 0 && record.item && record.item->managedSellBuyResources;
    });
}

int64_t Stock(const ScriptableItem& item) {
    const int64_t* stored = StoredAmount(item);
    return stored ? *stored : 0;
}

int64_t UnitsForFraction(float fraction, int64_t stock) {
    // The cast drops the fraction: half of 7 is 3.5 and gives 3 units.
    return static_cast<int64_t>(fraction * static_cast<float>(stock));
}

int64_t SaleRoom() {
    return std::max<int64_t>(0, Global::dollarsMaxDefault - Global::GetDollarsAmount());
}

bool Sell(const ScriptableItem& item, float fraction) {
    int64_t* stored = StoredAmount(item);
    if (!stored) return false;
    const int64_t sold = UnitsForFraction(fraction, *stored);
    // 64-bit proceeds: a big stock at a high price must not wrap into a loss.
    const int64_t proceeds = sold * static_cast<int64_t>(item.sellPrice);
    // With a base capacity of 1000 and 900 held, proceeds of 100 pass and 101 are refused, before
    // anything has changed.
    if (Global::GetDollarsAmount() + proceeds > Global::dollarsMaxDefault) return false;
    Global::IncreaseDollars(proceeds);
    *stored -= sold;
    // Runs once both the dollars and the sold stock are up to date.
    Global::CheckAllQuestEvent();
    return true;
}

}  // namespace Trade
