#pragma once
// The texts of a quest as the player's language gives them, shared by the quest screens.
#include "platform/ui/Text.h"
#include "state/ContentDefinitions.h"

namespace UIQuestTexts {

// The plain family in the current language's fonts.
Font PlainFont();
// The quest's name, and its description when one is given, in English or Russian, in the
// language's font; for the other languages the texts stay as they were.
void Show(const ScriptableQuest& quest, Text& name, Text* description = nullptr);

}  // namespace UIQuestTexts
