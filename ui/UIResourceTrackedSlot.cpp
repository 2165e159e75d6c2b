/*
 * Builds a row of the strip and wraps an existing one, looking up the picture and the amount by
 * the names given here.
 */
#include "ui/UIResourceTrackedSlot.h"

#include "ui/ScreenStyle.h"

std::unique_ptr<Panel> UIResourceTrackedSlot::CreateTemplate() {
    auto row = std::make_unique<Panel>("UIResourceTrackedSlot");
    row->Place(0, 0, width, height);
    row->backgroundColor = {0.24f, 0.16f, 0.10f, 0.72f};
    row->AddChild<Image>("image").Place(4, 4, height - 8, height - 8);
    // The amount runs from 42 to 126, between the picture's edge at 36 and the row's at 132.
    ScreenStyle::AddRowLabel(*row, "textAmount", height + 2, 0, width - height - 8, height, 20,
                             ScreenStyle::lightText);
    return row;
}

UIResourceTrackedSlot::UIResourceTrackedSlot(Widget& row)
    : image(As<Image>(row.FindChild("image"))), textAmount(As<Text>(row.FindChild("textAmount"))) {}
