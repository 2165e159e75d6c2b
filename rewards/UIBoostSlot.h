#pragma once
// One boost of the boosts list: picture, name, description with the time one use gives, the
// first button (buy for coins, or use one held) with a coin mark while it buys, and the video
// button.
#include <memory>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"

class UIBoostSlot {
public:
    static std::unique_ptr<Panel> CreateTemplate();

    explicit UIBoostSlot(Widget& slot);

    Image* image;
    Text* textName;
    Text* textInfo;
    Text* textAction;
    Button* buttonFirst;
    Text* textButtonFirst;
    Image* imageCoins;
    Button* buttonSecond;
};
