/*
 * Drives the quest panel, quest list, info popup, map tracker and chapter closing panel through a
 * whole game scene and compares them with the records in Global. SetUp only builds the content, so
 * a test can still change it before Start installs it and creates the screens. From there
 * CheckQuests takes up the current story quest, Frame lets the screens catch up with the state,
 * and clicks reach widgets by path. Tests move a goal on by writing a building level or adding a
 * resource, and then usually run a frame before they read or press a widget.
 */
#include <gtest/gtest.h>

#include <functional>

#include "buildings/Construction.h"
#include "buildings/ProductionTick.h"
#include "economy/Ledger.h"
#include "quests/QuestEngine.h"
#include "quests/UIQuestSlot.h"
#include "quests/UIQuestTaskSlot.h"
#include "state/InterfaceFlags.h"
#include "tests/support/ContentFixture.h"
#include "tests/support/GameScreensScene.h"
#include "town/OfflineProgress.h"
#include "ui/FixedText.h"

// A story chain First -> Second (First needs the Mill and pays wood), an achievement needing
// wood, and the screens of the game scene.
class QuestScreensTest : public StateTest {
protected:
    // Leaves the content uninstalled, so that a test can still adjust the quests before it calls
    // Start itself.
    void SetUp() override {
        StateTest::SetUp();
        Prepare();
    }
    // Fresh content (an installed set is owned by the catalogue until the next install).
    void Prepare() {
        screens.reset();  // its engine reset would take a newer scene with it
        // The pointers below are assigned again on each call, because those from an earlier set
        // must not be used once the content is replaced.
        content = std::make_unique<ContentFixture>();
        wood = &content->Resource("Wood");
        coins = &content->Coins();
        mill = &content->Building("Mill");
        first = &content->Quest("First");
        first->nameEng = "First steps";
        first->nameRus = "Первые шаги";
        first->descriptionEng = "Build the mill.";
        first->descriptionRus = "Постройте мельницу.";
        first->buildings = {mill};
        first->rewardItems = {{wood, 40}};
        second = &content->Quest("Second");
        second->predecessor = first;
        second->nameEng = "Second";
        second->items = {{wood, 100}};
        // Has no predecessor and is an achievement, so it stands outside the story chain and can
        // be claimed without moving the chain on.
        stockpile = &content->Quest("Stockpile", QuestType::achievement);
        stockpile->items = {{wood, 50}};
    }
    // Call it after the last change to the content and once per Prepare. The content is installed
    // first, so the scene is created with these quests in place.
    void Start() {
        content->Install();
        screens = std::make_unique<GameScreensScene>();
    }
    // Looks the record up by name on each call instead of keeping a reference. The quest must
    // belong to the installed content, since the index found is used unchecked.
    const Quest& Record(const ScriptableQuest& quest) {
        return Global::quests[Global::FindQuestIndexInGlobalList(quest.name)];
    }
    int64_t Wood() { return Global::resources[Global::FindResourceIndexInGlobalList("Wood")].amount; }

    std::unique_ptr<ContentFixture> content;
    const ScriptableResource *wood = nullptr, *coins = nullptr;
    ScriptableBuilding* mill = nullptr;
    ScriptableQuest *first = nullptr, *second = nullptr, *stockpile = nullptr;
    // Declared last, so it is destroyed before content when the fixture goes, the same order that
    // Prepare keeps.
    std::unique_ptr<GameScreensScene> screens;
};

