/*
 * Builds the row template for goal and reward lines and finds the parts of a row made from it.
 * Child names tie the two halves together: a child renamed in CreateTemplate must be renamed in
 * the constructor's lookups too.
 */
#include "quests/UIQuestTaskSlot.h"

#include "quests/UIQuestStyle.h"
#include "ui/ScreenStyle.h"

std::unique_ptr<Panel> UIQuestTaskSlot::CreateTemplate(float width) {
    auto row = ScreenStyle::CreateListRow("UIQuestTaskSlot", width, height, 6, 4, height - 8);
    ScreenStyle::AddRowLabel(*row, "textName", height + 4, 0, width - 2 * height - 8, height, 20,
                             ScreenStyle::questText);
    auto& toggle = row->AddChild<Toggle>("toggle");
    toggle.Place(width - height + 6, 6, height - 12, height - 12);
    toggle.raycastTarget = false;  // a tick to read, not to press: the press goes to the line
    return row;
}

UIQuestTaskSlot::UIQuestTaskSlot(Widget& row)
    : button(As<Button>(row.FindChild("button"))),
      image(As<Image>(row.FindChild("image"))),
      textName(As<Text>(row.FindChild("textName"))),
      toggle(As<Toggle>(row.FindChild("toggle"))) {}
