#include "ui/ScreenStyle.h"

namespace ScreenStyle {

Text& AddTitle(Widget& screen, const std::string& title) {
    Text& text = screen.AddChild<Text>("title", title);
    text.anchorMin = {0, 0};
    text.anchorMax = {1, 0};
    text.offsetMin = {16, 8};
    text.offsetMax = {-16, 8 + titleHeight};
    text.fontSize = 34;
    text.color = darkText;
    return text;
}

Button& AddDialogButton(Widget& panel, const char* name, const std::string& caption, float y) {
    Button& button = panel.AddChild<Button>(name, caption);
    button.anchorMin = {0.5f, 0};
    button.anchorMax = {0.5f, 0};
    button.offsetMin = {-150, y};
    button.offsetMax = {150, y + 60};
    button.color = tabColor;
    button.label()->fontSize = 24;
    button.label()->color = darkText;
    return button;
}

}  // namespace ScreenStyle
