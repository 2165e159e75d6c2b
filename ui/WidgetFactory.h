#pragma once
// Short-hands the screens use to lay out their widgets at fixed places (reference units from the
// parent's top-left corner), in the look of the game's screens.
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"
#include "ui/ScreenStyle.h"

namespace WidgetFactory {

Text& AddText(Widget& parent, const std::string& name, float x, float y, float width, float height,
              float fontSize = 22, TextAlignment alignment = TextAlignment::Left,
              const std::string& text = {});
Button& AddButton(Widget& parent, const std::string& name, const std::string& label, float x, float y,
                  float width, float height, float fontSize = 24);
// A picture that lets presses through to what lies under it.
Image& AddImage(Widget& parent, const std::string& name, float x, float y, float width, float height);
Panel& AddPanel(Widget& parent, const std::string& name, float x, float y, float width, float height,
                Color background = {0, 0, 0, 0});

}  // namespace WidgetFactory
