#pragma once
// How a label shows a text in the language of the game: content texts come from
// state/ContentTexts.h, fixed texts from state/Texts.h; this sets them with the language's font.
#include <string>

#include "platform/ui/Text.h"

namespace ContentLanguage {

// Still read by screens whose fixed texts have not moved to the language files yet: English or
// Russian only, the English one for the other four languages.
bool HasTexts();
bool InRussian();
template <class T>
T Pick(T english, T russian) {
    return InRussian() ? russian : english;
}
void Apply(Text& label, const std::string& english, const std::string& russian);

// Shows text on the label in the current language's font.
void Apply(Text& label, const std::string& text);
// The same for a text drawn on the map.
void Apply(std::string& target, const std::string& text);
// English fonts for English, the fonts covering the other scripts for every other language.
FontSet CurrentFontSet();

}  // namespace ContentLanguage
