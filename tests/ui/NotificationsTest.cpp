/*
 * Drives the notification list through the real screens and checks that the panel and
 * Global::notifications stay in step. Tests put entries into the global list or let game rules
 * raise them, run a frame so that the open button appears, then open the panel and press its
 * widgets. Closing entries changes the list itself, whereas hiding the panel or tapping an entry
 * leaves it as it was. A frame has to run between a change of the list and a look at the slots,
 * because the screen follows the list frame by frame.
 */
#include <gtest/gtest.h>

#include "economy/Ledger.h"
#include "quests/QuestEngine.h"
#include "state/Global.h"
#include "state/InterfaceFlags.h"
#include "tests/support/ContentFixture.h"
#include "tests/support/GameScreensScene.h"
#include "ui/UINotificationsSlot.h"

class NotificationsTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        // Made after the base set-up, so the screens start from the prepared global state.
        screens = std::make_unique<GameScreensScene>();
    }
    void Open() {
        // The open button is shown only while entries wait, so the caller fills the list and runs
        // a frame first. The frame after the press lets the panel build its slots.
        screens->Click("UINotifications/buttonOpen");
        screens->Frame();
    }
    // Counts the widgets under the panel's content, not the entries in the list, so a slot that
    // was left over or not made shows up.
    size_t Slots() { return screens->notifications->content->childCount(); }

    std::unique_ptr<GameScreensScene> screens;
};

TEST_F(NotificationsTest, CounterShowsHowManyWaitAndAnEmptyListCloses) {
    EXPECT_FALSE(screens->Shown("UINotifications/buttonOpen"));
    Global::notifications = {{nullptr, "The Warehouse is full", NotificationsType::resource},
                             {nullptr, "Quest Timber! is Completed", NotificationsType::quest}};
    screens->Frame();
    EXPECT_TRUE(screens->Shown("UINotifications/buttonOpen"));
    EXPECT_EQ(screens->TextAt("UINotifications/textAmount"), "2");

    Open();
    EXPECT_TRUE(screens->Shown("UINotifications/panel"));
    ASSERT_EQ(Slots(), 2u);
    // Slots stand in list order, so child 1 is the second entry, the quest.
    UINotificationsSlot slot(*screens->notifications->content->child(1));
    EXPECT_EQ(slot.text->text, "Quest Timber! is Completed");
    EXPECT_EQ(slot.image->sprite, screens->notifications->spriteNull) << "entries without a picture";

    // Emptied behind the panel's back, without a press: the open panel must notice on the next
    // frame and close itself.
    Global::notifications.clear();
    screens->Frame();
    EXPECT_FALSE(screens->Shown("UINotifications/panel"));
    EXPECT_FALSE(screens->Shown("UINotifications/buttonOpen"));
}

TEST_F(NotificationsTest, ClosingOneOfTwoIdenticalEntriesLeavesTheOther) {
    const Notifications built{nullptr, "Completed construction of the Sawmill", NotificationsType::building};
    const Notifications full{nullptr, "The Warehouse is full", NotificationsType::resource};
    Global::notifications = {built, full, built};
    screens->Frame();
    Open();
    // The press is on the last slot, but removal goes by equality and takes the first match:
    // {built, full, built} becomes {full, built}. Removing by position would leave {built, full}.
    screens->Click("UINotifications/content/2/buttonClose");
    EXPECT_EQ(Global::notifications, (std::vector<Notifications>{full, built}))
        << "the first equal entry goes";
    screens->Frame();
    EXPECT_EQ(Slots(), 2u);
    EXPECT_EQ(screens->effects.oneShots.size(), 2u) << "open and close each click";
    EXPECT_TRUE(screens->Shown("UINotifications/panel"));
}

TEST_F(NotificationsTest, CloseAllEmptiesTheListAndCloseOnlyHidesIt) {
    Global::notifications = {{nullptr, "a", NotificationsType::none},
                             {nullptr, "b", NotificationsType::none}};
    screens->Frame();
    Open();
    screens->Click("UINotifications/buttonClose");
    EXPECT_FALSE(screens->Shown("UINotifications/panel"));
    EXPECT_EQ(Global::notifications.size(), 2u);
    // Works only because the plain close left the entries in place, so the open button is still
    // there to press.
    Open();
    screens->Click("UINotifications/buttonCloseAll");
    EXPECT_TRUE(Global::notifications.empty());
    EXPECT_FALSE(screens->Shown("UINotifications/panel"));
    EXPECT_FALSE(screens->Shown("UINotifications/buttonOpen"));
}

