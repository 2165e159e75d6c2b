#pragma once
// The texts of a quest as the player's language gives them, shared by the quest screens.
#include <string>

#include "platform/ui/Text.h"
#include "state/ContentDefinitions.h"

namespace QuestTexts {

// English fonts for English, Russian fonts for every other language.
Font PlainFont();
// The quest's name, and its description when one is given, in English or Russian, in the
// language's font; for the other languages the texts stay as they were.
void Show(const ScriptableQuest& quest, Text& name, Text* description = nullptr);
// One of two captions by language: Russian for Russian, English otherwise.
const std::string& Caption(const std::string& english, const std::string& russian);

}  // namespace QuestTexts
