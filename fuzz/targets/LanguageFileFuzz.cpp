// A language file of any bytes: parsed into the caption table and the keyed texts, or refused
// with problem lines; every text it gives can be looked up and its placeholders read.
#include <string>

#include "fuzz/targets/FuzzTargets.h"
#include "state/LanguageFile.h"

namespace FuzzTargetsOf {

void LanguageFile(const uint8_t* data, std::size_t size) {
    const ParsedLanguageFile parsed = ParseLanguageFile(std::string(reinterpret_cast<const char*>(data), size));
    if (!parsed.problems.empty()) return;
    for (const auto& [key, text] : parsed.file.texts) {
        if (FindText(parsed.file, key) != &text) FuzzSupport::Broken("a keyed text is not found under its key");
        Placeholders(text);
    }
    for (const char* key : {"menus.0", "settings.6", "quests.2", "town.99", "menus.", ".0", "menus.-1"})
        if (const std::string* text = FindText(parsed.file, key)) Placeholders(*text);
}

}  // namespace FuzzTargetsOf
