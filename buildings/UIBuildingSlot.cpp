/*
 * Builds the widget tree of one building row and gives typed access to its parts. CreateTemplate
 * names each child, and the constructor looks the same names up in a copy, so a name changed on
 * one side has to change on the other.
 */
#include "buildings/UIBuildingSlot.h"

#include "ui/FixedText.h"
#include "ui/WidgetFactory.h"

using namespace WidgetFactory;

std::unique_ptr<Panel> UIBuildingSlot::CreateTemplate() {
    auto slot = std::make_unique<Panel>("slot");
    slot->Place(0, 0, 500, 118);
    // The button lies under the rest and covers the slot, so a press anywhere selects it.
    Button& button = slot->AddChild<Button>("button");
    button.Stretch();
    button.color = ScreenStyle::rowColor;

    AddImage(*slot, "image", 10, 9, 100, 100);
    AddText(*slot, "textName", 124, 8, 300, 40, 26);
    // The time text is a child of this panel, so hiding the panel hides the countdown with it.
    Panel& time = AddPanel(*slot, "panelTime", 124, 50, 170, 30, ScreenStyle::goldColor);
    AddText(time, "textTime", 0, 0, 170, 30, 20, TextAlignment::Center);
    FixedText::Bind(AddText(*slot, "captionWorkers", 124, 84, 100, 28, 20, TextAlignment::Left), "common.workers");
    AddText(*slot, "textWorkers", 224, 84, 100, 28, 20);
    AddText(*slot, "textLevel", 370, 70, 116, 40, 26, TextAlignment::Right);
    Image& redPrompt = AddImage(*slot, "redPrompt", 462, 8, 28, 28);
    redPrompt.color = {0.86f, 0.12f, 0.10f, 1};
    redPrompt.SetActive(false);
    return slot;
}

// textTime is looked up through panelTime, so panelTime has to stay declared before it: members
// initialise in declaration order.
UIBuildingSlot::UIBuildingSlot(Widget& slot)
    : button(As<Button>(slot.FindChild("button"))),
      image(As<Image>(slot.FindChild("image"))),
      textName(As<Text>(slot.FindChild("textName"))),
      panelTime(slot.FindChild("panelTime")),
      textTime(As<Text>(panelTime->FindChild("textTime"))),
      textWorkers(As<Text>(slot.FindChild("textWorkers"))),
      textLevel(As<Text>(slot.FindChild("textLevel"))),
      redPrompt(As<Image>(slot.FindChild("redPrompt"))) {}
