// The info line lies over the game for a few seconds: meanwhile the player still sees the
// counters a gain flies to, the quest tracker, the menu and the dialog that opened with it.
#include "ui/UIInfo.h"

#include <gtest/gtest.h>

#include "quests/QuestEngine.h"
#include "tests/support/ContentFixture.h"
#include "tests/support/GameScreensScene.h"

namespace {

class InfoLine : public StateTest {
protected:
    ContentFixture content;
};

TEST_F(InfoLine, HidesNothingThePlayerWatchesWhileItShows) {
    content.Coins();
    content.Dollars();
    ScriptableBuilding& mill = content.Building("Mill");
    ScriptableQuest& quest = content.Quest("First");
    quest.buildings = {&mill};
    quest.chapterEndTitleEng = "Chapter 1 complete";
    quest.chapterEndTextEng = "The mill turns.";
    content.Install();
    {
        GameScreensScene screens;
        Global::showQuestOnStart = false;
        screens.quests->CheckQuests();
        screens.Frame();
        screens.chapterEnd->Show(quest);
        screens.info->Show("Quest First is Completed");
        screens.Frame();
        ASSERT_TRUE(screens.Shown("UIInfo/panel"));
        ASSERT_TRUE(screens.Shown("UIChapterEnd/panel"));
        const Rect line = screens.info->panel->rect();
        for (const char* watched : {"UIMenu/buttonCoins", "UIMenu/buttonDollars", "UIMenu/buttonWorkers",
                                    "UIMenu/animBottom", "UIQuestTracker/panel", "UIChapterEnd/panel/box"}) {
            const Widget* widget = screens.At(watched);
            ASSERT_NE(widget, nullptr) << watched;
            EXPECT_FALSE(line.Overlaps(widget->rect())) << "the info line covers " << watched;
        }
    }
}

}  // namespace
