#pragma once
// A container: places its children freely or in a vertical, horizontal or grid layout, may
// scroll along its layout axis, may draw a background, and can slide in and out (animation).
#include "platform/assets/Sprite.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Widget.h"

enum class PanelLayout { None, Vertical, Horizontal, Grid };

struct Padding {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

class Panel : public Widget {
public:
    explicit Panel(std::string name = {});
    Panel(const Panel& other);
    WidgetKind kind() const override { return WidgetKind::Panel; }

    PanelLayout layout = PanelLayout::None;
    float spacing = 0;  // between children, reference units
    Padding padding;
    Vec2 cellSize{100, 100};  // grid cells
    int columns = 1;          // grid columns (at least 1)

    // Scrolling moves the children along the layout axis (vertical for None and Grid); the offset
    // is kept within the content by Canvas::Layout. Children outside the panel are clipped.
    bool scrollable = false;
    float scrollOffset = 0;  // reference units, 0 = start
    bool horizontalScroll() const { return layout == PanelLayout::Horizontal; }

    const Sprite* background = nullptr;
    Color backgroundColor{0, 0, 0, 0};  // fully transparent: no background

    Animation animation;
    PanelState panelState;

    // Length of the content along the scroll axis, reference units (set by Canvas::Layout).
    float contentLength() const { return contentLength_; }

protected:
    std::unique_ptr<Widget> CloneSelf() const override { return std::make_unique<Panel>(*this); }

private:
    friend class Canvas;
    float contentLength_ = 0;
};
