#pragma once
// Content texts come in English and Russian. The other languages leave a label's content text
// as it is; their fixed captions come from the language files. Every choice between the two
// versions is made here.
#include <string>

#include "platform/ui/Text.h"

namespace ContentLanguage {

// True for the languages content texts are written in (English and Russian).
bool HasTexts();
// True for Russian, whose version of a text, panel or caption the screens show.
bool InRussian();
// The Russian one of the two for Russian, the English one for every other language.
template <class T>
T Pick(T english, T russian) {
    return InRussian() ? russian : english;
}
// Sets target to the text of the current language; leaves it for the other languages.
void Apply(std::string& target, const std::string& english, const std::string& russian);
// The same on a label, which also takes the current language's font.
void Apply(Text& label, const std::string& english, const std::string& russian);
// English fonts for English, the Russian fonts for every other language.
FontSet CurrentFontSet();

}  // namespace ContentLanguage
