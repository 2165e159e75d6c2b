#pragma once
// One language file, assets/Languages/<Eng|Rus|Ita|Ger|Fre|Spa>.json: the caption table `lang`
// (arrays the shell's screens read by index) and "texts", every other fixed text of the game
// under a key. Texts may hold placeholders such as {building} or {amount}.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "state/ContentDefinitions.h"

// The caption table. A fresh table has the sizes below; a language file replaces the arrays.
struct Lang {
    std::vector<std::string> settings = std::vector<std::string>(7);
    std::vector<std::string> menus = std::vector<std::string>(6);
    std::vector<std::string> town = std::vector<std::string>(4);
    std::vector<std::string> townInfo = std::vector<std::string>(7);
    std::vector<std::string> townWorkers = std::vector<std::string>(5);
    std::vector<std::string> buildingsType = std::vector<std::string>(4);
    std::vector<std::string> quests = std::vector<std::string>(3);
};

struct LanguageFile {
    Lang lang;
    std::map<std::string, std::string, std::less<>> texts;
};

struct ParsedLanguageFile {
    LanguageFile file;
    std::vector<std::string> problems;  // one line each; the file is unusable when any
};

constexpr Languages allLanguages[] = {Languages::Eng, Languages::Rus, Languages::Ita,
                                      Languages::Ger, Languages::Fre, Languages::Spa};

// "Eng", "Rus", ... as in the file names and the content fields (nameEng, nameRus, ...).
const char* LanguageName(Languages language);
// assets/Languages/Eng.json for the assets folder given.
std::filesystem::path LanguageFilePath(const std::filesystem::path& assetsDir, Languages language);

// The text under key: "<array>.<index>" ("menus.0") names an entry of the caption table, any
// other key a keyed text. nullptr when the file has none.
const std::string* FindText(const LanguageFile& file, std::string_view key);

// Reads a language file's text; a problem when it is not an object of the arrays and "texts".
ParsedLanguageFile ParseLanguageFile(const std::string& json);

// The placeholders of a text in order of appearance: "{amount} of {item}" gives amount, item.
std::vector<std::string> Placeholders(const std::string& text);
