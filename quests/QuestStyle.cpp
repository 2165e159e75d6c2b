/*
 * Builds the wooden button of the quest screens: the picture is drawn untinted, and the given
 * caption is set at creation, before the label's colour and size.
 */
#include "quests/QuestStyle.h"

#include "ui/ScreenStyle.h"

namespace QuestStyle {

namespace {
const Sprite buttonPicture{"ui/button.png"};
}

Button& AddButton(Widget& parent, const char* name, const char* caption, float fontSize) {
    auto& button = parent.AddChild<Button>(name, caption);
    button.sprite = &buttonPicture;
    button.color = ScreenStyle::untinted;
    Text* label = button.label();
    label->color = {1, 0.97f, 0.9f, 1};
    label->fontSize = fontSize;
    return button;
}

}  // namespace QuestStyle
