/*
 * Takes a research level from purchase to completion. A level is paid for by StartResearch or
 * BuyResearchForCoins, each of which first asks its own Can function; both only mark the record in
 * Global::researches as researching and set its time. UpdateResearches then counts that time down,
 * and CompleteResearch raises the level once a later pass finds it at or below 0. The level
 * therefore stays at its old value while a purchase is pending, and costs and requirements are
 * read at that value.
 */
#include "research/Research.h"

#include <algorithm>

#include "economy/Ledger.h"
#include "state/ContentTexts.h"
#include "state/PlayerHooks.h"
#include "state/ResearchRequirements.h"
#include "state/Texts.h"
#include "state/Workforce.h"

namespace {

// A building the town does not know counts as not built.
bool BuildingReached(const ScriptableBuildingAndAmountOrLevel& entry) {
    // A row without a building gives -1 as well, so it counts as not reached instead of being read
    // through null.
    int index = entry.item ? Global::FindBuildingIndexInGlobalList(entry.item->name) : -1;
    return index >= 0 && Global::buildings[index].level >= entry.requiredBuildingLevel;
}

int EntryOf(const ScriptableResearch& research) {
    return Global::FindResearchIndexInGlobalList(research.name);
}

// Bought for coins (or run down) and waiting for the next frame to raise the level.
bool AwaitsCompletion(const Research& entry) {
    return entry.researching && entry.time <= 0;
}

// What both purchase buttons require.
bool RequirementsMetWithALevelLeft(const Research& entry) {
    // The last test keeps a finished research from being bought: with maxLevel 5, a record at
    // level 4 passes and one at level 5 fails.
    const ScriptableResearch& research = *entry.item;
    return CheckRequiredResearches(research, entry.level) && CheckRequiredBuildings(research, entry.level) &&
           entry.level < research.maxLevel;
}

TextMessage CompletedResearch(const ScriptableResearch& research) {
    return TextMessage::Keyed("research.completed").Name("research", research);
}

// The text is composed here, when the level is paid for, and not when the message is due.
void SchedulePushMessage(const ScriptableResearch& research, float seconds) {
    // The same words the completion itself shows in the game.
    if (Global::showPushMessage) PlayerHooks::PushMessage(CompletedResearch(research).Compose(), seconds);
}

}  // namespace

std::vector<ScriptableItemAndAmount> ingredientsList(const ScriptableResearch& research, int32_t level) {
    std::vector<ScriptableItemAndAmount> list;
    for (const ItemAmountAtLevel& ingredient : IngredientsAtLevel(research.ingredients, level))
        list.push_back({ingredient.item, ingredient.amount});
    return list;
}

bool CheckRequiredIngredients(const ScriptableResearch& research, int32_t level) {
    // The first ingredient that falls short decides; a level that lists no ingredients passes.
    for (const ScriptableItemAndAmount& ingredient : ingredientsList(research, level))
        if (Global::GetItemAmount(ingredient.item) < ingredient.amount) return false;
    return true;
}

void DecreaseItemsThenResearch(const ScriptableResearch& research, int32_t level) {
    Global::DecreaseItems(ingredientsList(research, level));
}

std::vector<ScriptableResearchAndLevel> requiredResearches(const ScriptableResearch& research,
                                                           int32_t level) {
    std::vector<ScriptableResearchAndLevel> list;
    std::copy_if(research.requiredResearches.begin(), research.requiredResearches.end(),
                 std::back_inserter(list),
                 [level](const ScriptableResearchAndLevel& entry) { return entry.forLevel == level; });
    return list;
}

bool CheckRequiredResearches(const ScriptableResearch& research, int32_t level) {
    return Global::CheckRequiredResearcheslist(requiredResearches(research, level));
}

std::vector<ScriptableBuildingAndAmountOrLevel> requiredBuildings(const ScriptableResearch& research,
                                                                  int32_t level) {
    std::vector<ScriptableBuildingAndAmountOrLevel> list;
    // Building rows carry the level being reached, one above the key used for researches. Going
    // from level 2 to 3 picks building rows with forLevel 3 but research rows with forLevel 2.
    std::copy_if(
        research.requiredBuildings.begin(), research.requiredBuildings.end(), std::back_inserter(list),
        [level](const ScriptableBuildingAndAmountOrLevel& entry) { return entry.forLevel == level + 1; });
    return list;
}

