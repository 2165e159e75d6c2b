#pragma once
// Story quests and achievements: their criteria, announcements, progress, goal and reward lines,
// and the payment of rewards.
#include <functional>
#include <string>
#include <vector>

#include "state/Global.h"

namespace Global {

// Re-evaluates every open quest: finishes automatic story quests and announces met ones.
void CheckAllQuestEvent();

const ScriptableQuest* FindCurrentStoryQuest();  // accepted and not completed, or nullptr
const ScriptableQuest* FindNextStoryQuest();     // unlocked, neither accepted nor completed, or nullptr
bool CheckQuestPredecessor(const ScriptableQuest& quest);
void SetQuestAccepted(const ScriptableQuest& quest);
void SetQuestCompleted(const ScriptableQuest& quest);
void AddQuestReward(const ScriptableQuest& quest);
// Every claim goes through these, whichever screen offers it: a reward is paid once per quest,
// ever. Claimable while the quest is not completed and, unless it finishes with OK, its
// criteria are met.
bool CanClaimQuestReward(const ScriptableQuest& quest);
// Completes the quest and pays its reward; refused (false, nothing paid) when not claimable.
bool ClaimQuestReward(const ScriptableQuest& quest);
float QuestCompletedPersent(const ScriptableQuest& quest);  // 0..100
std::vector<QuestTask> GetTaskForQuest(const ScriptableQuest& quest);
std::vector<QuestTask> GetRewardForQuest(const ScriptableQuest& quest);

}  // namespace Global

// The quest engine is built before the screens it drives. Each screen registers itself here
// when it is created; until then the call does nothing.
namespace QuestEngineHooks {

// The quest screen's CheckQuests: takes up the next story quest.
void SetCheckQuests(std::function<void()> checkQuests);
// Calls it (the session start does); nothing before the quest screen exists.
void CheckQuests();
// The one-line information message (UIInfo.Show).
void SetShowInfo(std::function<void(const std::string&)> showInfo);

}  // namespace QuestEngineHooks
