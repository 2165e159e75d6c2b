#pragma once
// A row of the build/upgrade panel: an ingredient (picture, name, need / held), or a research
// or building requirement (picture, name, the level needed, and a button over the row).
#include <memory>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"

class UIIngredientSlot {
public:
    static constexpr Color colorMissing{0.80f, 0.08f, 0.06f, 1};
    static constexpr Color colorMet{0, 0, 0, 1};

    // UIIngredientResourceSlot: no button.
    static std::unique_ptr<Panel> CreateResourceTemplate();
    // UIIngredientResearchSlot and UIIngredientBuildingSlot.
    static std::unique_ptr<Panel> CreateRequirementTemplate();

    static Color MetColor(bool met) { return met ? colorMet : colorMissing; }

    explicit UIIngredientSlot(Widget& slot);

    // One requirement: its picture, its content name in the player's language, and the figure,
    // red while the requirement is not met.
    void Show(const Sprite* picture, const std::string& name, const std::string& value, bool met);

    Image* image;
    Text* textName;
    Text* textValue;
    Button* button;  // nullptr on an ingredient row
};
