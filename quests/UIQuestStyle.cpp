/*
 * Makes the wooden button of the quest screens. It is created without a caption: the label gets
 * its colour and size here and its text through the binding to captionKey.
 */
#include "quests/UIQuestStyle.h"

#include "ui/FixedText.h"
#include "ui/ScreenStyle.h"

namespace UIQuestStyle {

namespace {
const Sprite buttonPicture{"ui/button.png"};
}

Button& AddButton(Widget& parent, const char* name, const char* captionKey, float fontSize) {
    auto& button = parent.AddChild<Button>(name);
    button.sprite = &buttonPicture;
    button.color = ScreenStyle::untinted;
    Text* label = button.label();
    label->color = {1, 0.97f, 0.9f, 1};
    label->fontSize = fontSize;
    FixedText::Bind(*label, captionKey);
    return button;
}

}  // namespace UIQuestStyle
