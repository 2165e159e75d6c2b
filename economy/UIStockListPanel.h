#pragma once
// The list panel of a town tab: a scrolling column of resource rows filling the tab, both fields
// of the screen.
#include <memory>
#include <string>

#include "platform/ui/Panel.h"
#include "ui/ScreenFields.h"

namespace UIStockListPanel {

inline constexpr float rowWidth = 500;

struct Parts {
    Panel* panel = nullptr;
    Panel* content = nullptr;
    std::unique_ptr<Panel> slotTemplate;
};

Parts Create(Panel& tab, const ScreenFields& field);

}  // namespace UIStockListPanel
