/*
 * Decides which quests are open and met, announces them and hands out their rewards. Progress is
 * read from the shared lists resources, buildings, researches and quests, looked up by name, while
 * ScriptableQuest supplies the goals. CheckAllQuestEvent scans the records and either completes an
 * automatic story quest or posts a notification; the payout is a separate step through
 * ClaimQuestReward. Goals and rewards are also turned into display lines, which changes no record.
 */
#include "quests/QuestEngine.h"

#include <algorithm>

#include "economy/Ledger.h"
#include "rewards/RewardFeedback.h"
#include "state/ContentTexts.h"
#include "state/PlayerHooks.h"
#include "state/Texts.h"

namespace Global {

namespace {

// Stored amount of a resource, or nothing when the item has no resource entry (tools included).
const Resource* StoredResource(const ScriptableItem* item) {
    // A null item gives -1, just like an item without an entry. The returned pointer leads into
    // resources itself, so use it before that list changes.
    int index = item ? FindResourceIndexInGlobalList(item->name) : -1;
    return index < 0 ? nullptr : &resources[index];
}

// An item that is null or has no resource entry counts as unmet, even if the needed amount is 0.
bool ItemMet(const ScriptableItemAndAmount& needed) {
    const Resource* stored = StoredResource(needed.item);
    return stored && stored->amount >= needed.amount;
}

int BuildingLevel(const ScriptableBuilding* building) {
    int index = building ? FindBuildingIndexInGlobalList(building->name) : -1;
    return index < 0 ? 0 : buildings[index].level;
}

int ResearchLevel(const ScriptableResearch* research) {
    int index = research ? FindResearchIndexInGlobalList(research->name) : -1;
    return index < 0 ? 0 : researches[index].level;
}

bool BuildingMet(const ScriptableBuilding* building) {
    return BuildingLevel(building) != 0;
}
bool ResearchMet(const ScriptableResearch* research) {
    return ResearchLevel(research) >= 1;
}

// std::all_of is true for an empty list, so a quest without criteria counts as met.
bool CriteriaMet(const ScriptableQuest& quest) {
    return std::all_of(quest.items.begin(), quest.items.end(), ItemMet) &&
           std::all_of(quest.buildings.begin(), quest.buildings.end(), BuildingMet) &&
           std::all_of(quest.researches.begin(), quest.researches.end(), ResearchMet);
}

// Achievements are open without being accepted; other kinds must be accepted first.
bool IsOpen(const Quest& record) {
    if (record.completed) return false;
    return record.item->questType == QuestType::achievement || record.accepted;
}

// entry.item must not be null; both callers test it beforehand. The tick is passed in because
// goals compare against the stock while rewards stay unticked.
QuestTask ItemLine(const ScriptableItemAndAmount& entry, bool completed) {
    std::string text = Texts::Format("quest.taskItem", {{"item", ContentTexts::Name(*entry.item)},
                                                        {"amount", Texts::Number(entry.amount)}});
    return QuestTask{entry.item->image, std::move(text), completed, QuestTaskType::resources, entry.item};
}

template <class Change>
void ChangeQuest(const ScriptableQuest& quest, Change change) {
    int index = FindQuestIndexInGlobalList(quest.name);
    if (index < 0) return;
    // Edits a copy and writes it back as a whole, so the list entry changes in one assignment. A
    // quest that is not in the list is left alone.
    Quest record = quests[index];
    change(record);
    quests[index] = record;
}

}  // namespace

void CheckAllQuestEvent() {
    // By index and re-reading the record: taking up the next story quest changes the list.
    for (size_t i = 0; i < quests.size(); ++i) {
        if (!IsOpen(quests[i])) continue;
        // Refers to the quest definition, not the list entry, so it does not depend on the entry
        // staying in place.
        const ScriptableQuest& quest = *quests[i].item;
        if (!CheckQuestPredecessor(quest) || !CriteriaMet(quest)) continue;
        if (quest.autoCompleted) {
            // Other automatic quests are passed over here, with neither a record change nor a
            // notification.
            if (quest.questType == QuestType::story) {
                Quest record = quests[i];
                record.completed = true;
                quests[i] = record;
                PlayerHooks::CheckQuests();
            }
            continue;
        }
        const TextMessage text = TextMessage::Keyed("quest.completed").Name("quest", quest);
        // A met quest stays open until its reward is claimed, so later scans reach it again. When
        // nothing was added, the message and the achievement display are skipped too.
        if (!AddNotificationUnlessListed(Notifications{quest.image, text, NotificationsType::quest}))
            continue;
        PlayerHooks::Info(text.Compose());
        if (quest.questType == QuestType::achievement)
            RewardFeedback::ShowAchievement(ContentTexts::Name(quest));
    }
}

const ScriptableQuest* FindCurrentStoryQuest() {
    for (const Quest& record : quests) {
        if (record.item->questType == QuestType::story && record.accepted && !record.completed)
            return record.item;
    }
    return nullptr;
}

const ScriptableQuest* FindNextStoryQuest() {
    for (const Quest& record : quests) {
        // The first match in list order wins, so the order of quests decides between several
        // candidates.
        if (record.item->questType == QuestType::story && CheckQuestPredecessor(*record.item) &&
            !record.accepted && !record.completed) {
            return record.item;
        }
    }
    return nullptr;
}

bool CheckQuestPredecessor(const ScriptableQuest& quest) {
    if (!quest.predecessor) return true;
    int index = FindQuestIndexInGlobalList(quest.predecessor->name);
    // A predecessor missing from the list counts as not completed and keeps the quest locked.
    return index >= 0 && quests[index].completed;
}

void SetQuestAccepted(const ScriptableQuest& quest) {
    ChangeQuest(quest, [](Quest& record) { record.accepted = true; });
}

void SetQuestCompleted(const ScriptableQuest& quest) {
    ChangeQuest(quest, [](Quest& record) { record.completed = true; });
}

void AddQuestReward(const ScriptableQuest& quest) {
    // Entries without an item are skipped. The feedback receives what AddResource returns, so the
    // resource is added before it is shown.
    for (const ScriptableItemAndAmount& reward : quest.rewardItems)
        if (reward.item) RewardFeedback::Show(*reward.item, AddResource(reward));
}

bool CanClaimQuestReward(const ScriptableQuest& quest) {
    int index = FindQuestIndexInGlobalList(quest.name);
    if (index < 0 || quests[index].completed) return false;
    // Automatic quests can be claimed without their criteria being met.
    return quest.autoCompleted || CriteriaMet(quest);
}

bool ClaimQuestReward(const ScriptableQuest& quest) {
    if (!CanClaimQuestReward(quest)) return false;
    // Marked completed before anything is paid, so another claim, even one made during the payout,
    // is refused by CanClaimQuestReward.
    SetQuestCompleted(quest);
    AddQuestReward(quest);
    if (quest.EndsChapter()) PlayerHooks::ChapterEnded(quest);
    return true;
}

float QuestCompletedPersent(const ScriptableQuest& quest) {
    size_t criteria = quest.items.size() + quest.buildings.size() + quest.researches.size();
    // All met is exactly 100, whatever rounding the sum of shares would give.
    if (criteria == 0 || CriteriaMet(quest)) return 100;
    // Each criterion weighs the same. With two items and one building a share is about 33.3, so a
    // stock of 5 out of 10 adds half of it, about 16.7.
    float share = 100.0f / static_cast<float>(criteria);
    float percent = 0;
    for (const ScriptableItemAndAmount& needed : quest.items) {
        const Resource* stored = StoredResource(needed.item);
        // An item without a stored amount adds nothing but still counts in the number of shares.
        if (!stored) continue;
        if (stored->amount >= needed.amount) {
            percent += share;
        } else if (needed.amount > 0) {
            // Dropped to a whole percent: 1 of 3 counts as 33.
            int64_t reached = stored->amount * 100 / needed.amount;
            percent += share / 100 * static_cast<float>(reached);
        }
    }
    for (const ScriptableBuilding* building : quest.buildings) {
        if (BuildingMet(building)) percent += share;
    }
    for (const ScriptableResearch* research : quest.researches) {
        if (ResearchMet(research)) percent += share;
    }
    return percent;
}

std::vector<QuestTask> GetTaskForQuest(const ScriptableQuest& quest) {
    std::vector<QuestTask> tasks;
    for (const ScriptableItemAndAmount& needed : quest.items) {
        // Null entries get no line, here and in the two loops below.
        if (!needed.item) continue;
        const Resource* stored = StoredResource(needed.item);
        // Ticked as soon as the stock meets the goal, as the Get Reward button counts it.
        tasks.push_back(ItemLine(needed, stored && stored->amount >= needed.amount));
    }
    for (const ScriptableBuilding* building : quest.buildings) {
        if (!building) continue;
        std::string text = Texts::Format("quest.taskBuilding", {{"building", ContentTexts::Name(*building)}});
        tasks.push_back(
            {building->sprite, text, BuildingLevel(building) > 0, QuestTaskType::buildings, building});
    }
    for (const ScriptableResearch* research : quest.researches) {
        if (!research) continue;
        std::string text = Texts::Format("quest.taskResearch", {{"research", ContentTexts::Name(*research)}});
        tasks.push_back(
            {research->sprite, text, ResearchLevel(research) > 0, QuestTaskType::reserches, research});
    }
    return tasks;
}

std::vector<QuestTask> GetRewardForQuest(const ScriptableQuest& quest) {
    std::vector<QuestTask> rewards;
    if (quest.rewardInhabitants > 0) {
        std::string text =
            Texts::Format("quest.rewardInhabitants", {{"amount", Texts::Number(quest.rewardInhabitants)}});
        // Inhabitants are no item, so this line carries neither picture nor item and comes before
        // the item rewards.
        rewards.push_back({nullptr, std::move(text), false, QuestTaskType::inhabitans, nullptr});
    }
    for (const ScriptableItemAndAmount& reward : quest.rewardItems) {
        if (reward.item) rewards.push_back(ItemLine(reward, false));
    }
    return rewards;
}

}  // namespace Global
