/*
 * Builds the scrolling list and the row template for a town tab. The tab owns the widgets; the
 * template goes to the caller, who keeps it for making rows.
 */
#include "economy/UIStockListPanel.h"

#include "economy/UIResourceSlot.h"

namespace UIStockListPanel {

Parts Create(Panel& tab, const ScreenFields& field) {
    Parts parts;
    parts.panel = &field(tab.AddChild<Panel>("panel"));
    parts.panel->Stretch();
    parts.content = &field(parts.panel->AddChild<Panel>("content"));
    parts.content->Stretch(8);
    parts.content->layout = PanelLayout::Vertical;
    parts.content->spacing = 6;
    parts.content->scrollable = true;
    parts.slotTemplate = UIResourceSlot::CreateTemplate(rowWidth);
    return parts;
}

}  // namespace UIStockListPanel
