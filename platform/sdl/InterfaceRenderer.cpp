/*
 * Walks the canvas's widget tree depth first and turns each active widget into ImGui draw
 * commands, a parent before its children so that they lie over it. Draw first stores the list, the
 * marks and the scale, which the other methods read, so they work only within a Draw call.
 * DrawWidget closes the previous item, picks the drawing method by the widget's kind and passes
 * the greyed state down. Filled shapes mostly go through Fill, which chooses between a sprite, a
 * rounded box and a plain rectangle.
 */
#include "platform/sdl/InterfaceRenderer.h"

#include <cmath>

#include "platform/sdl/TextDrawing.h"

namespace {
ImVec2 V(Vec2 v) {
    return {v.x, v.y};
}

// Greyed: the colour drained towards grey and faded, as a disabled control looks.
ImU32 ToImGui(Color c, bool greyed) {
    // Pure red (1, 0, 0, 1) has a grey of 0.33 and comes out as about (0.63, 0.23, 0.23, 0.7);
    // white comes out as 0.9 in each channel.
    if (greyed) {
        const float grey = (c.r + c.g + c.b) / 3;
        c = {(c.r + grey) * 0.4f + 0.1f, (c.g + grey) * 0.4f + 0.1f, (c.b + grey) * 0.4f + 0.1f, c.a * 0.7f};
    }
    return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a));
}

// Splits the alignment into its sideways part: -1 for left, 1 for right, 0 for the rest.
int Horizontal(TextAlignment a) {
    switch (a) {
        case TextAlignment::TopLeft:
        case TextAlignment::Left:
        case TextAlignment::BottomLeft:
            return -1;
        case TextAlignment::TopRight:
        case TextAlignment::Right:
        case TextAlignment::BottomRight:
            return 1;
        default:
            return 0;
    }
}

// The same split for height: -1 for top, 1 for bottom, 0 for the rest.
int Vertical(TextAlignment a) {
    switch (a) {
        case TextAlignment::TopLeft:
        case TextAlignment::Top:
        case TextAlignment::TopRight:
            return -1;
        case TextAlignment::BottomLeft:
        case TextAlignment::Bottom:
        case TextAlignment::BottomRight:
            return 1;
        default:
            return 0;
    }
}
}  // namespace

void InterfaceRenderer::Draw(Canvas& canvas, ImDrawList& drawList, ItemMarks& itemMarks) {
    list = &drawList;
    marks = &itemMarks;
    scale = canvas.scale();
    DrawWidget(canvas.root(), false);
    // The open option list lies over everything else.
    if (const Dropdown* open = canvas.expandedDropdown()) DrawOpenList(*open);
    // DrawWidget marks before it draws, so the last thing drawn still needs its end marked here.
    // If nothing was added since the last mark, this adds none.
    marks->Mark(*list);
}

// A sprite takes precedence and ignores the rounding; without one, a colour with no alpha draws
// nothing. The rounding is given unscaled and multiplied by the scale here, so callers must not
// scale it first.
void InterfaceRenderer::Fill(const Rect& rect, const Sprite* sprite, Color color, bool greyed,
                             float rounding) {
    if (sprite) {
        list->AddImage(textures.Get(*sprite), V(rect.min), V(rect.max), ImVec2(0, 0), ImVec2(1, 1),
                       ToImGui(color, greyed));
    } else if (color.a > 0 && rounding > 0) {
        boxes.Fill(*list, V(rect.min), V(rect.max), ToImGui(color, greyed), rounding * scale);
    } else if (color.a > 0) {
        list->AddRectFilled(V(rect.min), V(rect.max), ToImGui(color, greyed));
    }
}

void InterfaceRenderer::DrawWidget(const Widget& widget, bool greyed) {
    if (!widget.activeSelf()) return;
    // Ends the item drawn before this widget, which also separates a parent's own drawing from its
    // first child's.
    marks->Mark(*list);
    const auto* selectable = dynamic_cast<const Selectable*>(&widget);
    // Only ever turned on, so everything below an unusable control is greyed even if a child is
    // itself usable. The flag is passed by value, so siblings are unaffected.
    if (selectable && !selectable->interactable) greyed = true;
    switch (widget.kind()) {
        case WidgetKind::Panel:
            DrawPanel(static_cast<const Panel&>(widget), greyed);
            // DrawPanel has drawn the children itself, inside its clip; going on to the loop below
            // would draw them twice.
            return;
        case WidgetKind::Text:
            DrawText(static_cast<const Text&>(widget), greyed);
            break;
        case WidgetKind::Image:
            DrawImage(static_cast<const Image&>(widget), greyed);
            break;
        case WidgetKind::Toggle:
            DrawToggle(static_cast<const Toggle&>(widget), greyed);
            break;
        case WidgetKind::Slider:
            DrawSlider(static_cast<const Slider&>(widget), greyed);
            break;
        case WidgetKind::Button:
        case WidgetKind::Dropdown:
            // The pointer is not tested, so widgets of these two kinds must derive from
            // Selectable.
            DrawSelectable(*selectable, greyed);
            break;
        case WidgetKind::Plain:
            break;
    }
    for (std::size_t i = 0; i < widget.childCount(); ++i) DrawWidget(*widget.child(i), greyed);
}

