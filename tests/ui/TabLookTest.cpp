/*
 * Checks how TabLook::Show dresses a tab button for its state: the colour, whether it can be
 * pressed, the line saying what unlocks it, and where the caption sits. The first test runs a
 * table with a new button for each row. The second calls Show twice on one button, as the look
 * must follow the latest call.
 */
#include "ui/TabLook.h"

#include <gtest/gtest.h>

#include "ui/ScreenStyle.h"

namespace {

using TabLook::TabState;

TEST(TabLook, EachStateHasItsColourPressabilityAndLine) {
    struct Case {
        const char* what;
        TabState state;
        const char* unlockText;
        Color color;
        bool pressable;
        bool lineShown;
    };
    const Case cases[] = {
        {"selected", TabState::selected, "", ScreenStyle::selectedColor, true, false},
        {"open", TabState::open, "", ScreenStyle::tabColor, true, false},
        {"locked, saying why", TabState::locked, "needs Warehouse", ScreenStyle::unselectedColor, false, true},
        {"locked, nothing to say", TabState::locked, "", ScreenStyle::unselectedColor, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Button tab("tab", "Mining");
        TabLook::Show(tab, c.state, c.unlockText);
        EXPECT_EQ(tab.color, c.color);
        EXPECT_EQ(tab.interactable, c.pressable);
        const Text* line = TabLook::UnlockLine(tab);
        // A tab with no line object passes as "not shown", just like one whose line is hidden.
        EXPECT_EQ(line && line->activeSelf(), c.lineShown);
        if (c.lineShown) EXPECT_EQ(line->text, c.unlockText);
        EXPECT_EQ(tab.label()->alignment, c.lineShown ? TextAlignment::Top : TextAlignment::Center)
            << "the caption makes room for the line";
    }
}

TEST(TabLook, ALockedTabThatOpensLosesItsLine) {
    Button tab("tab", "Mining");
    TabLook::Show(tab, TabState::locked, "needs Cabin");
    TabLook::Show(tab, TabState::open);
    // The line made for the locked look stays on the tab and is only hidden, so UnlockLine still
    // finds it.
    ASSERT_NE(TabLook::UnlockLine(tab), nullptr);
    EXPECT_FALSE(TabLook::UnlockLine(tab)->activeSelf());
    EXPECT_EQ(tab.label()->alignment, TextAlignment::Center);
    EXPECT_TRUE(tab.interactable);
}

}  // namespace
