#include "quests/UIQuestSlot.h"

#include "platform/assets/Sprite.h"
#include "quests/UIQuestStyle.h"
#include "ui/ScreenStyle.h"

namespace {
const Sprite completedMark{"ui/quest_completed.png"};
}

std::unique_ptr<Panel> UIQuestSlot::CreateTemplate(float width) {
    auto row = ScreenStyle::CreateListRow("UIQuestSlot", width, height, 8, 8, height - 16);
    ScreenStyle::AddRowLabel(*row, "textName", height, 6, width - 2 * height, 36, 22, ScreenStyle::questText);
    auto& slider = row->AddChild<Slider>("sliderValue", 0.0f, 100.0f);
    slider.Place(height, 50, width - 2 * height, 20);
    slider.raycastTarget = false;  // progress to read; the press opens the quest
    slider.fillColor = {0.36f, 0.62f, 0.24f, 1};
    // The mark of a finished quest is a button of its own: it opens the small claim popup.
    auto& mark = row->AddChild<Button>("completed");
    mark.sprite = &completedMark;
    mark.color = ScreenStyle::untinted;
    mark.Place(width - height + 14, 14, height - 28, height - 28);
    mark.SetActive(false);
    return row;
}

UIQuestSlot::UIQuestSlot(Widget& row)
    : button(As<Button>(row.FindChild("button"))),
      image(As<Image>(row.FindChild("image"))),
      textName(As<Text>(row.FindChild("textName"))),
      sliderValue(As<Slider>(row.FindChild("sliderValue"))),
      completed(As<Button>(row.FindChild("completed"))) {}
