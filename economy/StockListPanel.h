#pragma once
// The list panel of a town tab: a scrolling column of resource rows filling the tab, registered
// under the screen's name.
#include <memory>
#include <string>

#include "platform/ui/Canvas.h"
#include "platform/ui/Panel.h"

namespace StockListPanel {

inline constexpr float rowWidth = 500;

struct Parts {
    Panel* panel = nullptr;
    Panel* content = nullptr;
    std::unique_ptr<Panel> slotTemplate;
};

Parts Create(Panel& tab, Canvas& canvas, const std::string& screenName);

}  // namespace StockListPanel
