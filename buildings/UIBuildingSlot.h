#pragma once
// One building of the build list: picture, name, the countdown of a running construction, the
// workers in it, its level and a red mark; the whole slot is one button. The screen clones the
// template into its list and reads the copies' parts through this view.
#include <memory>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"

class UIBuildingSlot {
public:
    static std::unique_ptr<Panel> CreateTemplate();

    explicit UIBuildingSlot(Widget& slot);

    Button* button;
    Image* image;
    Text* textName;
    Widget* panelTime;
    Text* textTime;
    Text* textWorkers;
    Text* textLevel;
    Image* redPrompt;
};