TEST_F(NotificationsTest, TappingAnEntryLeadsToItsScreenAndKeepsIt) {
    struct Case {
        NotificationsType type;
        // A pointer to member rather than a panel pointer, because each case builds its own scene
        // and the panel must be looked up in that scene's menu.
        Panel* UIMenu::*screen;  // nullptr: no screen opens
    };
    const Case cases[] = {
        {NotificationsType::quest, &UIMenu::panelTown},
        {NotificationsType::building, &UIMenu::panelBuild},
        {NotificationsType::research, &UIMenu::panelResearch},
        {NotificationsType::boosts, &UIMenu::panelBoosts},
        {NotificationsType::people, &UIMenu::panelPeople},
        {NotificationsType::none, nullptr},
        {NotificationsType::resource, nullptr},
    };
    for (const Case& c : cases) {
        screens.reset();  // first: its engine reset would take the next scene with it
        screens = std::make_unique<GameScreensScene>();  // nothing open
        const Notifications entry{nullptr, "entry", c.type};
        Global::notifications = {entry};
        screens->Frame();
        Open();
        screens->Click("UINotifications/content/0/button");
        UIMenu& menu = *screens->menu;
        // For types without a screen this expects null, so a tap on them closes the list and opens
        // nothing.
        EXPECT_EQ(menu.lastMenuShown, c.screen ? menu.*c.screen : nullptr) << int(c.type);
        EXPECT_FALSE(screens->Shown("UINotifications/panel")) << int(c.type);
        EXPECT_EQ(Global::notifications, std::vector<Notifications>{entry}) << int(c.type);
        if (c.type == NotificationsType::quest) {
            EXPECT_TRUE(InterfaceFlags::showTownQuests);
            EXPECT_TRUE(screens->Shown("UIQuests/panel")) << "the quest list in the town's quests tab";
        }
        if (c.type == NotificationsType::building) {
            EXPECT_TRUE(InterfaceFlags::showBuilding);
        }
    }
}

// Entries the rules raise are written again in the language the player picks afterwards, and
// the same event raised again in the new language is still listed once.
TEST_F(NotificationsTest, EntriesReadInTheLanguagePickedAfterTheyWereRaised) {
    // The fixture's scene goes before other content is installed; the next one is then built on
    // that content.
    screens.reset();
    ContentFixture content;
    ScriptableResource& wood = content.Resource("Wood");
    ScriptableQuest& hoarder = content.Quest("Hoarder", QuestType::achievement);  // no criteria: met
    hoarder.nameEng = "Hoarder";
    hoarder.nameGer = "Hamsterer";
    content.Install();
    screens = std::make_unique<GameScreensScene>();
    // With room for 10, the first addition fits exactly and meets the quest; the five after it
    // find no room. That fixes the order of the two entries: quest first, warehouse second.
    Global::itemsAmountMax = 10;
    Global::AddResource({&wood, 10});
    Global::AddResource({&wood, 5});  // the warehouse is full
    Global::CheckAllQuestEvent();
    ASSERT_EQ(Global::notifications.size(), 2u);
    screens->Frame();
    Open();
    // Wraps the slot afresh on each call, so it reads the widget that is in the panel now, even if
    // the slots were rebuilt after the language changed.
    const auto shown = [&](size_t slot) {
        return UINotificationsSlot(*screens->notifications->content->child(slot)).text->text;
    };
    EXPECT_EQ(shown(0), "Quest Hoarder is Completed");  // at the first addition
    EXPECT_EQ(shown(1), "The Warehouse is full");

    Global::language = Languages::Ger;
    screens->Frame();
    EXPECT_EQ(shown(0), "Auftrag „Hamsterer“ erfüllt");
    EXPECT_EQ(shown(1), "Das Lager ist voll");
    // Raises both events again under German. The entries were first raised under English, so
    // recognising them as the same cannot depend on the sentence in which they were written.
    Global::AddResource({&wood, 5});
    Global::CheckAllQuestEvent();
    EXPECT_EQ(Global::notifications.size(), 2u) << "the same two events, not listed again";
}
