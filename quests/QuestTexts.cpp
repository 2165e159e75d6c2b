#include "quests/QuestTexts.h"

#include "state/Global.h"

namespace QuestTexts {

Font PlainFont() {
    return {FontFamily::Plain, Global::language == Languages::Eng ? FontSet::English : FontSet::Russian};
}

void Show(const ScriptableQuest& quest, Text& name, Text* description) {
    name.font = PlainFont();
    if (description) description->font = PlainFont();
    if (Global::language != Languages::Eng && Global::language != Languages::Rus) return;
    const bool english = Global::language == Languages::Eng;
    name.text = english ? quest.nameEng : quest.nameRus;
    if (description) description->text = english ? quest.descriptionEng : quest.descriptionRus;
}

const std::string& Caption(const std::string& english, const std::string& russian) {
    return Global::language == Languages::Rus ? russian : english;
}

}  // namespace QuestTexts
