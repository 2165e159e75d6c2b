#pragma once
// Draws a scene's widget tree with ImGui draw lists, in tree order, over the map. Inactive
// widgets and their children are skipped; widgets a player cannot use are drawn greyed.
#include <imgui.h>

#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/ItemMarks.h"
#include "platform/sdl/RoundedBoxes.h"
#include "platform/sdl/TextureCache.h"
#include "platform/ui/Canvas.h"

class InterfaceRenderer {
public:
    InterfaceRenderer(TextureCache& textures, const FontLibrary& fonts, RoundedBoxes& boxes)
        : textures(textures), fonts(fonts), boxes(boxes) {}
    // Each widget's drawing is marked as an item of its own.
    void Draw(Canvas& canvas, ImDrawList& list, ItemMarks& marks);

private:
    void DrawWidget(const Widget& widget, bool greyed);
    void DrawPanel(const Panel& panel, bool greyed);
    void DrawText(const Text& text, bool greyed);
    void DrawImage(const Image& image, bool greyed);
    void DrawTurnedImage(const Image& image, bool greyed);
    void DrawSelectable(const Selectable& selectable, bool greyed);
    void DrawToggle(const Toggle& toggle, bool greyed);
    void DrawSlider(const Slider& slider, bool greyed);
    void DrawOpenList(const Dropdown& dropdown);
    void Fill(const Rect& rect, const Sprite* sprite, Color color, bool greyed, float rounding = 0);

    TextureCache& textures;
    const FontLibrary& fonts;
    RoundedBoxes& boxes;
    ImDrawList* list = nullptr;
    ItemMarks* marks = nullptr;
    float scale = 1;
};
