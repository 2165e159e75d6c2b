/*
 * Keeps one table of texts per language in a shared array and answers lookups from it: the wanted
 * language first, then English, then the key itself. Load fills the array in the order of
 * allLanguages and compares the other languages with the English slot, so English has to be read
 * before them. Formatting and number writing go through Get, so they follow Global::language at
 * the moment of the call.
 */
#include "state/Texts.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>

#include "state/Global.h"

namespace Texts {

namespace {

// A language's slot is its enum value, so a new language needs a value that continues the row from
// 0.
std::array<LanguageFile, std::size(allLanguages)> files;

const LanguageFile& FileOf(Languages language) {
    const auto index = static_cast<std::size_t>(language);
    // A value outside the array reads slot 0; a negative one becomes a huge index in the cast and
    // ends there too.
    return files[index < files.size() ? index : 0];
}

// Sorting lets a translation put its placeholders in another order than English without being
// reported.
std::vector<std::string> Sorted(std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    return names;
}

// Differences of one file from the English one, each a line naming the file and the key.
void CompareWithEnglish(const std::string& fileName, const LanguageFile& file,
                        std::vector<std::string>& problems) {
    const LanguageFile& english = FileOf(Languages::Eng);
    for (const auto& [key, text] : english.texts) {
        auto own = file.texts.find(key);
        if (own == file.texts.end())
            problems.push_back(fileName + ": texts." + key + ": missing (reads in English)");
        else if (Sorted(Placeholders(own->second)) != Sorted(Placeholders(text)))
            problems.push_back(fileName + ": texts." + key + ": placeholders differ from the English text");
    }
    for (const auto& [key, text] : file.texts)
        if (!english.texts.contains(key))
            problems.push_back(fileName + ": texts." + key + ": not a key of the English file");
}

}  // namespace

std::vector<std::string> Load(const std::filesystem::path& assetsDir) {
    std::vector<std::string> problems;
    for (Languages language : allLanguages) {
        const std::filesystem::path path = LanguageFilePath(assetsDir, language);
        const std::string fileName = "Languages/" + path.filename().string();
        LanguageFile& file = files[static_cast<std::size_t>(language)];
        // Emptied before reading, so a file that has gone missing leaves no texts from an earlier
        // load and its lookups fall through to English.
        file = {};
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            problems.push_back(fileName + ": missing (the game reads in English)");
            continue;
        }
        std::stringstream text;
        text << in.rdbuf();
        ParsedLanguageFile parsed = ParseLanguageFile(text.str());
        for (const std::string& problem : parsed.problems) problems.push_back(fileName + ": " + problem);
        file = std::move(parsed.file);
        if (language != Languages::Eng) CompareWithEnglish(fileName, file, problems);
    }
    return problems;
}

const std::string& In(Languages language, std::string_view key) {
    for (Languages source : {language, Languages::Eng}) {
        if (const std::string* text = FindText(FileOf(source), key)) return *text;
    }
    // Not even English has it: keep the key itself, so the fault shows and nothing reads blank.
    static std::map<std::string, std::string, std::less<>> missing;
    // Map entries stay in place as the map grows, so references returned earlier remain valid.
    auto it = missing.find(key);
    if (it == missing.end()) it = missing.emplace(std::string(key), std::string(key)).first;
    return it->second;
}

const std::string& Get(std::string_view key) {
    return In(Global::language, key);
}

namespace {
std::string Fill(std::string text, const Arg* begin, const Arg* end) {
    for (const Arg* arg = begin; arg != end; ++arg) {
        const std::string placeholder = "{" + std::string(arg->name) + "}";
        // The search resumes behind the inserted value, so a value containing its own placeholder
        // cannot loop forever. With n = 12, "{n} of {n}" becomes "12 of {n}", and the search from
        // position 2 finds the second one at 6.
        for (std::size_t at = text.find(placeholder); at != std::string::npos;
             at = text.find(placeholder, at + arg->value.size()))
            text.replace(at, placeholder.size(), arg->value);
    }
    return text;
}
}  // namespace

std::string Format(std::string_view key, std::initializer_list<Arg> args) {
    return Fill(Get(key), args.begin(), args.end());
}

std::string FormatList(std::string_view key, const std::vector<Arg>& args) {
    return Fill(Get(key), args.data(), args.data() + args.size());
}

std::string Number(int64_t value) {
    const std::string& separator = Get("number.groupSeparator");
    // Adding 1 before negating keeps the lowest int64_t from overflowing; the unsigned 1 restores
    // it afterwards. For -5 this gives 4 + 1 = 5.
    const std::string digits = std::to_string(value < 0 ? -(value + 1) + 1ull : static_cast<uint64_t>(value));
    // Four-digit numbers stay whole where the language writes them so ("1500").
    const bool groupFour = Get("number.groupFourDigits") == "yes";
    std::string grouped;
    if (digits.size() <= 3 || (digits.size() == 4 && !groupFour)) {
        grouped = digits;
    } else {
        for (std::size_t i = 0; i < digits.size(); ++i) {
            // A separator goes in where the digits left are a multiple of three: in 12500 at i =
            // 2, with three left.
            if (i > 0 && (digits.size() - i) % 3 == 0) grouped += separator;
            grouped += digits[i];
        }
    }
    return value < 0 ? "-" + grouped : grouped;
}

void Replace(Languages language, LanguageFile file) {
    files[static_cast<std::size_t>(language)] = std::move(file);
}

const LanguageFile& File(Languages language) {
    return FileOf(language);
}

}  // namespace Texts
