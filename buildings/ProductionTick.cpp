#include "buildings/ProductionTick.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "buildings/Construction.h"
#include "economy/Ledger.h"
#include "heroes/Heroes.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "quests/QuestEngine.h"
#include "rewards/RewardFeedback.h"
#include "state/ContentTexts.h"
#include "state/LevelSums.h"
#include "state/PlayerHooks.h"
#include "state/Texts.h"
#include "state/Workforce.h"

namespace {

std::vector<bool> carriedOnMap;

// Truncation toward zero that saturates instead of overflowing.
int32_t TruncateToInt32(float value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483647.0f) return std::numeric_limits<int32_t>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

// A hero bonus takes its fraction off a period, in single precision.
float Shortened(float period, const Buildings& record, HeroBonusType kind) {
    return period - period * Global::BonusForManager(record, kind);
}

// The record a step works on. Kept between calls so copying a record out allocates nothing
// once its arrays have grown to size.
Buildings& CopyOut(size_t k) {
    static Buildings working;
    working = Global::buildings[k];
    return working;
}

void Store(size_t k, const Buildings& record) {
    Global::buildings[k] = record;
}

void DollarIncome(size_t k, float dt) {
    const ScriptableBuilding& b = *Global::buildings[k].item;
    if (!(b.dollarsBonus.multiplier > 0)) return;
    if (Global::GetDollarsAmount() >= Global::dollarsMaxDefault + Global::AvailableDollarsMaxValue()) return;
    Buildings& r = CopyOut(k);
    if (r.lastTimeResourceMining > 0) {
        r.lastTimeResourceMining -= dt;
    } else {
        // The income of a period is that of the level below.
        float perInhabitant = b.dollarsBonus.Get(r.level - 1);
        Global::IncreaseDollars(
            TruncateToInt32(perInhabitant * static_cast<float>(Global::inhabitantsCurrent)));
        r.lastTimeResourceMining = MiningInterval(r);
    }
    Store(k, r);
}

void Mining(size_t k, float dt) {
    const Buildings& stored = Global::buildings[k];
    const ScriptableBuilding& b = *stored.item;
    if (stored.workersMining < 1 || b.minedResources.empty()) return;
    int64_t total = 0;
    for (int64_t amount : stored.resources) total += amount;
    // Capacity is tested before an event, so one event may overshoot it.
    if (total >= b.internalStorage.Get(stored.level)) return;
    Buildings& r = CopyOut(k);
    if (r.lastTimeResourceMining > 0) {
        r.lastTimeResourceMining -= dt;
    } else {
        // One draw for all: a higher yield is mined whenever a lower one is.
        int32_t draw = Random::Range(0, 100);
        for (size_t j = 0; j < b.minedResources.size(); ++j) {
            const ScriptableItemForResources& mined = b.minedResources[j];
            if (draw < mined.yield) r.resources[j] += static_cast<int64_t>(r.workersMining) * mined.amount;
        }
        // The overshoot is dropped.
        r.lastTimeResourceMining = MiningInterval(r);
    }
    Store(k, r);
}

void AddProduct(const ScriptableItem* item, int64_t amount) {
    if (dynamic_cast<const ScriptableResource*>(item) != nullptr)
        Global::AddResource({item, amount});
    else if (dynamic_cast<const ScriptableInstrument*>(item) != nullptr)
        Global::AddInstrumentToGlobalList({item, amount});
}

void Recipes(size_t k, float dt) {
    const std::vector<bool>& running = Global::buildings[k].craft;
    if (std::find(running.begin(), running.end(), true) == running.end()) return;
    Buildings& r = CopyOut(k);
    const ScriptableBuilding& b = *r.item;
    for (size_t i = 0; i < r.craft.size(); ++i) {
        if (!r.craft[i]) continue;
        const ScriptableRecipe& q = *b.craft[i];
        if (!Global::EnoughResources(q.ingredients)) {
            PlayerHooks::RecipeError(Texts::Get("production.notEnoughResources"));
            r.craft[i] = false;
        } else if (r.lastTimeCraft[i] > 0) {
            r.lastTimeCraft[i] -= dt;
        } else {
            // The overshoot is carried into the next run.
            r.lastTimeCraft[i] += Shortened(q.time, r, HeroBonusType::craftingSpeed);
            int32_t amount = Random::Range(q.resultAmountMin, q.resultAmountMax);
            if (!Global::FitsInStorage(q.resultItem, amount)) {
                PlayerHooks::RecipeError(Global::StorageFullText(q.resultItem));
                r.craft[i] = false;
            } else {
                // Ingredients are paid when the product is due, not when the run starts.
                Global::DecreaseItems(q.ingredients);
                AddProduct(q.resultItem, amount);
            }
        }
    }
    Store(k, r);
}

// Carried goods reaching the storage.
void Deliver(const ScriptableItem* item, int64_t amount) {
    if (item) RewardFeedback::Arrived(*item, Global::AddResource({item, amount}));
}

void Transport(size_t k, float dt) {
    const Buildings& stored = Global::buildings[k];
    const ScriptableBuilding& b = *stored.item;
    if (stored.workersTransportation <= 0 || b.minedResources.empty() || CarriedOnMap(k)) return;
    Buildings& r = CopyOut(k);
    if (!Global::CheckMiningResources(r)) {
        // Goods are carried off on the first frame they appear.
        r.lastTimeResourceTransportation = 0;
    } else if (r.lastTimeResourceTransportation > 0) {
        r.lastTimeResourceTransportation -= dt;
    } else {
        // One load, whatever the number of carriers.
        int64_t weight = Global::workersDefaultWeight;
        int64_t capacity =
            weight + TruncateToInt32(Global::IncreasesMaximumWeight() * static_cast<float>(weight));
        for (size_t j = b.minedResources.size(); j-- > 0;) {
            int64_t& stock = r.resources[j];
            const ScriptableItem* item = b.minedResources[j].item;
            if (stock >= 1 && stock >= capacity) {
                stock -= capacity;
                Deliver(item, capacity);
                break;
            }
            Deliver(item, stock);
            capacity -= stock;
            stock = 0;
        }
        r.lastTimeResourceTransportation +=
            Shortened(b.deliverySpeed.Get(r.level), r, HeroBonusType::transportationSpeed);
    }
    Store(k, r);
}

void Construction(size_t k, float dt) {
    if (!Global::buildings[k].buildComplete) return;
    Buildings& r = CopyOut(k);
    const ScriptableBuilding& b = *r.item;
    if (r.time > 0) {
        float prayer = Global::prayType == PreyType::buildSpeed ? Global::PrayBonus() : 0.0f;
        r.time -= dt + prayer * dt;
        Store(k, r);
        return;
    }
    FinishConstruction(r);
    Store(k, r);
    Global::LevelsChanged();
    const TextMessage text = TextMessage::Keyed("construction.completed").Name("building", b);
    PlayerHooks::Info(text.Compose());
    Global::AddNotification(Notifications{b.sprite, text, NotificationsType::building});
    Global::CheckAllQuestEvent();
    // The level is stored first, so the new housing counts at once.
    if (b.inhabitantsIncrease.baseValue >= 1) Global::MoveInhabitantsFromStock();
}

}  // namespace

