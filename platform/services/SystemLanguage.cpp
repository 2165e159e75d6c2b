#include "platform/services/SystemLanguage.h"

#include <cctype>
#include <cstdlib>

namespace {

std::string chosenLocale;

// "ru_RU.UTF-8", "uk-UA", "be@latin" -> "ru", "uk", "be"; "C" and "POSIX" say nothing.
std::string LanguageOf(const std::string& locale) {
    std::string code;
    for (char c : locale) {
        if (c == '_' || c == '-' || c == '.' || c == '@') break;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (code == "c" || code == "posix") return "";
    return code;
}

}  // namespace

void SetSystemLanguage(const std::string& localeOrCode) {
    chosenLocale = localeOrCode;
}

std::string SystemLanguageCode() {
    if (!chosenLocale.empty()) return LanguageOf(chosenLocale);
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) return LanguageOf(value);  // an empty variable counts as unset
    }
    return "";
}
