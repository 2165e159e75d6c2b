#include "quests/UIQuestTaskSlot.h"

#include "quests/QuestStyle.h"

std::unique_ptr<Panel> UIQuestTaskSlot::CreateTemplate(float width) {
    auto row = std::make_unique<Panel>("UIQuestTaskSlot");
    row->Place(0, 0, width, height);
    auto& button = row->AddChild<Button>("button");
    button.Stretch();
    button.color = {0.95f, 0.9f, 0.78f, 1};
    auto& image = row->AddChild<Image>("image");
    image.Place(6, 4, height - 8, height - 8);
    auto& text = row->AddChild<Text>("textName");
    text.Place(height + 4, 0, width - 2 * height - 8, height);
    text.alignment = TextAlignment::Left;
    text.fontSize = 20;
    text.color = QuestStyle::ink;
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
