#pragma once
// One hero of the heroes list: rarity frame, portrait (a silhouette until assembled), the
// "Wanted" mark, name, rarity, level badge and parts line; the whole slot is one button.
#include <memory>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"

class UIPeopleSlot {
public:
    static std::unique_ptr<Panel> CreateTemplate();

    explicit UIPeopleSlot(Widget& slot);

    Button* button;
    Image* rarityImage;
    Image* image;
    Text* textWanted;
    Text* textName;
    Text* textRarity;
    Image* imageLevel;
    Text* textLevel;
    Text* textInfo;
};