TEST_F(QuestScreensTest, TakingUpAQuestShowsThePanelOrOnlySlidesInTheMenuBars) {
    for (const bool showOnStart : {true, false}) {
        Prepare();
        Start();
        Global::showQuestOnStart = showOnStart;
        // The bars start hidden, and the thirty frames give them time to slide out. Without that,
        // the check for bars sliding in would prove nothing.
        screens->menu->Hide();
        for (int i = 0; i < 30; ++i) screens->Frame();
        ASSERT_FALSE(screens->menu->animTop->activeSelf());

        screens->quests->CheckQuests();
        screens->Frame();
        EXPECT_TRUE(Record(*first).accepted);
        // The quest is current under both settings; only what appears on the screen differs.
        EXPECT_EQ(screens->quests->quest, first);
        EXPECT_EQ(screens->Shown("UIQuests/panelInMain"), showOnStart);
        EXPECT_EQ(screens->menu->animTop->activeSelf(), !showOnStart) << "the bars slide in instead";
        EXPECT_EQ(screens->menu->animBottom->activeSelf(), !showOnStart);
        if (showOnStart) {
            EXPECT_EQ(screens->TextAt("UIQuests/textName"), "First steps");
            EXPECT_EQ(screens->TextAt("UIQuests/textInfo"), "Build the mill.");
        }
    }
}

TEST_F(QuestScreensTest, ClaimingTheRewardPaysItAndMovesTheChainOn) {
    Start();
    screens->quests->CheckQuests();
    screens->Frame();
    EXPECT_FALSE(screens->canvas().Resolve("UIQuests/buttonGetReward").widget->DisplayText().empty());
    // The canvas click hands back a result, so a refused press can be checked here as the expected
    // outcome.
    EXPECT_FALSE(screens->canvas().Click("UIQuests/buttonGetReward").ok) << "goals not met yet";

    // Index 0 is the Mill, the one building Prepare adds. Level 1 meets First's only goal, and the
    // frame after it enables the reward button.
    Global::buildings[0].level = 1;
    screens->Frame();
    EXPECT_FALSE(screens->Shown("UIQuests/buttonOk"));
    screens->Click("UIQuests/buttonGetReward");
    EXPECT_TRUE(Record(*first).completed);
    EXPECT_EQ(Wood(), 40);
    // CheckQuests has not been called again: the claim itself takes up Second and puts it on the
    // panel.
    EXPECT_TRUE(Record(*second).accepted);
    EXPECT_EQ(screens->quests->quest, second);
    EXPECT_TRUE(screens->Shown("UIQuests/panelInMain")) << "the next quest is shown at once";
    EXPECT_EQ(screens->TextAt("UIQuests/textName"), "Second");
    EXPECT_EQ(screens->effects.oneShots.size(), 1u) << "the click";

    // The last story quest: nothing follows, so the panel closes itself.
    Global::AddResource({wood, 100});
    // Second needs 100 wood and the stock is now 40 + 100 = 140. The frame lets the button notice
    // that before it is pressed.
    screens->Frame();
    screens->Click("UIQuests/buttonGetReward");
    screens->quests->CheckQuests();
    screens->Frame();
    EXPECT_EQ(screens->quests->quest, nullptr);
    EXPECT_FALSE(screens->Shown("UIQuests/panelInMain"));
}

TEST_F(QuestScreensTest, ButtonsFollowTheQuestKindAndItsProgress) {
    struct Case {
        bool automatic, met;
        bool okShown, rewardShown, rewardInteractable;
    };
    // A manual quest shows OK until its goal is met and then only Get Reward. An automatic quest
    // shows only OK in both states, yet its hidden reward button still becomes interactable with
    // the goal, which is why that is read from the widget and not from what is shown.
    for (const Case c : {Case{false, false, true, true, false}, Case{false, true, false, true, true},
                         Case{true, false, true, false, false}, Case{true, true, true, false, true}}) {
        Prepare();
        first->autoCompleted = c.automatic;
        Start();
        Global::buildings[0].level = c.met ? 1 : 0;
        // Opens the panel on First directly, without CheckQuests, so the buttons are tested apart
        // from taking a quest up.
        screens->quests->ShowQuestInfo(*first);
        screens->Frame();
        EXPECT_EQ(screens->Shown("UIQuests/buttonOk"), c.okShown) << c.automatic << c.met;
        EXPECT_EQ(screens->Shown("UIQuests/buttonGetReward"), c.rewardShown) << c.automatic << c.met;
        EXPECT_EQ(screens->quests->buttonGetReward->interactable, c.rewardInteractable)
            << c.automatic << c.met;
    }
}

