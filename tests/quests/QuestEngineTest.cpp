/*
 * Checks the quest functions of Global: which quests are open, when one counts as met, what is
 * announced, and how progress, goal lines and rewards come out. Each test describes its content
 * first and then calls Install; from there on progress lives in the Global lists, which the tests
 * change directly or through SetWood, Build and Research. Tests of announcements then run
 * CheckAllQuestEvent and read the result from the notifications, the quest records and what the
 * hooks recorded.
 */
#include "quests/QuestEngine.h"

#include <gtest/gtest.h>

#include "economy/Ledger.h"
#include "state/PlayerHooks.h"
#include "tests/support/ContentFixture.h"

// A wood resource, a building and a research to set goals on, and hooks that record what the
// engine asks of the screens.
class QuestEngineTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        wood = &content.Resource("Wood");
        axe = &content.Tool("Axe");
        coins = &content.Coins();
        mill = &content.Building("Mill");
        masonry = &content.Research("Masonry");
        questPicture = content.Picture("quest.png");
        // The hooks capture this fixture, so TearDown has to reset them before the fixture is
        // gone.
        PlayerHooks::Install({.info = [this](const std::string& text) { shown.push_back(text); },
                              .checkQuests = [this] { ++checkQuestsCalls; }});
    }
    void TearDown() override {
        PlayerHooks::Reset();
        StateTest::TearDown();
    }

    // Returns the live progress entry, so a test can change it in place. The quest must belong to
    // the installed content, since the index found by name is used without a check.
    Quest& Record(const ScriptableQuest& quest) {
        return Global::quests[Global::FindQuestIndexInGlobalList(quest.name)];
    }
    void SetWood(int64_t amount) {
        Global::resources[Global::FindResourceIndexInGlobalList("Wood")].amount = amount;
    }
    // SetUp adds Mill before a test can add another building, so it is at index 0; the same holds
    // for Masonry in the research list.
    void Build() { Global::buildings[0].level = 1; }
    void Research() { Global::researches[0].level = 1; }

    ContentFixture content;
    const ScriptableResource *wood, *coins;
    const ScriptableInstrument* axe;
    ScriptableBuilding* mill;
    ScriptableResearch* masonry;
    const Sprite* questPicture;
    int checkQuestsCalls = 0;
    std::vector<std::string> shown;
};

TEST_F(QuestEngineTest, MetQuestIsAnnouncedOnceWhileItsNoticeIsListed) {
    auto& quest = content.Quest("Lumber");
    quest.image = questPicture;
    quest.items = {{wood, 100}};
    content.Install();
    Record(quest).accepted = true;

    SetWood(99);
    Global::CheckAllQuestEvent();
    EXPECT_TRUE(shown.empty());
    SetWood(100);  // an equal stock meets the goal
    Global::CheckAllQuestEvent();
    // The quest is still met on this second pass, but its notice is still listed, so neither the
    // notice nor the shown line is repeated.
    Global::CheckAllQuestEvent();
    Notifications notice{questPicture, "Quest Lumber is Completed", NotificationsType::quest};
    EXPECT_EQ(Global::notifications, std::vector<Notifications>{notice});
    EXPECT_EQ(shown, std::vector<std::string>{"Quest Lumber is Completed"});
    EXPECT_FALSE(Record(quest).completed);  // waits for the reward claim

    // With the notice dismissed and the reward not yet claimed, the next pass announces the quest
    // again: one notice in the list, two lines shown in all.
    Global::notifications.clear();
    Global::CheckAllQuestEvent();
    EXPECT_EQ(Global::notifications.size(), 1u);
    EXPECT_EQ(shown.size(), 2u);
}

TEST_F(QuestEngineTest, OnlyOpenQuestsAreEvaluated) {
    struct Case {
        QuestType type;
        // A story quest has to be accepted to be evaluated, while an achievement is evaluated
        // without that. Both must be uncompleted and have their predecessor completed.
        bool accepted, completed, predecessorDone, announced;
    };
    for (Case c :
         {Case{QuestType::story, true, false, true, true}, Case{QuestType::story, false, false, true, false},
          Case{QuestType::story, true, true, true, false}, Case{QuestType::story, true, false, false, false},
          Case{QuestType::achievement, false, false, true, true},
          Case{QuestType::achievement, false, true, true, false},
          Case{QuestType::achievement, false, false, false, false}}) {
        // Each case needs lists of its own: a notice left over from the case before would make the
        // search below succeed wrongly.
        ContentFixture local;
        auto& first = local.Quest("First");
        // Has no goals, so it counts as met as soon as it is open, and the notice shows purely
        // whether it was evaluated.
        auto& quest = local.Quest("Goal", c.type);
        quest.predecessor = &first;
        local.Install();
        Global::quests[0].completed = c.predecessorDone;
        Global::quests[0].accepted = true;
        Global::quests[1].accepted = c.accepted;
        Global::quests[1].completed = c.completed;
        Global::CheckAllQuestEvent();
        Notifications notice{nullptr, "Quest Goal is Completed", NotificationsType::quest};
        // Searches for the one notice instead of counting, because First is accepted and has no
        // goals either: where it is not completed, it is announced too.
        bool announced = std::find(Global::notifications.begin(), Global::notifications.end(), notice) !=
                         Global::notifications.end();
        EXPECT_EQ(announced, c.announced) << int(c.type) << c.accepted << c.completed << c.predecessorDone;
    }
}

