#pragma once
// A row of the resource and tool lists (the trade screen uses it too): the picture on its tile,
// the name, the amount, a price and a toggle, with the whole row as a button.
#include <memory>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "state/ContentDefinitions.h"

class UIResourceSlot {
public:
    static constexpr float height = 72;

    static std::unique_ptr<Panel> CreateTemplate(float width);
    explicit UIResourceSlot(Widget& row);

    // The item's picture in white and its name in the current language (and its font).
    void ShowItem(const ScriptableItem& item);

    Image* slotImage = nullptr;
    Button* button = nullptr;
    Image* image = nullptr;
    Text* textName = nullptr;
    Text* textValue = nullptr;
    Text* textPrice = nullptr;
    Toggle* toggle = nullptr;
};
