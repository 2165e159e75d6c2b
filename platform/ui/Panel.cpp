/*
 * Constructs and copies panels, keeping each animation aimed at its own panel.
 */
#include "platform/ui/Panel.h"

Panel::Panel(std::string panelName) : Widget(std::move(panelName)) {
    animation.target_ = this;
}

// A field added to Panel must also be listed here, or clones silently get its default.
Panel::Panel(const Panel& other)
    : Widget(other),
      layout(other.layout),
      spacing(other.spacing),
      padding(other.padding),
      cellSize(other.cellSize),
      columns(other.columns),
      scrollable(other.scrollable),
      scrollOffset(other.scrollOffset),
      background(other.background),
      backgroundColor(other.backgroundColor),
      animation(other.animation),
      panelState(other.panelState),
      contentLength_(other.contentLength_) {
    animation.target_ = this;
}
