#pragma once
// How a label shows a text in the language of the game: content texts come from
// state/ContentTexts.h, fixed texts from state/Texts.h; this sets them with the language's font.
#include <string>

#include "platform/ui/Text.h"

namespace ContentLanguage {

// Shows text on the label in the current language's font.
void Apply(Text& label, const std::string& text);
// The same for a text drawn on the map.
void Apply(std::string& target, const std::string& text);
// English fonts for English, the fonts covering the other scripts for every other language.
FontSet CurrentFontSet();

}  // namespace ContentLanguage
