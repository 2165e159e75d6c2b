#include "ui/ContentLanguage.h"

#include "state/Global.h"

namespace ContentLanguage {

bool HasTexts() {
    return Global::language == Languages::Eng || Global::language == Languages::Rus;
}

bool InRussian() {
    return Global::language == Languages::Rus;
}

void Apply(Text& label, const std::string& english, const std::string& russian) {
    if (HasTexts()) label.text = Pick(english, russian);
    label.font.set = CurrentFontSet();
}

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
