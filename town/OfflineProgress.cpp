#include "town/OfflineProgress.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "buildings/Construction.h"
#include "economy/Ledger.h"
#include "heroes/Heroes.h"
#include "platform/base/Random.h"
#include "platform/store/PreferenceStore.h"
#include "quests/QuestEngine.h"
#include "research/Research.h"
#include "rewards/RewardFeedback.h"
#include "state/ContentTexts.h"
#include "state/DateTimeText.h"
#include "state/PlayerHooks.h"
#include "state/StoreOpening.h"
#include "state/Texts.h"

namespace Global {

namespace {

const std::string kLastSession = "LastSession";
constexpr float kIncomePeriodSeconds = 10;  // the periodic income of hunters and water workers
constexpr int kDraws = 100;                 // a mining draw is a whole number from 0 to 99

// Whole periods of `interval` in `seconds`. A period of zero or less (a mining-speed bonus of 1
// or more, which content must not have) gives none rather than endless ones.
int64_t Cycles(float seconds, float interval) {
    if (interval <= 0 || seconds <= 0) return 0;
    float cycles = std::min(seconds / interval, static_cast<float>(std::numeric_limits<int32_t>::max()));
    return static_cast<int64_t>(cycles);
}

int64_t InternalStock(const Buildings& building) {
    int64_t total = 0;
    for (int64_t amount : building.resources) total += amount;
    return total;
}

void AddDollarIncome(const Buildings& building, float availableSeconds, float rate, float interval) {
    const ScriptableBuilding& definition = *building.item;
    if (definition.dollarsBonus.multiplier <= 0 || availableSeconds < rate || !definition.dollarsItem) return;
    // Income per inhabitant is one level lower than the period, as in the running game.
    auto perCycle = static_cast<int64_t>(definition.dollarsBonus.Get(building.level - 1) *
                                         static_cast<float>(inhabitantsCurrent));
    AddResourceToIdleTimeList({definition.dollarsItem, perCycle * Cycles(availableSeconds, interval)});
}

// One draw per cycle; the first mined resource whose chance beats it comes out. The resource
// of every possible draw is looked up once, and the hits are counted per resource and added
// once each, in the order of their first hit.
void AddMining(int index, float availableSeconds, float interval) {
    Buildings building = buildings[index];
    const ScriptableBuilding& definition = *building.item;
    const auto& mined = definition.minedResources;
    if (mined.empty() || building.workersMining < 1) return;
    if (InternalStock(building) >= definition.internalStorage.Get(building.level)) return;

    std::array<size_t, kDraws> minedByDraw;  // entry + 1, 0 when the draw yields nothing
    for (int draw = 0; draw < kDraws; ++draw) {
        auto first =
            std::find_if(mined.begin(), mined.end(),
                         [draw](const ScriptableItemForResources& entry) { return entry.yield > draw; });
        minedByDraw[draw] = first == mined.end() ? 0 : static_cast<size_t>(first - mined.begin()) + 1;
    }
    float seconds = building.lastTimeResourceMining > 0 ? availableSeconds - building.lastTimeResourceMining
                                                        : availableSeconds;
    std::vector<int64_t> hits(mined.size() + 1, 0);
    std::vector<size_t> firstHitOrder;
    for (int64_t cycle = Cycles(seconds, interval); cycle > 0; --cycle) {
        size_t entry = minedByDraw[Random::Range(0, kDraws)];
        if (hits[entry]++ == 0 && entry > 0) firstHitOrder.push_back(entry);
    }
    for (size_t entry : firstHitOrder) {
        const ScriptableItemForResources& resource = mined[entry - 1];
        int64_t perCycle = static_cast<int64_t>(building.workersMining) * resource.amount;
        AddResourceToIdleTimeList({resource.item, perCycle * hits[entry]});
    }
    building.lastTimeResourceMining = 0;
    buildings[index] = building;
}

void CompleteConstruction(int index) {
    Buildings building = buildings[index];
    const ScriptableBuilding& definition = *building.item;
    FinishConstruction(building);
    buildings[index] = building;
    const TextMessage text = TextMessage::Keyed("construction.completed").Name("building", definition);
    PlayerHooks::Info(text.Compose());
    AddNotification(Notifications{definition.sprite, text, NotificationsType::building});
    CheckAllQuestEvent();
}

}  // namespace

IdleReturn ReturnFromAbsence() {
    std::optional<std::string> saved = Preferences().FindString(kLastSession);
    std::optional<Clock::TimePoint> lastSession = saved ? ParseDateTime(*saved) : std::nullopt;
    // A text we cannot read is no better than none: no time away can be known from it.
    if (!lastSession) return {idleSecondsPending > 0, 0, idleSecondsPending};
    return ReturnFromAbsence(*lastSession, Clock::UtcNow());
}

IdleReturn ReturnFromAbsence(Clock::TimePoint lastSession, Clock::TimePoint now) {
    float seconds = SpendSavedIdleAllowance(SecondsAway(lastSession, now));
    // A yield still waiting (kept over a restart, or the panel still open) is shown again.
    if (!showIdleAway || seconds <= kIncomePeriodSeconds)
        return {idleSecondsPending > 0, seconds, idleSecondsPending};

    // The panel may still be open with an earlier yield: this one is added to it, not put in its
    // place.
    std::vector<ScriptableItemAndAmount> waiting;
    if (idleSecondsPending > 0) waiting = resourcesIdleTime;
    AddResourcesByWorkersOnIdleTime(seconds);
    AddResourcesByMinningOnIdleTime(seconds);
    if (idleSecondsPending > 0) {
        std::vector<ScriptableItemAndAmount> collected = std::move(resourcesIdleTime);
        resourcesIdleTime = std::move(waiting);
        for (const ScriptableItemAndAmount& entry : collected) AddResourceToIdleTimeList(entry);
    }
    idleSecondsPending += seconds;
    return {true, seconds, idleSecondsPending};
}

void AddResourcesByWorkersOnIdleTime(float availableSeconds) {
    if (availableSeconds <= kIncomePeriodSeconds) return;
    resourcesIdleTime.clear();
    float periods = availableSeconds / kIncomePeriodSeconds;
    for (const Resource& resource : resources) {
        int32_t workers = 0;
        if (resource.item->miningMethod == MiningMethod::hunters && workersHunters >= 1)
            workers = workersHunters;
        else if (resource.item->miningMethod == MiningMethod::water && workersWater >= 1)
            workers = workersWater;
        if (workers == 0) continue;
        auto amount = static_cast<int64_t>(periods * (amountBoost * static_cast<float>(workers)));
        resourcesIdleTime.push_back({resource.item, amount});
    }
}

void AddResourcesByMinningOnIdleTime(float availableSeconds) {
    for (size_t i = 0; i < buildings.size(); ++i) {
        const Buildings& building = buildings[i];
        if (building.level < 1) continue;
        float rate = building.item->miningRate.Get(building.level);
        float bonus = BonusForManager(building, HeroBonusType::miningSpeed);
        float interval = rate - rate * bonus;
        AddDollarIncome(building, availableSeconds, rate, interval);
        AddMining(static_cast<int>(i), availableSeconds, interval);
    }
}

void DecreaseBuildingConstructionTime(float availableSeconds) {
    for (size_t i = 0; i < buildings.size(); ++i) {
        if (buildings[i].time <= 0) continue;
        if (availableSeconds >= buildings[i].time) {
            CompleteConstruction(static_cast<int>(i));
        } else {
            Buildings building = buildings[i];
            building.time -= availableSeconds;
            buildings[i] = building;
        }
    }
}

void DecreaseResearchTime(float availableSeconds) {
    for (size_t i = 0; i < researches.size(); ++i) {
        if (!researches[i].researching) continue;
        if (availableSeconds >= researches[i].time) {
            CompleteResearch(static_cast<int>(i));
        } else {
            Research research = researches[i];
            research.time -= availableSeconds;
            researches[i] = research;
        }
    }
}

void AddResourceFromIdleTimeList(int ads) {
    // A copy: granting runs the quest check, which must not see the list change under it.
    std::vector<ScriptableItemAndAmount> list = resourcesIdleTime;
    for (const ScriptableItemAndAmount& entry : list)
        if (entry.item) RewardFeedback::Show(*entry.item, AddResource({entry.item, entry.amount << ads}));
}

void AddResourceToIdleTimeList(const ScriptableItemAndAmount& resource) {
    if (!resource.item) return;
    for (ScriptableItemAndAmount& entry : resourcesIdleTime) {
        if (entry.item->name == resource.item->name) {
            entry.amount += resource.amount;
            return;
        }
    }
    resourcesIdleTime.push_back(resource);
}

void ApplyIdleTime() {
    if (idleSecondsPending <= 0) return;
    float seconds = idleSecondsPending;
    idleSecondsPending = 0;
    DecreaseBuildingConstructionTime(seconds);
    DecreaseResearchTime(seconds);
    AddResourceFromIdleTimeList(0);
}

void GrantIdleTimeWithVideo() {
    if (idleSecondsPending > 0) AddResourceFromIdleTimeList(1);
}

}  // namespace Global
