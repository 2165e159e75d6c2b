#include "ui/ContentLanguage.h"

#include "state/Global.h"

namespace ContentLanguage {

bool HasTexts() {
    return Global::language == Languages::Eng || Global::language == Languages::Rus;
}

bool InRussian() {
    return Global::language == Languages::Rus;
}

void Apply(std::string& target, const std::string& english, const std::string& russian) {
    if (HasTexts()) target = Pick(english, russian);
}

void Apply(Text& label, const std::string& english, const std::string& russian) {
    Apply(label.text, english, russian);
    label.font.set = CurrentFontSet();
}

FontSet CurrentFontSet() {
    return Global::language == Languages::Eng ? FontSet::English : FontSet::Russian;
}

}  // namespace ContentLanguage
