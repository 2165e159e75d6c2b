#pragma once
// A row of the tracked strip: a followed resource's picture and its stored amount.
#include <memory>

#include "platform/ui/Image.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"

class UIResourceTrackedSlot {
public:
    static constexpr float width = 132;
    static constexpr float height = 40;

    static std::unique_ptr<Panel> CreateTemplate();
    explicit UIResourceTrackedSlot(Widget& row);

    Image* image = nullptr;
    Text* textAmount = nullptr;
};
