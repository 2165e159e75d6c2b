/*
 * Adds a child to the given parent, places it and gives it the common colours, then returns a
 * reference so that the caller can adjust it or keep its address.
 */
#include "ui/WidgetFactory.h"

namespace WidgetFactory {

// The dark colour is not a parameter; a caller wanting another sets it on the returned label.
Text& AddText(Widget& parent, const std::string& name, float x, float y, float width, float height,
              float fontSize, TextAlignment alignment, const std::string& text) {
    Text& label = parent.AddChild<Text>(name, text);
    label.Place(x, y, width, height);
    label.fontSize = fontSize;
    label.alignment = alignment;
    label.color = ScreenStyle::darkText;
    return label;
}

// Callers with translated captions pass an empty label and bind the text afterwards.
Button& AddButton(Widget& parent, const std::string& name, const std::string& label, float x, float y,
                  float width, float height, float fontSize) {
    Button& button = parent.AddChild<Button>(name, label);
    button.Place(x, y, width, height);
    button.color = ScreenStyle::tabColor;
    button.label()->fontSize = fontSize;
    button.label()->color = ScreenStyle::darkText;
    return button;
}

// No picture is set here, so the caller has to assign one.
Image& AddImage(Widget& parent, const std::string& name, float x, float y, float width, float height) {
    Image& image = parent.AddChild<Image>(name);
    image.Place(x, y, width, height);
    image.raycastTarget = false;
    return image;
}

// The default background has alpha 0, which makes the panel an invisible container.
Panel& AddPanel(Widget& parent, const std::string& name, float x, float y, float width, float height,
                Color background) {
    Panel& panel = parent.AddChild<Panel>(name);
    panel.Place(x, y, width, height);
    panel.backgroundColor = background;
    return panel;
}

}  // namespace WidgetFactory
