/*
 * Builds a notification row and wraps an existing one; the wrapper finds its widgets by name, so a
 * name changed in one place must change in the other.
 */
#include "ui/UINotificationsSlot.h"

#include "ui/ScreenStyle.h"

std::unique_ptr<Panel> UINotificationsSlot::CreateTemplate(float width) {
    auto row = ScreenStyle::CreateListRow("UINotificationsSlot", width, height, 8, 8, height - 16);
    // With a height of 72 the text ends at width - 64, 6 before the close button begins.
    ScreenStyle::AddRowLabel(*row, "text", height, 0, width - 2 * height + 8, height, 20,
                             ScreenStyle::darkText);
    auto& close = row->AddChild<Button>("buttonClose", "X");
    close.Place(width - height + 14, 14, height - 28, height - 28);
    close.color = ScreenStyle::closeColor;
    if (Text* label = close.label()) label->color = ScreenStyle::lightText;
    return row;
}

UINotificationsSlot::UINotificationsSlot(Widget& row)
    : button(As<Button>(row.FindChild("button"))),
      image(As<Image>(row.FindChild("image"))),
      text(As<Text>(row.FindChild("text"))),
      buttonClose(As<Button>(row.FindChild("buttonClose"))) {}
