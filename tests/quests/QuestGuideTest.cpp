/*
 * Checks where the quest guide puts its pulse, on the full set of game screens. Each run builds
 * two chained quests, installs them, creates the screens, lets the quest engine take up the first
 * quest and runs a frame, after which the guide's target and pulse can be read. The tests then
 * press buttons through the canvas and claim rewards through Global, and watch the pulse stop or
 * move on to the next quest's button.
 */
#include "quests/UIQuestGuide.h"

#include <gtest/gtest.h>

#include <memory>

#include "quests/QuestEngine.h"
#include "tests/support/ContentFixture.h"
#include "tests/support/GameScreensScene.h"

namespace {

// A story chain First -> Second on the game's screens with the guide.
class QuestGuideTest : public StateTest {
protected:
    void Prepare(PromptType firstPrompt, PromptType secondPrompt) {
        // Assigning a new scene below would destroy the old one only after the new one was built,
        // so the old one goes first.
        screens.reset();
        content = std::make_unique<ContentFixture>();
        first = &content->Quest("First");
        first->promptType = firstPrompt;
        second = &content->Quest("Second");
        second->predecessor = first;
        second->promptType = secondPrompt;
        content->Install();
        screens = std::make_unique<GameScreensScene>();
        Global::showQuestOnStart = false;  // the quest panel would cover the menu
        screens->quests->CheckQuests();
        screens->Frame();
    }
    const Button* ButtonAt(const char* path) { return As<Button>(screens->At(path)); }
    // False in three cases: no button at the path, no pulse over it, or a pulse that is inactive
    // in the hierarchy.
    bool Pulsing(const char* path) {
        const Button* button = ButtonAt(path);
        const Image* pulse = button ? screens->guide->PulseOver(*button) : nullptr;
        return pulse && pulse->activeInHierarchy();
    }

    std::unique_ptr<ContentFixture> content;
    ScriptableQuest *first = nullptr, *second = nullptr;
    // Declared after content, so on destruction the screens go before the content they show.
    std::unique_ptr<GameScreensScene> screens;
};

TEST_F(QuestGuideTest, TheCurrentQuestsPromptPulsesItsButtonWithoutCoveringIt) {
    struct Case {
        PromptType prompt;
        const char* button;  // nullptr: the guide shows nothing
    };
    const Case cases[] = {
        {PromptType::building, "UIMenu/buttonBuild"},     {PromptType::workers, "UIMenu/buttonBuild"},
        {PromptType::research, "UIMenu/buttonResearch"}, {PromptType::heroes, "UIMenu/buttonPeople"},
        {PromptType::boosts, "UIMenu/buttonBoosts"},     {PromptType::shop, "UIMenu/buttonShop"},
        {PromptType::quest, "UIMenu/buttonTown"},         {PromptType::none, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.prompt));
        Prepare(c.prompt, PromptType::none);
        if (!c.button) {
            EXPECT_EQ(screens->guide->target(), nullptr);
            continue;
        }
        ASSERT_EQ(screens->guide->target(), ButtonAt(c.button));
        EXPECT_TRUE(Pulsing(c.button));
        const Image& pulse = *screens->guide->PulseOver(*ButtonAt(c.button));
        const float before = pulse.color.a;
        // Prepare has run one frame already; thirty more give the alpha time to move away from the
        // sampled value.
        for (int i = 0; i < 30; ++i) screens->Frame();
        EXPECT_NE(pulse.color.a, before) << "it pulses";
        // A finger on the button presses the button, not the pulse over it.
        EXPECT_EQ(screens->canvas().CoveringWidget(*ButtonAt(c.button)), nullptr);
        const ActionResult press = screens->canvas().Click(c.button, true);
        EXPECT_TRUE(press.ok) << press.error;
    }
}

TEST_F(QuestGuideTest, ThePulseStopsOncePressedAndFollowsTheNextQuest) {
    Prepare(PromptType::building, PromptType::research);
    EXPECT_TRUE(Pulsing("UIMenu/buttonBuild"));
    EXPECT_FALSE(Pulsing("UIMenu/buttonResearch"));

    screens->Click("UIMenu/buttonBuild");
    EXPECT_FALSE(Pulsing("UIMenu/buttonBuild"));
    EXPECT_EQ(screens->guide->target(), nullptr);
    screens->Click("UIMenu/buttonBuild");  // closed again: the guide stays quiet for this quest
    EXPECT_FALSE(Pulsing("UIMenu/buttonBuild"));

    // Neither quest is given a goal here, so the claim goes through at once.
    ASSERT_TRUE(Global::ClaimQuestReward(*first));
    screens->quests->CheckQuests();
    screens->Frame();
    EXPECT_EQ(Global::FindCurrentStoryQuest(), second);
    EXPECT_TRUE(Pulsing("UIMenu/buttonResearch"));
    EXPECT_FALSE(Pulsing("UIMenu/buttonBuild"));

    ASSERT_TRUE(Global::ClaimQuestReward(*second));
    // No CheckQuests this time: a frame alone must make the guide drop the claimed quest's button.
    screens->Frame();
    EXPECT_EQ(screens->guide->target(), nullptr) << "no story quest, no guide";
    EXPECT_FALSE(Pulsing("UIMenu/buttonResearch"));
}

}  // namespace
