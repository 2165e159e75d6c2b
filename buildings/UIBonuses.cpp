/*
 * Creates a small badge once in Awake, then shows, hides and captions it each frame from
 * Global::prayType; Awake has to run first, as Update uses both widgets unchecked.
 */
#include "buildings/UIBonuses.h"

#include "state/Global.h"
#include "ui/FixedText.h"
#include "ui/ScreenStyle.h"
#include "ui/WidgetFactory.h"

UIBonuses::UIBonuses(Widget& parent) : parent(parent) {}

void UIBonuses::Awake() {
    // Bottom left, just above the menu bar, clear of the map's middle.
    slotPray = &field(WidgetFactory::AddPanel(parent, "slotPray", 0, 0, 112, 64, ScreenStyle::barColor));
    // Both anchors share one corner, so the offsets alone give the size: 120 - 8 = 112 wide and
    // 176 - 112 = 64 high.
    slotPray->anchorMin = slotPray->anchorMax = {0, 1};
    slotPray->offsetMin = {8, -176};
    slotPray->offsetMax = {120, -112};
    slotPray->SetActive(false);
    textInfo =
        &field(WidgetFactory::AddText(*slotPray, "textInfo", 0, 0, 112, 64, 20, TextAlignment::Center));
    textInfo->color = ScreenStyle::lightText;
}

void UIBonuses::Update(float) {
    slotPray->SetActive(Global::prayType != PreyType::none);
    if (Global::prayType == PreyType::buildSpeed) FixedText::Bind(*textInfo, "bonus.buildSpeed");
    if (Global::prayType == PreyType::researchSpeed) FixedText::Bind(*textInfo, "bonus.researchSpeed");
}
