/*
 * Puts ready text on labels and map strings; English gets its own font set and every other
 * language shares one.
 */
#include "ui/ContentLanguage.h"

#include "state/Global.h"

namespace ContentLanguage {

void Apply(Text& label, const std::string& text) {
    label.text = text;
    label.font.set = CurrentFontSet();
}

void Apply(std::string& target, const std::string& text) {
    target = text;
}

FontSet CurrentFontSet() {
    return Global::language == Languages::Eng ? FontSet::English : FontSet::Russian;
}

}  // namespace ContentLanguage