void InterfaceRenderer::DrawPanel(const Panel& panel, bool greyed) {
    // A background sprite is tinted white to keep its own colours; backgroundColor counts only
    // when there is no sprite.
    Fill(panel.rect(), panel.background, panel.background ? Color{1, 1, 1, 1} : panel.backgroundColor,
         greyed);
    // Scrolling panels show only what lies inside them.
    if (panel.scrollable) list->PushClipRect(V(panel.rect().min), V(panel.rect().max), true);
    for (std::size_t i = 0; i < panel.childCount(); ++i) DrawWidget(*panel.child(i), greyed);
    // Must match the push above, or the clip would stay on for the widgets drawn after this panel.
    // The push intersects with the clip already in force, so a scrolling panel inside another
    // cannot show outside the outer one.
    if (panel.scrollable) list->PopClipRect();
}

void InterfaceRenderer::DrawText(const Text& text, bool greyed) {
    TextStyle style;
    style.rich = text.font.family == FontFamily::Rich;
    // The font is fetched for the scaled size, so fontSize stays in the canvas's own units.
    style.pixelSize = text.fontSize * scale;
    style.font = fonts.Get(style.rich, style.pixelSize);
    style.color = ToImGui(text.color, greyed);
    style.horizontal = Horizontal(text.alignment);
    style.vertical = Vertical(text.alignment);
    ::DrawText(*list, text.rect(), text.text, style);
}

void InterfaceRenderer::DrawImage(const Image& image, bool greyed) {
    if (image.rotation != 0 && image.sprite) {
        DrawTurnedImage(image, greyed);
        return;
    }
    const float fill = image.fillAmount();
    if (fill <= 0) return;
    Rect rect = image.rect();
    ImVec2 uvMin(0, 0), uvMax(1, 1);
    // The rectangle and the texture coordinates are cut by the same share, so a part-filled sprite
    // is cropped and not squeezed. With x from 100 to 300 and a fill of 0.25, the rectangle ends
    // at 150 and shows the sprite's left quarter.
    if (image.fillDirection == FillDirection::LeftToRight) {
        rect.max.x = rect.min.x + rect.Width() * fill;
        uvMax.x = fill;
    } else {
        // Any other direction fills from the bottom up: with y from 0 to 80 and a fill of 0.25,
        // the top moves to 60 and the texture starts at 0.75.
        rect.min.y = rect.max.y - rect.Height() * fill;
        uvMin.y = 1 - fill;
    }
    if (image.sprite) {
        list->AddImage(textures.Get(*image.sprite), V(rect.min), V(rect.max), uvMin, uvMax,
                       ToImGui(image.color, greyed));
    } else {
        Fill(rect, nullptr, image.color, greyed);
    }
}

void InterfaceRenderer::DrawTurnedImage(const Image& image, bool greyed) {
    const Rect& rect = image.rect();
    // The corners are turned about the middle of the rectangle, so the image stays centred where
    // it was. At 90 degrees the top left corner (-hw, -hh) lands at (hh, -hw), the top right.
    const ImVec2 centre((rect.min.x + rect.max.x) / 2, (rect.min.y + rect.max.y) / 2);
    const float radians = image.rotation * 3.14159265f / 180;
    const float c = std::cos(radians), s = std::sin(radians);
    const float hw = rect.Width() / 2, hh = rect.Height() / 2;
    // Screen y points down, so this turn is clockwise as seen.
    auto corner = [&](float x, float y) { return ImVec2(centre.x + x * c - y * s, centre.y + x * s + y * c); };
    // The corners and the texture coordinates both run from top left round to bottom left;
    // changing one order alone would twist or mirror the picture.
    list->AddImageQuad(textures.Get(*image.sprite), corner(-hw, -hh), corner(hw, -hh), corner(hw, hh),
                       corner(-hw, hh), ImVec2(0, 0), ImVec2(1, 0), ImVec2(1, 1), ImVec2(0, 1),
                       ToImGui(image.color, greyed));
}