TEST_F(QuestScreensTest, OkOnAnAutomaticQuestPaysTheRewardAndMovesOn) {
    first->autoCompleted = true;
    Start();
    screens->quests->CheckQuests();
    screens->Frame();
    // The mill is still at level 0, so for an automatic quest OK completes and pays without
    // waiting for the goal. The reward is the same 40 wood that Get Reward pays.
    screens->Click("UIQuests/buttonOk");
    EXPECT_TRUE(Record(*first).completed);
    EXPECT_EQ(Wood(), 40);
    EXPECT_EQ(screens->quests->quest, second);
    EXPECT_TRUE(Record(*second).accepted);
}

TEST_F(QuestScreensTest, OkOnAQuestNotYetTakenUpAnnouncesItOnce) {
    first->image = content->Picture("first.png");
    Start();
    // The second round goes through the same steps and must add nothing, which the comparison with
    // a list of exactly one notification proves.
    for (int i = 0; i < 2; ++i) {
        screens->quests->ShowQuestInfo(*first);
        screens->Frame();
        screens->Click("UIQuests/buttonOk");
    }
    const Notifications added{first->image, "Add new Quest First steps", NotificationsType::quest};
    EXPECT_EQ(Global::notifications, std::vector<Notifications>{added});
    EXPECT_EQ(screens->info->text->text, "Add new Quest First steps");
    EXPECT_FALSE(Record(*first).accepted) << "OK only looks; CheckQuests takes quests up";
    EXPECT_FALSE(screens->Shown("UIQuests/panelInMain"));
}

TEST_F(QuestScreensTest, EachPromptKindRaisesItsMark) {
    struct Case {
        PromptType prompt;
        bool quest, build, research;
    };
    // Only the first three kinds have a mark among the flags checked here. The others must leave
    // all three down, and since each row expects no flag but its own, a flag raised for one row
    // must not survive into the next.
    for (const Case c :
         {Case{PromptType::quest, true, false, false}, Case{PromptType::building, false, true, false},
          Case{PromptType::research, false, false, true}, Case{PromptType::none, false, false, false},
          Case{PromptType::workers, false, false, false}, Case{PromptType::heroes, false, false, false},
          Case{PromptType::boosts, false, false, false}, Case{PromptType::shop, false, false, false}}) {
        Prepare();
        first->promptType = c.prompt;
        Start();
        screens->quests->CheckQuests();
        EXPECT_EQ(InterfaceFlags::showRedInfoQuest, c.quest) << int(c.prompt);
        EXPECT_EQ(InterfaceFlags::showRedInfoBuild, c.build) << int(c.prompt);
        EXPECT_EQ(InterfaceFlags::showRedInfoResearch, c.research) << int(c.prompt);
        // The building's own mark goes with the build flag: the record is marked for the building
        // prompt and for no other kind.
        EXPECT_EQ(Global::buildings[0].showRedPrompt, c.build) << int(c.prompt);
    }
}

