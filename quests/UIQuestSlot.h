#pragma once
// A row of the quest list: the quest's picture, its name, a progress bar from 0 to 100 and a mark
// once it is complete. The whole row is a button that opens the quest; the mark opens the quest's
// claim popup.
#include <memory>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

class UIQuestSlot {
public:
    static constexpr float height = 84;

    static std::unique_ptr<Panel> CreateTemplate(float width);
    explicit UIQuestSlot(Widget& row);

    Button* button = nullptr;
    Image* image = nullptr;
    Text* textName = nullptr;
    Slider* sliderValue = nullptr;
    Button* completed = nullptr;
};
