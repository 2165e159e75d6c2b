/*
 * Writes a quest's name, and its description when a label is given, from ContentTexts, setting
 * each label's font before its text.
 */
#include "quests/UIQuestTexts.h"

#include "state/ContentTexts.h"
#include "ui/ContentLanguage.h"

namespace UIQuestTexts {

Font PlainFont() {
    return {FontFamily::Plain, ContentLanguage::CurrentFontSet()};
}

void Show(const ScriptableQuest& quest, Text& name, Text* description) {
    name.font = PlainFont();
    ContentLanguage::Apply(name.text, ContentTexts::Name(quest));
    if (!description) return;
    description->font = PlainFont();
    ContentLanguage::Apply(description->text, ContentTexts::Description(quest));
}

}  // namespace UIQuestTexts
