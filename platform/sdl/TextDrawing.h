#pragma once
// Labels on ImGui draw lists: word wrap inside a box, the nine alignments, and for rich text
// the <color=#rrggbb> markup (other tags such as <b> are dropped: the rich face is bold already).
#include <imgui.h>

#include <string_view>

#include "platform/base/Math.h"

struct TextStyle {
    ImFont* font = nullptr;
    float pixelSize = 24;
    ImU32 color = IM_COL32_WHITE;
    bool rich = false;
    int horizontal = 0;  // -1 left, 0 centre, 1 right
    int vertical = 0;    // -1 top, 0 middle, 1 bottom
};

void DrawText(ImDrawList& list, const Rect& box, std::string_view text, const TextStyle& style);
