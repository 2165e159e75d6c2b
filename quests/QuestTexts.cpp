/*
 * Puts a quest's English and Russian texts into labels by language, setting each label's font
 * before its text and stopping after the name without a description label.
 */
#include "quests/QuestTexts.h"

#include "ui/ContentLanguage.h"

namespace QuestTexts {

Font PlainFont() {
    return {FontFamily::Plain, ContentLanguage::CurrentFontSet()};
}

void Show(const ScriptableQuest& quest, Text& name, Text* description) {
    name.font = PlainFont();
    ContentLanguage::Apply(name.text, quest.nameEng, quest.nameRus);
    if (!description) return;
    description->font = PlainFont();
    ContentLanguage::Apply(description->text, quest.descriptionEng, quest.descriptionRus);
}

}  // namespace QuestTexts
