#pragma once
// An entry of the notification list: its picture and text, a close button, and the whole entry
// as a button that leads to the matching screen.
#include <memory>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"

class UINotificationsSlot {
public:
    static constexpr float height = 72;

    static std::unique_ptr<Panel> CreateTemplate(float width);
    explicit UINotificationsSlot(Widget& row);

    Button* button = nullptr;
    Image* image = nullptr;
    Text* text = nullptr;
    Button* buttonClose = nullptr;
};
