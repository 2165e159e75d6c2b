// Every character the game can show in any of its six languages is drawn by the interface fonts:
// none falls outside the glyphs they bake or is missing from a face (it would show as a box).
#include "platform/sdl/GlyphCoverage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

namespace {

const std::filesystem::path kAssets = DUSTMERE_SOURCE_DIR "/assets";

// The code points of UTF-8 text; control characters (line breaks) are not drawn.
void AddCharacters(const std::string& text, std::set<char32_t>& characters) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t character = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (int k = 1; k < length && i + k < text.size(); ++k)
            character = (character << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        if (character >= 0x20) characters.insert(character);
        i += static_cast<std::size_t>(length);
    }
}

void AddStrings(const nlohmann::json& value, std::set<char32_t>& characters) {
    if (value.is_string()) AddCharacters(value.get<std::string>(), characters);
    for (const auto& element : value)
        if (value.is_structured()) AddStrings(element, characters);
}

// Every text of the language files, the content and the scene data.
std::set<char32_t> ShippedCharacters() {
    std::set<char32_t> characters;
    for (const char* folder : {"Languages", "content", "scenes"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(kAssets / folder)) {
            if (entry.path().extension() != ".json") continue;
            std::ifstream in(entry.path());
            AddStrings(nlohmann::json::parse(in), characters);
        }
    }
    return characters;
}

std::string Shown(const std::vector<char32_t>& characters) {
    std::ostringstream out;
    for (char32_t character : characters)
        out << "U+" << std::hex << std::uppercase << static_cast<uint32_t>(character) << " ";
    return out.str();
}

TEST(GlyphCoverage, EveryCharacterOfTheShippedTextsHasAGlyphInBothFaces) {
    const std::set<char32_t> characters = ShippedCharacters();
    // The six languages' own letters are among them.
    for (char32_t letter : {U'ß', U'ñ', U'ç', U'œ', U'ё', U'¿', U'«'}) EXPECT_TRUE(characters.contains(letter));
    EXPECT_EQ(Shown(MissingGlyphs(characters)), "");
}

TEST(GlyphCoverage, LettersTheLanguagesMayTakeUpInNewTextsHaveGlyphs) {
    EXPECT_EQ(Shown(MissingGlyphs({U'œ', U'Œ', U'ё', U'Ё', U'ñ', U'ß', U'ç', U'ÿ', U'«', U'»', U'€', U'₽', U'№', U'…'})), "");
}

TEST(GlyphCoverage, ACharacterTheFontsCannotDrawIsReported) {
    struct Case {
        char32_t character;
        bool missing;
    };
    for (const Case& c : {Case{U'œ', false}, Case{U'Ж', false}, Case{U'€', false}, Case{U'中', true},
                          Case{U'अ', true}, Case{U'\U0001F600', true},
                          Case{char32_t{0x85}, true}}) {  // within the baked ranges, in neither face
        SCOPED_TRACE(static_cast<uint32_t>(c.character));
        EXPECT_EQ(MissingGlyphs({c.character}).size(), c.missing ? 1u : 0u);
    }
}

}  // namespace
