#pragma once
// A goal or reward line: a picture, its text and a tick. The whole line is a button (a building
// goal leads to that building). Also used for the lines of the idle panel.
#include <memory>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

class UIQuestTaskSlot {
public:
    static constexpr float height = 52;

    // The row template, width reference units wide.
    static std::unique_ptr<Panel> CreateTemplate(float width);
    // The parts of a row made from the template.
    explicit UIQuestTaskSlot(Widget& row);

    Button* button = nullptr;
    Image* image = nullptr;
    Text* textName = nullptr;
    Toggle* toggle = nullptr;
};
