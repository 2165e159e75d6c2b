/*
 * Builds the scrolling column of a stock tab and registers its panel and content under the
 * screen's name.
 */
#include "economy/StockListPanel.h"

#include "economy/UIResourceSlot.h"

namespace StockListPanel {

Parts Create(Panel& tab, Canvas& canvas, const std::string& screenName) {
    Parts parts;
    parts.panel = &tab.AddChild<Panel>("panel");
    parts.panel->Stretch();
    parts.content = &parts.panel->AddChild<Panel>("content");
    parts.content->Stretch(8);
    parts.content->layout = PanelLayout::Vertical;
    parts.content->spacing = 6;
    parts.content->scrollable = true;
    // The template is not added to the tab: it belongs to the returned Parts, and the caller must
    // keep it to make rows.
    parts.slotTemplate = UIResourceSlot::CreateTemplate(rowWidth);
    canvas.Register(screenName + "/panel", *parts.panel);
    canvas.Register(screenName + "/content", *parts.content);
    return parts;
}

}  // namespace StockListPanel