TEST_F(QuestEngineTest, EveryKindOfCriterionMustBeMet) {
    auto& quest = content.Quest("Town", QuestType::achievement);
    quest.items = {{wood, 10}};
    quest.buildings = {mill};
    quest.researches = {masonry};
    content.Install();
    SetWood(10);
    Build();
    // Wood and the building are in place and just the research is missing, which is enough to hold
    // the notice back.
    Global::CheckAllQuestEvent();
    EXPECT_TRUE(Global::notifications.empty());
    Research();
    Global::CheckAllQuestEvent();
    EXPECT_EQ(Global::notifications.size(), 1u);
}

TEST_F(QuestEngineTest, ToolsAndShopStockNeverMeetAnItemGoal) {
    auto& quest = content.Quest("Tools", QuestType::achievement);
    quest.items = {{axe, 1}};
    auto& shopQuest = content.Quest("Shop", QuestType::achievement);
    shopQuest.items = {{wood, 1}};
    content.Install();
    // Five of each against a goal of one, so either quest would be met if tools or the shop's
    // stock counted. Only the player's own resources do.
    Global::instruments[0].amount = 5;
    Global::resourcesShop[Global::FindResourceIndexInGlobalListShop("Wood")].amount = 5;
    Global::CheckAllQuestEvent();
    EXPECT_TRUE(Global::notifications.empty());
    EXPECT_EQ(Global::QuestCompletedPersent(quest), 0);
    EXPECT_EQ(Global::QuestCompletedPersent(shopQuest), 0);
}

TEST_F(QuestEngineTest, AutomaticStoryQuestFinishesWithoutRewardAndTakesUpTheNext) {
    auto& quest = content.Quest("Welcome");
    quest.autoCompleted = true;
    // Set so that the check for 0 wood below can show that finishing automatically pays nothing.
    quest.rewardItems = {{wood, 50}};
    auto& next = content.Quest("Second");
    next.predecessor = &quest;
    content.Install();
    Record(quest).accepted = true;
    PlayerHooks::Install({.info = [this](const std::string& text) { shown.push_back(text); },
                          .checkQuests =
                              [&] {
                                  ++checkQuestsCalls;
                                  // The screen takes up the next story quest, as it will once it exists.
                                  if (const ScriptableQuest* found = Global::FindNextStoryQuest())
                                      Global::SetQuestAccepted(*found);
                              }});
    // Welcome has no goals, so this pass completes it at once and calls checkQuests, which accepts
    // Second. The shown lines hold nothing about Welcome: an automatic quest ends without an
    // announcement.
    Global::CheckAllQuestEvent();
    EXPECT_TRUE(Record(quest).completed);
    EXPECT_EQ(checkQuestsCalls, 1);
    EXPECT_EQ(Global::FindCurrentStoryQuest(), &next);
    EXPECT_EQ(Global::GetItemAmount(wood), 0);
    // The quest taken up comes later in the list, so the same pass already finds it met.
    EXPECT_EQ(shown, std::vector<std::string>{"Quest Second is Completed"});
}

TEST_F(QuestEngineTest, AutomaticAchievementNeverChangesByItself) {
    auto& quest = content.Quest("Collector", QuestType::achievement);
    // Without goals this achievement would be announced at once if it were not automatic. The flag
    // leaves it with no notice, no completion and no call of the hook.
    quest.autoCompleted = true;
    content.Install();
    Global::CheckAllQuestEvent();
    EXPECT_FALSE(Record(quest).completed);
    EXPECT_FALSE(Record(quest).accepted);
    EXPECT_EQ(checkQuestsCalls, 0);
    EXPECT_TRUE(Global::notifications.empty());
}

