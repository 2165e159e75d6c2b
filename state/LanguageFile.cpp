/*
 * Turns the JSON text of a language file into caption arrays and keyed texts, and looks texts up
 * in the result. ParseLanguageFile gathers problems instead of stopping at the first bad entry, so
 * one pass can report several. It and FindText both walk captionArrays, which ties each JSON array
 * name to its member of Lang, so the names accepted in a file and in a key are the same.
 */
#include "state/LanguageFile.h"

#include <nlohmann/json.hpp>

namespace {

struct CaptionArray {
    const char* name;
    std::vector<std::string> Lang::*field;
};

// An array added to Lang needs a line here too; without it the array is neither read from a file
// nor found by key.
constexpr CaptionArray captionArrays[] = {
    {"settings", &Lang::settings}, {"menus", &Lang::menus},
    {"town", &Lang::town},         {"townInfo", &Lang::townInfo},
    {"townWorkers", &Lang::townWorkers}, {"buildingsType", &Lang::buildingsType},
    {"quests", &Lang::quests},
};

}  // namespace

const char* LanguageName(Languages language) {
    switch (language) {
        case Languages::Eng: return "Eng";
        case Languages::Rus: return "Rus";
        case Languages::Ita: return "Ita";
        case Languages::Ger: return "Ger";
        case Languages::Fre: return "Fre";
        case Languages::Spa: return "Spa";
    }
    // Reached only by a value outside the cases above, which is treated as English.
    return "Eng";
}

std::filesystem::path LanguageFilePath(const std::filesystem::path& assetsDir, Languages language) {
    return assetsDir / "Languages" / (std::string(LanguageName(language)) + ".json");
}

// The pointer leads into file, so it holds only while file lives and its texts stay unchanged. A
// keyed text spelled like "menus.0" wins over the caption entry, because texts is searched first.
const std::string* FindText(const LanguageFile& file, std::string_view key) {
    if (auto it = file.texts.find(key); it != file.texts.end()) return &it->second;
    const std::size_t dot = key.find('.');
    if (dot == std::string_view::npos || dot + 1 == key.size()) return nullptr;
    const std::string_view index = key.substr(dot + 1);
    // Digits only and at most four of them, so stoul below can neither throw nor overflow.
    // "menus.12" passes with 12, while "menus.1.2" fails because its index part is "1.2".
    if (index.size() > 4 || index.find_first_not_of("0123456789") != std::string_view::npos) return nullptr;
    for (const CaptionArray& array : captionArrays) {
        if (key.substr(0, dot) != array.name) continue;
        const std::vector<std::string>& entries = file.lang.*array.field;
        const std::size_t at = std::stoul(std::string(index));
        return at < entries.size() && !entries[at].empty() ? &entries[at] : nullptr;
    }
    return nullptr;
}

ParsedLanguageFile ParseLanguageFile(const std::string& json) {
    ParsedLanguageFile parsed;
    // With exceptions turned off, malformed JSON comes back as a discarded value, which the next
    // test catches.
    nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        parsed.problems.push_back("not a JSON object");
        return parsed;
    }
    for (const CaptionArray& array : captionArrays) {
        auto it = root.find(array.name);
        if (it == root.end() || !it->is_array()) {
            parsed.problems.push_back(std::string(array.name) + ": missing array of texts");
            continue;
        }
        // This member still has its default size here, which is the least number of texts the
        // array needs; extra texts are kept.
        const std::size_t freshSize = (parsed.file.lang.*array.field).size();
        std::vector<std::string> texts;
        for (const auto& entry : *it) {
            if (!entry.is_string()) {
                parsed.problems.push_back(std::string(array.name) + ": every entry must be a text");
                // Stopping early leaves the list short, so one wrong entry can also bring the
                // "needs" problem: a number as third of six menus leaves two texts.
                break;
            }
            texts.push_back(entry.get<std::string>());
        }
        // The screens read every index of a fresh table.
        if (texts.size() < freshSize)
            parsed.problems.push_back(std::string(array.name) + ": needs " + std::to_string(freshSize) +
                                      " texts, has " + std::to_string(texts.size()));
        else
            parsed.file.lang.*array.field = std::move(texts);
    }
    auto texts = root.find("texts");
    if (texts == root.end() || !texts->is_object()) {
        parsed.problems.push_back("texts: missing object of keyed texts");
        return parsed;
    }
    for (const auto& [key, value] : texts->items()) {
        if (!value.is_string())
            parsed.problems.push_back("texts." + key + ": must be a text");
        else
            parsed.file.texts.emplace(key, value.get<std::string>());
    }
    return parsed;
}

std::vector<std::string> Placeholders(const std::string& text) {
    std::vector<std::string> names;
    for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        const std::size_t close = text.find('}', open);
        // An opening brace that is never closed ends the search, and the names found before it are
        // returned.
        if (close == std::string::npos) break;
        names.push_back(text.substr(open + 1, close - open - 1));
    }
    return names;
}
