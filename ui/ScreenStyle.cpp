/*
 * Builds the widgets that screens share, placing most of them by anchors and offsets. Anchors are
 * fractions of the parent and offsets are added to them, with y growing downwards, so anchors 0 to
 * 1 stretch with the parent while equal anchors fix the size.
 */
#include "ui/ScreenStyle.h"

namespace ScreenStyle {

Text& AddTitle(Widget& screen, const std::string& title) {
    Text& text = screen.AddChild<Text>("title", title);
    text.anchorMin = {0, 0};
    text.anchorMax = {1, 0};
    // In a parent 480 wide the title runs from x 16 to 464 and from y 8 to 64.
    text.offsetMin = {16, 8};
    text.offsetMax = {-16, 8 + titleHeight};
    text.fontSize = 34;
    text.color = darkText;
    return text;
}

Panel& AddDialog(Widget& parent, const std::string& name, float boxHeight) {
    Panel& dialog = parent.AddChild<Panel>(name);
    dialog.Stretch();
    dialog.backgroundColor = {0.05f, 0.03f, 0.02f, 0.6f};
    dialog.raycastTarget = true;
    // Callers fill the dialog while it is hidden and activate the layer, not the box, to show it.
    dialog.SetActive(false);
    Panel& box = dialog.AddChild<Panel>("box");
    box.anchorMin = {0.5f, 0.5f};
    box.anchorMax = {0.5f, 0.5f};
    // Offsets count from the centre: a boxHeight of 300 gives -150 to 150, and the width is always
    // 480.
    box.offsetMin = {-240, -boxHeight / 2};
    box.offsetMax = {240, boxHeight / 2};
    box.backgroundColor = screenColor;
    box.raycastTarget = true;
    return dialog;
}

Panel& DialogBox(Panel& dialog) {
    // Finds the box by the name AddDialog gave it, so only layers made there may be passed and the
    // two names must stay the same.
    return *As<Panel>(dialog.FindChild("box"));
}

Text& AddParagraph(Widget& box, const std::string& name, const std::string& text, float y, float height) {
    Text& paragraph = box.AddChild<Text>(name, text);
    paragraph.anchorMin = {0, 0};
    paragraph.anchorMax = {1, 0};
    paragraph.offsetMin = {24, y};
    paragraph.offsetMax = {-24, y + height};
    paragraph.alignment = TextAlignment::Top;
    paragraph.fontSize = 22;
    paragraph.color = darkText;
    return paragraph;
}

void UseFontSet(Widget& widget, FontSet set) {
    if (auto* text = As<Text>(&widget)) text->font.set = set;
    // Widgets that are not labels are still walked through, since labels may sit deeper, as a
    // button's caption does.
    for (std::size_t i = 0; i < widget.childCount(); ++i) UseFontSet(*widget.child(i), set);
}

Button& AddDialogButton(Widget& panel, const std::string& name, const std::string& caption, float y) {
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

std::unique_ptr<Panel> CreateListRow(const std::string& name, float width, float height, float imageX,
                                     float imageY, float imageSide) {
    auto row = std::make_unique<Panel>(name);
    row->Place(0, 0, width, height);
    auto& button = row->AddChild<Button>("button");
    button.Stretch();
    button.color = dialogButtonColor;
    // Added after the button, which fills the whole row and would otherwise cover the picture.
    row->AddChild<Image>("image").Place(imageX, imageY, imageSide, imageSide);
    return row;
}

Text& AddRowLabel(Panel& row, const char* name, float x, float y, float width, float height, float fontSize,
                  Color color) {
    auto& text = row.AddChild<Text>(name);
    text.Place(x, y, width, height);
    text.alignment = TextAlignment::Left;
    text.fontSize = fontSize;
    text.color = color;
    return text;
}

}  // namespace ScreenStyle
