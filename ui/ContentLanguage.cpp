#include "ui/ContentLanguage.h"

#include "state/Global.h"

namespace ContentLanguage {

void Apply(std::string& target, const std::string& english, const std::string& russian) {
    if (Global::language == Languages::Eng) target = english;
    if (Global::language == Languages::Rus) target = russian;
}

void Apply(Text& label, const std::string& english, const std::string& russian) {
    Apply(label.text, english, russian);
    label.font.set = CurrentFontSet();
}

FontSet CurrentFontSet() {
    return Global::language == Languages::Eng ? FontSet::English : FontSet::Russian;
}

}  // namespace ContentLanguage