void InterfaceRenderer::DrawSelectable(const Selectable& selectable, bool greyed) {
    const Rect& rect = selectable.rect();
    // Fill scales the radius of 10 itself while Outline is handed it already scaled; the two must
    // agree or the border leaves the edge of the box.
    Fill(rect, selectable.sprite, selectable.color, greyed, 10);
    if (!selectable.sprite)
        boxes.Outline(*list, V(rect.min), V(rect.max), ToImGui({0, 0, 0, 0.35f}, greyed), 10 * scale, 1.5f * scale);
    if (selectable.kind() == WidgetKind::Dropdown) {
        // The arrow that says a list opens here.
        const float h = rect.Height();
        const ImVec2 centre(rect.max.x - h * 0.5f, (rect.min.y + rect.max.y) / 2);
        // In a control 40 high, s is 6: the arrow is 12 wide, reaches 3.6 above the middle and 4.2
        // below it, and sits 20 in from the right edge.
        const float s = h * 0.15f;
        list->AddTriangleFilled(
            ImVec2(centre.x - s, centre.y - s * 0.6f), ImVec2(centre.x + s, centre.y - s * 0.6f),
            ImVec2(centre.x, centre.y + s * 0.7f), ToImGui({0.15f, 0.12f, 0.1f, 1}, greyed));
    }
}

void InterfaceRenderer::DrawToggle(const Toggle& toggle, bool greyed) {
    // A check box at the left edge, as tall as the toggle.
    const Rect& rect = toggle.rect();
    // The smaller side keeps the box square and inside a toggle narrower than it is tall.
    const float side = std::min(rect.Height(), rect.Width());
    const Rect box{rect.min, {rect.min.x + side, rect.min.y + side}};
    Fill(box, toggle.sprite, toggle.color, greyed, 6);
    boxes.Outline(*list, V(box.min), V(box.max), ToImGui({0, 0, 0, 0.5f}, greyed), 6 * scale, 1.5f * scale);
    if (toggle.isOn()) {
        const ImVec2 points[] = {{box.min.x + side * 0.22f, box.min.y + side * 0.52f},
                                 {box.min.x + side * 0.42f, box.min.y + side * 0.72f},
                                 {box.min.x + side * 0.78f, box.min.y + side * 0.3f}};
        list->AddPolyline(points, 3, ToImGui({0.15f, 0.45f, 0.15f, 1}, greyed), 0, side * 0.12f);
    }
}

void InterfaceRenderer::DrawSlider(const Slider& slider, bool greyed) {
    const Rect& rect = slider.rect();
    const float middle = (rect.min.y + rect.max.y) / 2;
    // A quarter of the height but at least 4: a slider 40 high gets a track of 10, one 12 high
    // gets 4 instead of 3.
    const float track = std::max(4.0f, rect.Height() * 0.25f);
    const float x = rect.min.x + rect.Width() * slider.normalizedValue();
    boxes.Fill(*list, ImVec2(rect.min.x, middle - track / 2), ImVec2(rect.max.x, middle + track / 2),
               ToImGui({0.2f, 0.16f, 0.12f, 0.9f}, greyed), track / 2);
    // Drawn after the full track so that it covers the part up to the value; the knob then covers
    // the end of both.
    boxes.Fill(*list, ImVec2(rect.min.x, middle - track / 2), ImVec2(x, middle + track / 2),
               ToImGui(slider.fillColor, greyed), track / 2);
    list->AddCircleFilled(ImVec2(x, middle), rect.Height() * 0.4f, ToImGui(slider.color, greyed));
    list->AddCircle(ImVec2(x, middle), rect.Height() * 0.4f, ToImGui({0, 0, 0, 0.5f}, greyed), 0,
                    1.5f * scale);
}

void InterfaceRenderer::DrawOpenList(const Dropdown& dropdown) {
    const Text* label = dropdown.label();
    for (int i = 0; i < static_cast<int>(dropdown.options().size()); ++i) {
        // Each row is an item of its own, so moving the highlight changes only the rows it leaves
        // and enters.
        marks->Mark(*list);
        const Rect row = dropdown.OptionRect(i);
        const Color background =
            i == dropdown.value() ? Color{0.98f, 0.86f, 0.6f, 1} : Color{0.95f, 0.92f, 0.85f, 1};
        list->AddRectFilled(V(row.min), V(row.max), ToImGui(background, false));
        list->AddRect(V(row.min), V(row.max), ToImGui({0, 0, 0, 0.3f}, false));
        TextStyle style;
        // The rows take their text size and colour from the dropdown's label, or 22 and black when
        // it has none.
        style.pixelSize = (label ? label->fontSize : 22) * scale;
        style.font = fonts.Get(false, style.pixelSize);
        style.color = ToImGui(label ? label->color : Color{0, 0, 0, 1}, false);
        ::DrawText(*list, row, dropdown.options()[i], style);
    }
}