void SetCarriedOnMap(size_t buildingIndex, bool carried) {
    if (buildingIndex >= carriedOnMap.size()) carriedOnMap.resize(buildingIndex + 1, false);
    carriedOnMap[buildingIndex] = carried;
}

bool CarriedOnMap(size_t buildingIndex) {
    return buildingIndex < carriedOnMap.size() && carriedOnMap[buildingIndex];
}

float MiningInterval(const Buildings& record) {
    return Shortened(record.item->miningRate.Get(record.level), record, HeroBonusType::miningSpeed);
}

float MinedPerMinute(const Buildings& record, const ScriptableItemForResources& mined) {
    constexpr float frame = 1.0f / 60;
    const float eventsPerMinute = 60 / std::max(MiningInterval(record), frame);
    const float chance = static_cast<float>(std::clamp(mined.yield, 0, 100)) / 100;
    return eventsPerMinute * chance * static_cast<float>(record.workersMining) *
           static_cast<float>(mined.amount);
}

void ProductionTick(float dt) {
    // Every building asks for the capacities and the prayer bonus: they are summed once a tick.
    Global::HeldLevelSums sums;
    // The count is read anew: nothing should change it, but a stale count would overrun.
    for (size_t k = 0; k < Global::buildings.size(); ++k) {
        if (Global::buildings[k].level >= 1) {
            DollarIncome(k, dt);
            Mining(k, dt);
            Recipes(k, dt);
            Transport(k, dt);
        }
        Construction(k, dt);
    }
}