TEST_F(QuestEngineTest, WithoutScreensTheEngineStillRuns) {
    auto& quest = content.Quest("Welcome");
    quest.autoCompleted = true;
    auto& open = content.Quest("Open", QuestType::achievement);
    content.Install();
    // With the hooks gone, completing Welcome and announcing Open must both work with nobody to
    // call.
    PlayerHooks::Reset();
    Record(quest).accepted = true;
    Global::CheckAllQuestEvent();
    EXPECT_TRUE(Record(quest).completed);
    // The single notice is for Open, since Welcome is completed silently.
    EXPECT_EQ(Global::notifications.size(), 1u);
    EXPECT_EQ(Global::notifications[0].text.Compose(), "Quest " + open.name + " is Completed");
}

TEST_F(QuestEngineTest, StoryChainLookups) {
    auto& first = content.Quest("First");
    auto& second = content.Quest("Second");
    second.predecessor = &first;
    auto& third = content.Quest("Third");
    third.predecessor = &second;
    content.Quest("Badge", QuestType::achievement);
    auto& orphan = content.Quest("Orphan");
    ScriptableQuest outside;  // a predecessor without a progress entry blocks its successor
    outside.name = "Outside";
    orphan.predecessor = &outside;
    content.Install();

    EXPECT_EQ(Global::FindCurrentStoryQuest(), nullptr);
    // First has no predecessor, so it can be offered although no quest has been accepted yet.
    EXPECT_EQ(Global::FindNextStoryQuest(), &first);
    EXPECT_FALSE(Global::CheckQuestPredecessor(orphan));
    Global::SetQuestAccepted(first);
    EXPECT_EQ(Global::FindCurrentStoryQuest(), &first);
    // Accepting First is not enough to offer Second: its predecessor must be completed. Until then
    // there is a current quest but no next one.
    EXPECT_EQ(Global::FindNextStoryQuest(), nullptr);
    Global::SetQuestCompleted(first);
    EXPECT_EQ(Global::FindCurrentStoryQuest(), nullptr);
    EXPECT_EQ(Global::FindNextStoryQuest(), &second);
    EXPECT_TRUE(Global::CheckQuestPredecessor(second));
    EXPECT_FALSE(Global::CheckQuestPredecessor(third));

    Global::SetQuestAccepted(outside);  // no entry: nothing changes
    Global::SetQuestCompleted(outside);
    for (const Quest& record : Global::quests) EXPECT_FALSE(record.accepted && record.name == "Outside");
}

TEST_F(QuestEngineTest, CompletedPercentage) {
    auto& second = content.Building("Second");
    auto& stone = content.Resource("Stone");
    auto& none = content.Quest("None");
    auto& half = content.Quest("Half");
    half.items = {{wood, 200}};
    half.buildings = {mill};
    auto& six = content.Quest("Six");
    six.items = {{wood, 1}, {&stone, 1}};
    six.buildings = {mill, &second};
    // Masonry is listed twice and counts as two goals, which makes six with the two items and two
    // buildings.
    six.researches = {masonry, masonry};
    content.Install();

    // A quest without goals is complete from the start, which also avoids sharing 100 percent
    // among zero goals.
    EXPECT_EQ(Global::QuestCompletedPersent(none), 100);
    SetWood(50);
    Build();
    // Two goals are worth 50 each: the mill gives its full 50, and 50 of 200 wood is 25 percent of
    // the other 50, or 12.5.
    EXPECT_FLOAT_EQ(Global::QuestCompletedPersent(half), 62.5f);
    SetWood(199);  // 99 of each hundredth, truncated
    // 199 of 200 is 99.5 percent, cut to 99 before it is weighted, so the total is 50 + 49.5 =
    // 99.5.
    EXPECT_FLOAT_EQ(Global::QuestCompletedPersent(half), 50 + 0.5f * 99);
    // Far more than the 200 asked for, yet the goal gives no more than its full share.
    SetWood(5000);
    EXPECT_EQ(Global::QuestCompletedPersent(half), 100);

    Global::buildings[1].level = 1;
    Global::resources[Global::FindResourceIndexInGlobalList("Stone")].amount = 1;
    // Wood, stone and both buildings are met, four goals of six. The research then fills the last
    // two together.
    EXPECT_FLOAT_EQ(Global::QuestCompletedPersent(six), 100.0f / 6 * 4);
    Research();
    EXPECT_EQ(Global::QuestCompletedPersent(six), 100);  // exactly, not a sum of sixths
}

