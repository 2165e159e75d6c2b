/*
 * Builds the widget tree of one hero card and finds the widgets of such a tree again by name.
 * CreateTemplate and the constructor must use the same names. A UIPeopleSlot owns nothing: its
 * pointers last as long as the card it was given.
 */
#include "heroes/UIPeopleSlot.h"

#include "ui/FixedText.h"
#include "ui/WidgetFactory.h"

using namespace WidgetFactory;

std::unique_ptr<Panel> UIPeopleSlot::CreateTemplate() {
    auto slot = std::make_unique<Panel>("slot");
    slot->Place(0, 0, 162, 236);
    Button& button = slot->AddChild<Button>("button");
    button.Stretch();
    button.color = ScreenStyle::rowColor;
    AddImage(*slot, "rarityImage", 6, 6, 150, 150);
    AddImage(*slot, "image", 14, 14, 134, 134);
    Text& wanted = FixedText::Bind(AddText(*slot, "textWanted", 6, 60, 150, 40, 30, TextAlignment::Center),
                                   "heroes.wanted");
    wanted.color = {0.72f, 0.10f, 0.06f, 1};
    AddText(*slot, "textName", 4, 156, 154, 28, 17, TextAlignment::Center).color = ScreenStyle::darkText;
    AddText(*slot, "textRarity", 4, 182, 154, 22, 15, TextAlignment::Center).color = ScreenStyle::mutedText;
    Image& level = AddImage(*slot, "imageLevel", 112, 8, 42, 42);
    level.color = ScreenStyle::goldColor;
    // A child of the badge, so it is placed from the badge's corner and hidden along with it.
    AddText(level, "textLevel", 0, 0, 42, 42, 24, TextAlignment::Center);
    AddText(*slot, "textInfo", 4, 204, 154, 30, 20, TextAlignment::Center);
    return slot;
}

// Members are set in the order they are declared, so imageLevel must stay ahead of textLevel,
// which is looked up inside it.
UIPeopleSlot::UIPeopleSlot(Widget& slot)
    : button(As<Button>(slot.FindChild("button"))),
      rarityImage(As<Image>(slot.FindChild("rarityImage"))),
      image(As<Image>(slot.FindChild("image"))),
      textWanted(As<Text>(slot.FindChild("textWanted"))),
      textName(As<Text>(slot.FindChild("textName"))),
      textRarity(As<Text>(slot.FindChild("textRarity"))),
      imageLevel(As<Image>(slot.FindChild("imageLevel"))),
      textLevel(As<Text>(imageLevel->FindChild("textLevel"))),
      textInfo(As<Text>(slot.FindChild("textInfo"))) {}
