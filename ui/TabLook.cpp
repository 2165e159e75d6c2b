/*
 * Sets a tab's colour, whether it can be pressed and its caption from one state, and manages the
 * small unlock line. That line is created when first needed and found again by name afterwards, so
 * a tab holds at most one made here.
 */
#include "ui/TabLook.h"

#include "ui/ContentLanguage.h"
#include "ui/ScreenStyle.h"

namespace TabLook {

namespace {

constexpr float lineHeight = 28;  // two short lines under the caption
constexpr const char* lineName = "textUnlock";

Text& Line(Button& tab) {
    if (auto* line = As<Text>(tab.FindChild(lineName))) return *line;
    Text& line = tab.AddChild<Text>(lineName);
    line.anchorMin = {0, 1};
    line.anchorMax = {1, 1};
    // Measured from the tab's bottom edge: -29 to -1, a strip 28 high ending 1 above the edge.
    line.offsetMin = {2, -lineHeight - 1};
    line.offsetMax = {-2, -1};
    line.fontSize = 12;
    line.alignment = TextAlignment::Center;
    line.color = ScreenStyle::darkText;
    return line;
}

}  // namespace

void Show(Button& tab, TabState state, const std::string& unlockText) {
    tab.interactable = state != TabState::locked;
    tab.color = state == TabState::selected ? ScreenStyle::selectedColor
                : state == TabState::open   ? ScreenStyle::tabColor
                                            : ScreenStyle::unselectedColor;
    const bool explained = state == TabState::locked && !unlockText.empty();
    if (Text* label = tab.label()) label->alignment = explained ? TextAlignment::Top : TextAlignment::Center;
    // An existing line is updated in every state, so unlocking a tab hides the line; a tab that
    // never needed one gets none.
    if (explained || tab.FindChild(lineName)) {
        Text& line = Line(tab);
        line.SetActive(explained);
        line.text = unlockText;
        line.font.set = ContentLanguage::CurrentFontSet();
    }
}

const Text* UnlockLine(const Button& tab) {
    return As<Text>(tab.FindChild(lineName));
}

}  // namespace TabLook
