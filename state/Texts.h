#pragma once
// The one lookup of the game's fixed texts: every screen and every message a rule writes takes
// its wording from here, in the language the player chose. The six language files are read
// once at start; switching the language needs no reading.
//
//   Texts::Get("settings.title")                                   // "Settings"
//   Texts::Format("construction.completed", {{"building", name}})  // "Completed construction of the Sawmill"
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "state/LanguageFile.h"

namespace Texts {

struct Arg {
    std::string_view name;  // the placeholder without braces
    std::string value;
};

// Reads assets/Languages/*.json. Returns one line per problem, naming the file: a file missing
// or unreadable, a key of the English file missing or a key it lacks, a text whose placeholders
// differ from the English one. What a file lacks reads in English.
std::vector<std::string> Load(const std::filesystem::path& assetsDir);

// The text under key in the current language; English when that language lacks it; the key
// itself when English lacks it too (the checks of the files catch that).
const std::string& Get(std::string_view key);
// The same with its placeholders filled in; placeholders without a value stay as they are.
std::string Format(std::string_view key, std::initializer_list<Arg> args);
// The same with values gathered at run time (state/TextMessage.h).
std::string FormatList(std::string_view key, const std::vector<Arg>& args);
// The text under key in a given language, with the same fallback.
const std::string& In(Languages language, std::string_view key);

// A whole number as the current language writes it: "12,500", "12 500", "12.500".
std::string Number(int64_t value);

// Takes a language's file as read again (the language buttons read the file they switch to).
void Replace(Languages language, LanguageFile file);
// The file of a language as read (empty when it could not be read).
const LanguageFile& File(Languages language);

}  // namespace Texts
