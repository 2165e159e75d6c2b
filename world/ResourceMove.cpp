/*
 * Moves goods between building stocks, a carrier's load and the storages as the carrier crosses
 * building colliders. Leaving an area runs the pickup, which fills the load and sets its target;
 * entering runs the delivery, which acts only on that target and keeps what found no room.
 * Disabling, pausing and quitting undo a pickup through the source index kept with each part of
 * the load.
 */
#include "world/ResourceMove.h"

#include "economy/Ledger.h"
#include "platform/base/Log.h"
#include "platform/engine/Scene.h"
#include "rewards/RewardFeedback.h"
#include "state/ContentTexts.h"
#include "state/Formatting.h"
#include "state/Global.h"
#include "state/Workforce.h"
#include "ui/ContentLanguage.h"
#include "world/Building.h"

namespace {
bool ValidIndex(int index) {
    return index >= 0 && index < static_cast<int>(Global::buildings.size());
}

// What the storage of an item takes of an amount: all when it has no limit.
int64_t Fits(const ScriptableItem* item, int64_t amount) {
    // An item missing from the global list counts as having no room, so its load stays on the
    // carrier.
    if (Global::FindResourceIndexInGlobalList(item->name) < 0) return 0;
    const int64_t free = Global::FreeSpaceInStorage(item);
    if (free == -1) return amount;
    return std::clamp<int64_t>(free, 0, amount);
}
}  // namespace

std::string ArrivalText(const ScriptableItem& item, int64_t amount) {
    std::string name = item.nameEng.empty() ? item.name : item.nameEng;
    ContentLanguage::Apply(name, ContentTexts::Name(item));
    return "+" + UIUtils::LongToString(amount) + " " + name;
}

int64_t ResourceMove::Capacity() const {
    // The bonus is a fraction of the base and is cut to a whole number: 100 with a bonus of 0.25
    // gives 125.
    return resourcesMoveAmount +
           static_cast<int64_t>(Global::IncreasesMaximumWeight() * static_cast<float>(resourcesMoveAmount));
}

int64_t ResourceMove::Carried() const {
    int64_t total = 0;
    for (const CarriedGoods& carried : resources) total += carried.goods.amount;
    return total;
}

Building* ResourceMove::BuildingOf(Collider2D& other) const {
    // Null when the collider does not belong to a building; both trigger handlers then do nothing.
    return dynamic_cast<Building*>(scene().GetComponentInParent<Entity>(other.gameObject()));
}

void ResourceMove::OnTriggerExit2D(Collider2D& other) {
    // A carrier sent off duty leaves the area without taking anything.
    if (!gameObject()->activeInHierarchy() || !enabled()) return;
    if (const Building* building = BuildingOf(other)) Pickup(*building);
}

void ResourceMove::OnTriggerEnter2D(Collider2D& other) {
    if (Building* building = BuildingOf(other)) Deliver(*building);
}

void ResourceMove::Pickup(const Building& building) {
    const int index = building.indexInGlobalList;
    if (!ValidIndex(index) || !building.building) return;
    // The changes are made on a copy, which is written back below only if something was taken.
    Buildings record = Global::buildings[static_cast<size_t>(index)];
    const ScriptableBuilding& mined = *record.item;
    int64_t capacity = Capacity() - Carried();
    bool took = false;
    // With room for 100 and stocks of 80 and 50, the last gives 50 and the first 50, leaving 30.
    for (size_t j = record.resources.size(); j-- > 0 && capacity > 0;) {
        if (j >= mined.minedResources.size()) continue;
        int64_t& stock = record.resources[j];
        const int64_t take = std::min(stock, capacity);
        if (take <= 0) continue;
        const ScriptableItem* item = mined.minedResources[j].item;
        stock -= take;
        capacity -= take;
        took = true;
        // Parts are merged only when item and source both match, so a return can credit each stock
        // with its own share.
        auto same = std::find_if(resources.begin(), resources.end(), [&](const CarriedGoods& c) {
            return c.goods.item == item && c.fromBuilding == index;
        });
        if (same != resources.end())
            same->goods.amount += take;
        else
            resources.push_back({{item, take}, index});
        Log::Info("picked up " + item->name + " / " + std::to_string(take));
    }
    if (!took) return;
    Global::buildings[static_cast<size_t>(index)] = record;
    // Set only after a real pickup, so passing an empty building does not redirect a load.
    moversTarget = building.target;
}

void ResourceMove::Deliver(Building& building) {
    if (resources.empty() || !moversTarget || !building.building ||
        building.building->name != moversTarget->name)
        return;
    std::vector<CarriedGoods> kept;
    std::string arrivals;
    for (const CarriedGoods& carried : resources) {
        const ScriptableItem* item = carried.goods.item;
        // Measured before the ledger adds the goods, because adding them changes the free space.
        const int64_t stored = Fits(item, carried.goods.amount);
        // The ledger adds what fits and says when the storage is full.
        RewardFeedback::Arrived(*item, Global::AddResource(carried.goods));
        Log::Info("delivered " + item->name + " / " + std::to_string(stored));
        if (stored > 0) arrivals += (arrivals.empty() ? "" : "\n") + ArrivalText(*item, stored);
        // Of 40 carried with 30 free, 10 stay on the carrier and keep their source building.
        if (stored < carried.goods.amount)
            kept.push_back({{item, carried.goods.amount - stored}, carried.fromBuilding});
    }
    if (!arrivals.empty()) building.ShowArrival(arrivals);
    resources = std::move(kept);
    if (resources.empty()) moversTarget = nullptr;
}

void ResourceMove::ReturnLoad() {
    for (const CarriedGoods& carried : resources) {
        if (!ValidIndex(carried.fromBuilding)) continue;
        Buildings record = Global::buildings[static_cast<size_t>(carried.fromBuilding)];
        const auto& mined = record.item->minedResources;
        for (size_t j = 0; j < mined.size() && j < record.resources.size(); ++j)
            if (mined[j].item == carried.goods.item) {
                record.resources[j] += carried.goods.amount;
                // One matching slot takes the whole amount; going on could credit it twice.
                break;
            }
        Global::buildings[static_cast<size_t>(carried.fromBuilding)] = record;
    }
    // The emptied load makes a repeated call add nothing, as when a pause is followed by a quit.
    resources.clear();
    moversTarget = nullptr;
}

void ResourceMove::OnApplicationPause(bool paused) {
    if (paused) ReturnLoad();
}
