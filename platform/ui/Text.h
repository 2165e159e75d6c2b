#pragma once
// A label.
#include "platform/ui/Widget.h"

enum class FontFamily { Plain, Rich };  // Rich reads simple markup such as <b> and <color=#rrggbb>
enum class FontSet { English, Russian };

struct Font {
    FontFamily family = FontFamily::Plain;
    FontSet set = FontSet::English;
    friend bool operator==(Font a, Font b) = default;
};

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

class Text : public Widget {
public:
    explicit Text(std::string name = {}, std::string text = {});
    WidgetKind kind() const override { return WidgetKind::Text; }
    std::string DisplayText() const override { return text; }

    std::string text;
    // When set, the game fills text from its text table under this key, again whenever the
    // language changes.
    std::string key;
    Color color{0, 0, 0, 1};
    Font font;
    float fontSize = 24;  // reference units
    TextAlignment alignment = TextAlignment::Center;

protected:
    std::unique_ptr<Widget> CloneSelf() const override { return std::make_unique<Text>(*this); }
};
