/*
 * Builds the ingredient and requirement rows from one shared layout and fills them. CreateRow
 * gives both kinds the same child names, so one view class serves both.
 */
#include "buildings/UIIngredientSlot.h"

#include "ui/ContentLanguage.h"
#include "ui/WidgetFactory.h"

using namespace WidgetFactory;

namespace {

std::unique_ptr<Panel> CreateRow(bool withButton) {
    auto row = std::make_unique<Panel>("slot");
    row->Place(0, 0, 460, 52);
    if (withButton) {
        // The button is added before the picture and the texts and stretched over the row, so it
        // lies beneath them as the row's background.
        Button& button = row->AddChild<Button>("button");
        button.Stretch();
        button.color = {0.93f, 0.87f, 0.74f, 1};
    }
    AddImage(*row, "image", 4, 2, 48, 48);
    AddText(*row, "textName", 62, 0, 240, 52);
    AddText(*row, "textValue", 300, 0, 152, 52, 22, TextAlignment::Right);
    return row;
}

}  // namespace

std::unique_ptr<Panel> UIIngredientSlot::CreateResourceTemplate() {
    return CreateRow(false);
}

std::unique_ptr<Panel> UIIngredientSlot::CreateRequirementTemplate() {
    return CreateRow(true);
}

UIIngredientSlot::UIIngredientSlot(Widget& slot)
    : image(As<Image>(slot.FindChild("image"))),
      textName(As<Text>(slot.FindChild("textName"))),
      textValue(As<Text>(slot.FindChild("textValue"))),
      button(As<Button>(slot.FindChild("button"))) {}

// The colour is written on each call, so a reused row turns from red back to black once its
// requirement is met.
void UIIngredientSlot::Show(const Sprite* picture, const std::string& name, const std::string& value, bool met) {
    image->sprite = picture;
    ContentLanguage::Apply(*textName, name);
    textValue->text = value;
    textValue->color = MetColor(met);
}
