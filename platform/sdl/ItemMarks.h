#pragma once
// Where each drawn thing (a widget, a map label) ends in its draw list's index buffer, so a
// frame can be compared with the last one thing by thing and redrawn only where they differ.
#include <imgui.h>

#include <vector>

struct ItemMarks {
    std::vector<int> ends;

    void Mark(const ImDrawList& list) {
        if (ends.empty() || ends.back() != list.IdxBuffer.Size) ends.push_back(list.IdxBuffer.Size);
    }
    void Clear() { ends.clear(); }
};