bool CheckRequiredBuildings(const ScriptableResearch& research, int32_t currentLevel) {
    std::vector<ScriptableBuildingAndAmountOrLevel> list = requiredBuildings(research, currentLevel);
    // With no rows for this level all_of is true, so nothing stands in the way.
    return std::all_of(list.begin(), list.end(), BuildingReached);
}

namespace Global {

bool CanStartResearch(const ScriptableResearch& research) {
    int index = EntryOf(research);
    if (index < 0) return false;
    const Research& entry = researches[index];
    int32_t level = entry.level;
    // The two time tests together demand an idle record: a running level with 12 seconds left
    // fails the first, and a level at 0 that is still marked researching fails the second.
    return GetDollarsAmount() >= research.dollars.Get(level) &&
           WorkersFree() >= research.workersNeed.Get(level) && CheckRequiredIngredients(research, level) &&
           RequirementsMetWithALevelLeft(entry) && entry.time <= 0 && !AwaitsCompletion(entry);
}

bool CanBuyResearchForCoins(const ScriptableResearch& research) {
    int index = EntryOf(research);
    if (index < 0) return false;
    const Research& entry = researches[index];
    // Time left is not tested here, unlike in CanStartResearch, so a running level can be finished
    // with coins. It costs the full coin price of the level however little time remains.
    return GetCoinsAmount() >= research.coins.Get(entry.level) && RequirementsMetWithALevelLeft(entry) &&
           !AwaitsCompletion(entry);
}

void StartResearch(const ScriptableResearch& research) {
    // A passed check also proves that the research is in the list, so the index below cannot be
    // -1.
    if (!CanStartResearch(research)) return;
    int index = EntryOf(research);
    // The changes go into a copy and take effect only when it is stored back at the end.
    Research entry = researches[index];
    int32_t level = entry.level;
    DecreaseDollars(research.dollars.Get(level));
    DecreaseItemsThenResearch(research, level);
    float fullTime = research.researchTime.Get(level);
    // With ads disabled a level of 100 seconds is entered as 70.
    entry.time = adsDisabled ? fullTime * 0.7f : fullTime;
    entry.researching = true;
    entry.workers = research.workersNeed.Get(level);
    researches[index] = entry;
    SchedulePushMessage(research, fullTime);
}

void BuyResearchForCoins(const ScriptableResearch& research) {
    if (!CanBuyResearchForCoins(research)) return;
    int index = EntryOf(research);
    Research entry = researches[index];
    DecreaseCoins(research.coins.Get(entry.level));
    // Zero time together with researching is the state AwaitsCompletion recognises. Workers
    // already held by a running level stay in the record until CompleteResearch clears them.
    entry.time = 0;
    entry.researching = true;
    researches[index] = entry;
    SchedulePushMessage(research, research.researchTime.Get(entry.level + 1));
}

void UpdateResearches(float dt) {
    for (size_t i = 0; i < researches.size(); ++i) {
        if (!researches[i].researching) continue;
        if (researches[i].time > 0) {
            // The bonus is a fraction added to the passing time: with a bonus of 0.5, a frame of
            // 0.02 seconds takes off 0.03.
            float bonus = prayType == PreyType::researchSpeed ? PrayBonus() : 0;
            Research entry = researches[i];
            entry.time -= dt + bonus * dt;
            researches[i] = entry;
        } else {
            // The pass that brings the time to 0 or below does not complete the level; the next
            // one does, and it handles coin purchases the same way.
            CompleteResearch(static_cast<int>(i));
        }
    }
}

void CompleteResearch(int index) {
    // The index must be valid and the level is not compared with maxLevel here; the purchase
    // checks have done that before researching was set.
    Research entry = researches[index];
    entry.level += 1;
    entry.time = 0;
    entry.researching = false;
    entry.workers = 0;
    researches[index] = entry;
    // The uncomposed message is kept because it is used twice: composed for the info line, and as
    // it stands in the notification.
    const TextMessage text = CompletedResearch(*entry.item);
    PlayerHooks::Info(text.Compose());
    AddNotification(Notifications{entry.item->sprite, text, NotificationsType::research});
}

}  // namespace Global
