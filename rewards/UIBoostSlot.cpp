/*
 * Builds the widget tree of one boost row and finds its parts again by name. CreateTemplate makes
 * the row once, and the constructor wraps a row of that shape in typed pointers without owning it.
 * The names in both must agree, because they are the only link between them.
 */
#include "rewards/UIBoostSlot.h"

#include "ui/FixedText.h"
#include "ui/WidgetFactory.h"

using namespace WidgetFactory;

namespace {
// Lives at file scope because the coin image keeps its address.
const Sprite coinsIcon{"items/coins.png"};
}

std::unique_ptr<Panel> UIBoostSlot::CreateTemplate() {
    auto slot = std::make_unique<Panel>("slot");
    slot->Place(0, 0, 520, 176);
    slot->backgroundColor = ScreenStyle::rowColor;

    AddImage(*slot, "image", 10, 23, 130, 130);
    AddText(*slot, "textName", 154, 8, 356, 38, 26);
    AddText(*slot, "textInfo", 154, 46, 356, 72, 18, TextAlignment::TopLeft);
    AddText(*slot, "textAction", 154, 124, 86, 44, 20);  // room for "Acheter", "Comprar"
    Button& first = AddButton(*slot, "buttonFirst", "", 242, 124, 112, 44, 24);
    Image& coins = AddImage(first, "imageCoins", 8, 8, 28, 28);
    coins.sprite = &coinsIcon;
    FixedText::Bind(*AddButton(*slot, "buttonSecond", "", 362, 124, 148, 44, 20).label(), "common.watchVideo");
    return slot;
}

// Members are initialised in the order the class declares them, so buttonFirst must stay declared
// before textButtonFirst and imageCoins, which are read through it.
UIBoostSlot::UIBoostSlot(Widget& slot)
    : image(As<Image>(slot.FindChild("image"))),
      textName(As<Text>(slot.FindChild("textName"))),
      textInfo(As<Text>(slot.FindChild("textInfo"))),
      textAction(As<Text>(slot.FindChild("textAction"))),
      buttonFirst(As<Button>(slot.FindChild("buttonFirst"))),
      textButtonFirst(buttonFirst->label()),
      imageCoins(As<Image>(buttonFirst->FindChild("imageCoins"))),
      buttonSecond(As<Button>(slot.FindChild("buttonSecond"))) {}
