#include "ui/UINotificationsSlot.h"

#include "ui/ScreenStyle.h"

std::unique_ptr<Panel> UINotificationsSlot::CreateTemplate(float width) {
    auto row = std::make_unique<Panel>("UINotificationsSlot");
    row->Place(0, 0, width, height);
    auto& button = row->AddChild<Button>("button");
    button.Stretch();
    button.color = {0.95f, 0.9f, 0.78f, 1};
    auto& image = row->AddChild<Image>("image");
    image.Place(8, 8, height - 16, height - 16);
    auto& text = row->AddChild<Text>("text");
    text.Place(height, 0, width - 2 * height + 8, height);
    text.alignment = TextAlignment::Left;
    text.fontSize = 20;
    text.color = ScreenStyle::darkText;
    auto& close = row->AddChild<Button>("buttonClose", "X");
    close.Place(width - height + 14, 14, height - 28, height - 28);
    close.color = {0.72f, 0.3f, 0.2f, 1};
    if (Text* label = close.label()) label->color = ScreenStyle::lightText;
    return row;
}

UINotificationsSlot::UINotificationsSlot(Widget& row)
    : button(As<Button>(row.FindChild("button"))),
      image(As<Image>(row.FindChild("image"))),
      text(As<Text>(row.FindChild("text"))),
      buttonClose(As<Button>(row.FindChild("buttonClose"))) {}