TEST_F(QuestScreensTest, ABuildingsMarkLastsOnlyUntilItStands) {
    enum class Before { nothing, built, underWay };
    struct Case {
        const char* path;
        Before before;  // what the mill was when the quest came
        std::function<void()> finish;
    };
    // The lambdas capture the fixture and read mill when they run, so they get the building of the
    // current Prepare and not the one from when the table was made. Two ticks of 1, or 60 taken
    // off at once, outlast the 0.5 left on the countdown. A failed ASSERT inside a lambda leaves
    // only that lambda, and the loop still goes on to its last check.
    const Case cases[] = {
        {"built before the quest", Before::built, [] {}},
        {"started after the quest", Before::nothing, [this] { ASSERT_TRUE(StartConstruction(*mill)); }},
        {"the countdown ends", Before::underWay, [] { ProductionTick(1); ProductionTick(1); }},
        {"time away", Before::underWay, [] { Global::DecreaseBuildingConstructionTime(60); }},
        {"coins", Before::underWay, [this] { ASSERT_TRUE(CompleteConstructionForCoins(*mill)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Prepare();
        first->promptType = PromptType::building;
        // With three levels to reach, a mill at level 1 is not at its top, so the mark cannot be
        // missing merely because nothing is left to build.
        mill->maxLevel = 3;
        Start();
        Buildings& record = Global::buildings[Global::FindBuildingIndexInGlobalList(mill->name)];
        if (c.before == Before::built) record.level = 1;
        // Sets up a build in progress by hand: buildComplete is already true while time is still
        // left, and the level stays at 0 until the countdown has finished.
        if (c.before == Before::underWay) {
            record.buildComplete = true;
            record.time = 0.5f;
        }
        screens->quests->CheckQuests();
        // Read after the quest is taken up but before finish changes the record, so it tells
        // whether the mill already stood when the mark was decided.
        const bool standing = record.level > 0;
        EXPECT_EQ(record.showRedPrompt, !standing) << "marked while the quest still needs it";
        c.finish();
        // In the row that starts construction the mark goes as soon as building begins, before the
        // mill has gained its level.
        EXPECT_FALSE(record.showRedPrompt);
    }
}

TEST_F(QuestScreensTest, PromptIsRaisedOnlyWhenTheQuestIsTakenUp) {
    first->promptType = PromptType::research;
    Start();
    screens->quests->CheckQuests();
    // Puts the flag down by hand while the quest stays current. If CheckQuests raised prompts for
    // the current quest on each call, the mark would come back here.
    InterfaceFlags::showRedInfoResearch = false;
    screens->quests->CheckQuests();  // the same quest is still current
    EXPECT_FALSE(InterfaceFlags::showRedInfoResearch);
}

TEST_F(QuestScreensTest, GoalAndRewardLines) {
    first->items = {{wood, 10}};
    first->rewardInhabitants = 3;
    Start();
    Global::buildings[0].level = 1;
    Global::AddResource({wood, 9});  // one short: the line stays unticked
    screens->quests->CheckQuests();
    screens->Frame();

    // One line per goal, resources before buildings: child 0 is the wood and child 1 the mill.
    ASSERT_EQ(screens->quests->tasksContent->childCount(), 2u);
    // The slot objects are built over rows that already exist in the panel, so the child count is
    // asserted before a child is taken.
    UIQuestTaskSlot woodLine(*screens->quests->tasksContent->child(0));
    UIQuestTaskSlot millLine(*screens->quests->tasksContent->child(1));
    EXPECT_EQ(woodLine.textName->text, "Wood : 10");
    EXPECT_FALSE(woodLine.toggle->isOn());
    EXPECT_EQ(millLine.textName->text, "Building : Mill");
    EXPECT_TRUE(millLine.toggle->isOn());

    // Inhabitants come before the resource rewards. Reward lines hide their toggle, since there is
    // nothing to tick off.
    ASSERT_EQ(screens->quests->rewardContent->childCount(), 2u);
    UIQuestTaskSlot inhabitants(*screens->quests->rewardContent->child(0));
    EXPECT_EQ(inhabitants.textName->text, "Inhabitants : 3");
    EXPECT_EQ(inhabitants.image->sprite, screens->quests->spriteInhabitans);
    EXPECT_FALSE(inhabitants.toggle->activeSelf());
    EXPECT_EQ(UIQuestTaskSlot(*screens->quests->rewardContent->child(1)).textName->text, "Wood : 40");

    // Emptied on the quest itself while the panel is open. One frame must be enough for the panel
    // to read the quest again and hide both sections, heading and all, instead of leaving them
    // blank.
    first->items.clear();
    first->rewardItems.clear();
    first->rewardInhabitants = 0;
    first->buildings.clear();
    screens->Frame();
    EXPECT_FALSE(screens->Shown("UIQuests/panelTasks"));
    EXPECT_FALSE(screens->Shown("UIQuests/panelReward"));
}

TEST_F(QuestScreensTest, BuildingLineOpensTheBuildScreen) {
    Start();
    screens->quests->CheckQuests();
    screens->Frame();
    screens->Click("UIQuests/tasksContent/0/button");
    EXPECT_FALSE(screens->Shown("UIQuests/panelInMain"));
    // The click has to do the whole handover: close the quest panel, make the build panel the last
    // menu shown, and select the mill with its info panel open.
    EXPECT_EQ(screens->menu->lastMenuShown, screens->menu->panelBuild);
    EXPECT_TRUE(InterfaceFlags::showBuilding);
    EXPECT_TRUE(InterfaceFlags::showBuildingInfo);
    EXPECT_EQ(InterfaceFlags::selectedBuilding, mill);
    EXPECT_TRUE(screens->build->panelBuildingInfo->activeSelf());
    EXPECT_TRUE(screens->build->panelBuildingInfo->panelState.state);
    EXPECT_EQ(screens->effects.oneShots.size(), 1u) << "one click, not two";
}

TEST_F(QuestScreensTest, RussianTextsAndALanguageWithoutTheTextReadsEnglish) {
    Start();
    // As the language buttons switch it: every keyed caption is relabelled.
    auto switchTo = [](Languages language) {
        // Set before the relabelling, so that the captions are rewritten in the new language. The
        // quest's own texts are not keyed captions and are checked after a frame.
        Global::language = language;
        FixedText::Relabel(Engine::ActiveScene()->canvas().root());
    };
    switchTo(Languages::Rus);
    screens->quests->CheckQuests();
    screens->Frame();
    EXPECT_EQ(screens->TextAt("UIQuests/textName"), "Первые шаги");
    EXPECT_EQ(screens->TextAt("UIQuests/textInfo"), "Постройте мельницу.");
    EXPECT_EQ(screens->TextAt("UIQuests/textTasks"), "Задания");
    // Prepare gives the mill no Russian name; the one expected here comes from the content
    // fixture.
    EXPECT_EQ(screens->TextAt("UIQuests/tasksContent/0/textName"), "Построить: Mill (ru)");
    EXPECT_EQ(screens->quests->textName->font.set, FontSet::Russian);

    // First has no German name, so its name falls back to English, while the keyed heading does
    // have a German text. The fallback is made text by text and not for the whole panel.
    switchTo(Languages::Ger);
    screens->quests->CheckQuests();
    screens->Frame();
    EXPECT_EQ(screens->TextAt("UIQuests/textName"), "First steps") << "no German name: the English one";
    EXPECT_EQ(screens->TextAt("UIQuests/textTasks"), "Aufgaben");
    switchTo(Languages::Eng);
    // No CheckQuests after this switch: relabelling and one frame must be enough to bring the
    // English font set back.
    screens->Frame();
    EXPECT_EQ(screens->TextAt("UIQuests/textName"), "First steps");
    EXPECT_EQ(screens->TextAt("UIQuests/textTasks"), "Tasks");
    EXPECT_EQ(screens->quests->textName->font.set, FontSet::English);
}

TEST_F(QuestScreensTest, ListShowsAchievementsAndTheOpenStoryQuestWithProgress) {
    Start();
    screens->quests->CheckQuests();
    // Taking up First has opened its panel, so it is closed by hand to leave the list in view.
    screens->quests->panelInMain->SetActive(false);
    Global::AddResource({wood, 25});
    // The menu and the town each have their own handler for the quest button; the list is expected
    // once both have run.
    screens->menu->NotificationsQuest();
    screens->town->NotificationsQuest();
    screens->Frame();
    ASSERT_TRUE(screens->Shown("UIQuests/panel"));

    Panel& list = *screens->quests->content;
    ASSERT_EQ(list.childCount(), 2u) << "First (taken up) and the achievement; Second is locked";
    UIQuestSlot firstRow(*list.child(0));
    UIQuestSlot achievementRow(*list.child(1));
    EXPECT_EQ(firstRow.textName->text, "First steps");
    EXPECT_EQ(firstRow.sliderValue->value(), 0);
    // 25 of the 50 wood needed gives 50 on a scale of 100. First stays at 0 because its mill has
    // no level yet.
    EXPECT_EQ(achievementRow.sliderValue->value(), 50);
    EXPECT_FALSE(achievementRow.completed->activeSelf());

    Global::AddResource({wood, 25});
    // The same row object is read again after the frame, so the list has to update its rows in
    // place when the stock changes.
    screens->Frame();
    EXPECT_EQ(achievementRow.sliderValue->value(), 100);
    EXPECT_TRUE(achievementRow.completed->activeSelf());

    screens->Click("UIQuests/content/1/button");
    EXPECT_EQ(screens->quests->quest, stockpile);
    EXPECT_TRUE(screens->Shown("UIQuests/panelInMain"));
    screens->Click("UIQuests/buttonGetReward");
    EXPECT_TRUE(Record(*stockpile).completed);
    // After a story claim this would be the next quest. For an achievement the panel keeps the one
    // just claimed.
    EXPECT_EQ(screens->quests->quest, stockpile) << "an achievement does not move the story on";
    EXPECT_EQ(list.childCount(), 2u) << "completed achievements stay listed";
}

// A claimed achievement stays listed with its mark, so both claim buttons stay within reach.
TEST_F(QuestScreensTest, AnAchievementPaysItsRewardOnceWhicheverScreenClaimsIt) {
    struct Case {
        const char* what;
        std::vector<std::string>
            claims;  // "panel": the list row and Get Reward; "popup": the mark and Get Reward
    };
    // The rows repeat one way of claiming and also mix the two, so a guard kept by a single screen
    // would not pass.
    for (const Case& c :
         {Case{"panel thrice", {"panel", "panel", "panel"}},
          Case{"popup thrice", {"popup", "popup", "popup"}}, Case{"panel, popup", {"panel", "popup"}},
          Case{"popup, panel", {"popup", "panel"}}}) {
        SCOPED_TRACE(c.what);
        Prepare();
        stockpile->rewardItems = {{coins, 20}};
        Start();
        screens->quests->CheckQuests();
        screens->quests->panelInMain->SetActive(false);
        // The 10 coins make a repeated payment visible: one claim gives 10 + 20 = 30, a second
        // would give 50.
        Global::IncreaseCoins(10);
        Global::AddResource({wood, 50});
        screens->menu->NotificationsQuest();
        screens->town->NotificationsQuest();
        screens->Frame();
        for (size_t i = 0; i < c.claims.size(); ++i) {
            const bool popup = c.claims[i] == "popup";
            // Row 0 is First and row 1 the achievement. The row's button leads to the quest panel,
            // its completed mark to the popup.
            screens->Click(popup ? "UIQuests/content/1/completed" : "UIQuests/content/1/button");
            screens->Frame();
            const std::string getReward = popup ? "UIQuestInfo/buttonGetReward" : "UIQuests/buttonGetReward";
            // Only the first claim may land. Later ones must find the button refusing the press,
            // whichever screen was used before.
            EXPECT_EQ(screens->canvas().Click(getReward).ok, i == 0) << "claim " << i + 1;
            // After a refused claim the screen is still open, so it is closed by hand before the
            // next round reaches for the list.
            if (popup && i > 0) screens->Click("UIQuestInfo/buttonClose");
            if (!popup && i > 0) screens->Click("UIQuests/buttonOk");
            screens->Frame();
        }
        EXPECT_TRUE(Record(*stockpile).completed);
        EXPECT_EQ(Global::GetCoinsAmount(), 30);
        // Calls the claim without any screen, which shows that Global itself refuses a second
        // payment and not just the buttons.
        EXPECT_FALSE(Global::ClaimQuestReward(*stockpile)) << "nor by any other caller";
        EXPECT_EQ(Global::GetCoinsAmount(), 30);
    }
}

TEST_F(QuestScreensTest, InfoPopupShowsTheQuestAndClaimsItsReward) {
    Start();
    screens->quests->CheckQuests();
    screens->quests->panelInMain->SetActive(false);
    // Show takes the player's record and not the quest's definition, hence the lookup through
    // Record.
    screens->questInfo->Show(Record(*first));
    screens->Frame();
    EXPECT_TRUE(screens->Shown("UIQuestInfo/animationQuestInfo"));
    EXPECT_EQ(screens->TextAt("UIQuestInfo/textQuestInfoName"), "First steps");
    EXPECT_FALSE(screens->Shown("UIQuestInfo/panelADS"));
    // The mill has no level yet, so the popup opens but its reward cannot be claimed.
    EXPECT_FALSE(screens->questInfo->buttonGetReward->interactable);

    screens->Click("UIQuestInfo/buttonView");
    EXPECT_TRUE(screens->Shown("UIQuests/panelInMain"));
    EXPECT_FALSE(screens->questInfo->showQuestInfo) << "the popup does not cover the quest panel";

    Global::buildings[0].level = 1;
    // View has closed the popup, so it is shown again now that the goal is met, and the frame
    // updates its button before the press.
    screens->questInfo->Show(Record(*first));
    screens->Frame();
    screens->Click("UIQuestInfo/buttonGetReward");
    EXPECT_FALSE(screens->questInfo->showQuestInfo);
    EXPECT_TRUE(Record(*first).completed);
    // A claim from the popup moves the chain on in the same way as one from the quest panel.
    EXPECT_EQ(screens->quests->quest, second);
}

TEST_F(QuestScreensTest, TheMarkOfAFinishedQuestOpensItsPopupAndAMenuScreenPutsItAway) {
    Start();
    screens->quests->CheckQuests();
    screens->quests->panelInMain->SetActive(false);
    // Exactly the 50 wood the achievement needs, so an equal stock counts as finished and brings
    // up the mark.
    Global::AddResource({wood, 50});
    screens->menu->NotificationsQuest();
    screens->town->NotificationsQuest();
    screens->Frame();
    ASSERT_TRUE(screens->Shown("UIQuests/content/1/completed"));
    EXPECT_FALSE(screens->Shown("UIQuests/content/0/completed")) << "an unfinished quest has no mark";

    screens->Click("UIQuests/content/1/completed");
    EXPECT_TRUE(screens->Shown("UIQuestInfo/animationQuestInfo"));
    EXPECT_FALSE(screens->Shown("UIQuests/panelInMain")) << "the mark opens the popup, not the panel";
    EXPECT_EQ(screens->questInfo->selectedQuest.item, stockpile);
    EXPECT_TRUE(screens->questInfo->buttonGetReward->interactable);

    screens->menu->OnClickButtonBuild();
    // The popup is given thirty frames to leave the screen, as it need not vanish in the frame of
    // the press.
    for (int i = 0; i < 30; ++i) screens->Frame();
    EXPECT_FALSE(screens->Shown("UIQuestInfo/animationQuestInfo"));
    EXPECT_FALSE(screens->questInfo->showQuestInfo);
}

TEST_F(QuestScreensTest, EngineMovesAnAutomaticChainOnThroughTheScreen) {
    first->autoCompleted = true;
    Start();
    screens->quests->CheckQuests();
    Global::buildings[0].level = 1;
    // Finishes the quest without a click. Unlike OK or Get Reward this path pays nothing, so the
    // wood stays at 0 instead of rising to 40, but the chain still moves on and the panel's quest
    // follows.
    Global::CheckAllQuestEvent();
    EXPECT_TRUE(Record(*first).completed);
    EXPECT_EQ(Wood(), 0) << "finished by the engine, without the reward";
    EXPECT_TRUE(Record(*second).accepted);
    EXPECT_EQ(screens->quests->quest, second);
}

// The tracker on the map follows the current story quest: the stock fills its bar, Claim pays
// once and the next quest takes its place; it gives way to the quest panel.
TEST_F(QuestScreensTest, TheTrackerShowsTheGoalItsProgressAndClaimsOnce) {
    Start();
    // With the quest panel open the tracker would be hidden, so the panel is kept from opening on
    // its own.
    Global::showQuestOnStart = false;
    screens->quests->CheckQuests();
    screens->Frame();
    ASSERT_TRUE(screens->Shown("UIQuestTracker/panel"));
    EXPECT_EQ(screens->TextAt("UIQuestTracker/textTitle"), "First steps");
    // First has a single goal, so the first task line is used and the second stays hidden.
    EXPECT_TRUE(screens->Shown("UIQuestTracker/tasks/0"));
    EXPECT_FALSE(screens->Shown("UIQuestTracker/tasks/1"));
    EXPECT_FALSE(screens->Shown("UIQuestTracker/buttonClaim"));

    Global::buildings[0].level = 1;
    screens->Frame();
    EXPECT_EQ(screens->TextAt("UIQuestTracker/textTitle"), "Goal met!");
    screens->Click("UIQuestTracker/buttonClaim");
    EXPECT_TRUE(Record(*first).completed);
    EXPECT_EQ(Wood(), 40);
    EXPECT_TRUE(Record(*second).accepted);
    EXPECT_FALSE(Global::ClaimQuestReward(*first)) << "paid once, ever";
    EXPECT_EQ(Wood(), 40);

    // The next quest asks for 100 wood: its bar moves with the stock.
    screens->Frame();
    EXPECT_EQ(screens->TextAt("UIQuestTracker/textTitle"), "Second");
    auto bar = [&] { return As<Image>(screens->At("UIQuestTracker/tasks/0/bar"))->fillAmount(); };
    // The 40 wood paid by First already counts towards Second: 40 / 100 = 0.4. Adding 30 makes it
    // 70 / 100 = 0.7.
    EXPECT_FLOAT_EQ(bar(), 0.4f);
    EXPECT_FALSE(screens->Shown("UIQuestTracker/buttonClaim"));
    Global::AddResource({wood, 30});
    screens->Frame();
    EXPECT_FLOAT_EQ(bar(), 0.7f);

    // A tap opens the quest panel, which the tracker gives way to.
    screens->Click("UIQuestTracker/buttonOpen");
    screens->Frame();
    EXPECT_TRUE(screens->Shown("UIQuests/panelInMain"));
    EXPECT_FALSE(screens->Shown("UIQuestTracker/panel"));
}

// Claiming a chapter's last quest, wherever it is claimed, opens its closing panel in the
// player's language (English where that language has no text) until Continue; a quest that
// ends no chapter opens nothing.
TEST_F(QuestScreensTest, AChaptersLastQuestClosesWithItsPanelUntilContinue) {
    first->chapterEndTitleEng = "Chapter 1 complete";
    // Only the title gets a German text. The body has none, so one panel shows a German title over
    // an English body.
    first->chapterEndTitleGer = "Kapitel 1 geschafft";
    first->chapterEndTextEng = "The mill turns. Next: more wood.";
    Start();
    Global::language = Languages::Ger;
    Global::showQuestOnStart = false;
    screens->quests->CheckQuests();
    screens->Frame();
    // Taking the quest up must not open the panel; only the claim does.
    EXPECT_FALSE(screens->Shown("UIChapterEnd/panel"));

    Global::buildings[0].level = 1;
    screens->Frame();
    screens->Click("UIQuestTracker/buttonClaim");
    screens->Frame();
    ASSERT_TRUE(screens->Shown("UIChapterEnd/panel"));
    EXPECT_EQ(screens->TextAt("UIChapterEnd/panel/title"), "Kapitel 1 geschafft");
    EXPECT_EQ(screens->TextAt("UIChapterEnd/panel/textBody"), "The mill turns. Next: more wood.");
    screens->Click("UIChapterEnd/panel/buttonContinue");
    screens->Frame();
    EXPECT_FALSE(screens->Shown("UIChapterEnd/panel"));

    // Second has no chapter texts. Its goal is covered with 40 + 100 wood and it is claimed
    // straight through Global, so the closing panel must stay shut on that path too.
    Global::AddResource({wood, 100});
    EXPECT_TRUE(Global::ClaimQuestReward(*second));
    screens->Frame();
    EXPECT_FALSE(screens->Shown("UIChapterEnd/panel"));
}
