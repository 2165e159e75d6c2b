#pragma once
// The look the quest screens share: parchment panels with dark ink and wooden buttons.
#include "platform/assets/Sprite.h"
#include "platform/ui/Button.h"

namespace QuestStyle {

inline const Sprite panelPicture{"ui/panel.png"};
inline constexpr Color ink{0.25f, 0.16f, 0.08f, 1};

// A wooden button with a light label; placed by the caller.
Button& AddButton(Widget& parent, const char* name, const char* caption, float fontSize);

}  // namespace QuestStyle
