#pragma once
// The look the quest screens share: parchment panels with dark text and wooden buttons.
#include "platform/assets/Sprite.h"
#include "platform/ui/Button.h"

namespace UIQuestStyle {

inline const Sprite panelPicture{"ui/panel.png"};

// A wooden button with a light label showing the text under captionKey; placed by the caller.
Button& AddButton(Widget& parent, const char* name, const char* captionKey, float fontSize);

}  // namespace UIQuestStyle