TEST_F(QuestEngineTest, GoalLinesTickWhenMetAndFollowTheLanguage) {
    mill->sprite = content.Picture("mill.png");
    auto& quest = content.Quest("Town");
    quest.items = {{wood, 100}};
    quest.buildings = {mill};
    quest.researches = {masonry};
    content.Install();
    SetWood(99);
    Build();

    // The lines come as items, then buildings, then researches, and the checks by index rely on
    // that order.
    std::vector<QuestTask> tasks = Global::GetTaskForQuest(quest);
    ASSERT_EQ(tasks.size(), 3u);
    EXPECT_EQ(tasks[0].name, "Wood : 100");
    EXPECT_FALSE(tasks[0].completed);
    EXPECT_EQ(tasks[0].type, QuestTaskType::resources);
    EXPECT_EQ(tasks[0].scObject, wood);
    EXPECT_EQ(tasks[1].name, "Building : Mill");
    EXPECT_TRUE(tasks[1].completed);
    EXPECT_EQ(tasks[1].sprite, mill->sprite);
    EXPECT_EQ(tasks[1].type, QuestTaskType::buildings);
    EXPECT_EQ(tasks[2].name, "Research : Masonry");
    EXPECT_FALSE(tasks[2].completed);
    EXPECT_EQ(tasks[2].type, QuestTaskType::reserches);
    SetWood(100);  // an equal stock meets the goal: the line ticks with it
    EXPECT_TRUE(Global::GetTaskForQuest(quest)[0].completed);

    Global::language = Languages::Rus;
    // The names are composed when the lines are made, so they must be fetched again after a change
    // of language.
    tasks = Global::GetTaskForQuest(quest);
    // English lines have a space before the colon and those in the other languages checked here do
    // not, so the texts must match exactly.
    EXPECT_EQ(tasks[0].name, "Wood (ru): 100");
    EXPECT_EQ(tasks[1].name, "Построить: Mill (ru)");
    EXPECT_EQ(tasks[2].name, "Изучить: Masonry (ru)");
    // No German names given: German lines about the English names.
    Global::language = Languages::Ger;
    tasks = Global::GetTaskForQuest(quest);
    ASSERT_EQ(tasks.size(), 3u);
    EXPECT_EQ(tasks[1].name, "Bauen: Mill");
    EXPECT_EQ(tasks[2].name, "Erforschen: Masonry");
}

TEST_F(QuestEngineTest, RewardLines) {
    auto& quest = content.Quest("Reward");
    quest.rewardInhabitants = 5;
    quest.rewardItems = {{wood, 30}, {coins, 2}};
    auto& none = content.Quest("Nothing");
    content.Install();

    // Inhabitants come first, before the items in their listed order, and have no content object
    // behind them.
    std::vector<QuestTask> lines = Global::GetRewardForQuest(quest);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].name, "Inhabitants : 5");
    EXPECT_EQ(lines[0].type, QuestTaskType::inhabitans);
    EXPECT_EQ(lines[0].scObject, nullptr);
    EXPECT_EQ(lines[1].name, "Wood : 30");
    EXPECT_EQ(lines[2].name, "Coins : 2");
    for (const QuestTask& line : lines) EXPECT_FALSE(line.completed);
    Global::language = Languages::Rus;
    EXPECT_EQ(Global::GetRewardForQuest(quest)[0].name, "Жители: 5");
    Global::language = Languages::Spa;
    EXPECT_EQ(Global::GetRewardForQuest(quest)[0].name, "Habitantes: 5");
    Global::language = Languages::Eng;
    // No reward items and no inhabitants give no lines at all, not a line saying 0.
    EXPECT_TRUE(Global::GetRewardForQuest(none).empty());
}

TEST_F(QuestEngineTest, RewardsGoThroughTheLedger) {
    auto& quest = content.Quest("Reward");
    quest.rewardItems = {{wood, 300}, {coins, 7}};
    quest.rewardInhabitants = 4;
    content.Install();
    // Leaves room for 100, so of the 300 wood just 100 fit and the total stops at the limit. The 7
    // coins still arrive in full after the wood has filled the warehouse, so they take no room
    // there.
    SetWood(Global::itemsAmountMax - 100);
    Global::AddQuestReward(quest);
    EXPECT_EQ(Global::TotalResources(), Global::itemsAmountMax);
    EXPECT_EQ(Global::GetCoinsAmount(), 7);
    EXPECT_EQ(Global::inhabitantsStock, 0);  // inhabitants are only shown
    Notifications full{nullptr, "The Warehouse is full", NotificationsType::resource};
    EXPECT_NE(std::find(Global::notifications.begin(), Global::notifications.end(), full),
              Global::notifications.end());
}
