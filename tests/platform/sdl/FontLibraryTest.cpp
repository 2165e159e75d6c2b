// The interface fonts: baked at the size steps asked for, with every glyph the game's texts use.
#include "platform/sdl/FontLibrary.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace {

class FontLibraryTest : public testing::Test {
protected:
    void SetUp() override {
        context = ImGui::CreateContext();
        ImGui::GetIO().IniFilename = nullptr;
    }
    void TearDown() override { ImGui::DestroyContext(context); }

    // The font for pixelSize once its step is baked.
    ImFont* Baked(FontLibrary& fonts, bool rich, float pixelSize) {
        fonts.Get(rich, pixelSize);
        fonts.BakeRequested();
        return fonts.Get(rich, pixelSize);
    }

    ImGuiContext* context = nullptr;
};

// Every character of a UTF-8 file.
std::set<char32_t> CharactersOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    std::set<char32_t> characters;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length && i + k < text.size(); ++k) c = (c << 6) | (text[i + k] & 0x3F);
        if (c >= 0x20) characters.insert(c);
        i += length;
    }
    return characters;
}

TEST_F(FontLibraryTest, OnlyTheDefaultSizeIsBakedAtFirstAndAStepIsBakedWhenAskedFor) {
    FontLibrary fonts;
    ASSERT_TRUE(fonts.Build(1));
    EXPECT_EQ(ImGui::GetIO().Fonts->Fonts.Size, 1);
    EXPECT_FALSE(fonts.BakeRequested()) << "nothing asked for yet";

    ImFont* standIn = fonts.Get(true, 41);
    EXPECT_NE(standIn, nullptr) << "a baked font stands in until the step is baked";
    EXPECT_TRUE(fonts.BakeRequested());
    EXPECT_EQ(ImGui::GetIO().Fonts->Fonts.Size, 2);
    EXPECT_EQ(fonts.Get(true, 41)->FontSize, 42);
    EXPECT_FALSE(fonts.BakeRequested()) << "a baked step is not baked again";
}

TEST_F(FontLibraryTest, ASizeTakesTheStepAtOrAboveItAtTheInterfaceScale) {
    struct Case {
        float scale;
        float pixelSize;
        float baked;
    };
    const Case cases[] = {
        {1, 10, 16}, {1, 16, 16}, {1, 16.5f, 22}, {1, 30, 30}, {1, 43, 60}, {1, 200, 60},
        {2, 32, 32}, {2, 33, 44}, {0.5f, 11, 11}, {0.5f, 12, 15},
    };
    for (const Case& c : cases) {
        FontLibrary fonts;
        ASSERT_TRUE(fonts.Build(c.scale));
        for (bool rich : {false, true}) {
            ImFont* font = Baked(fonts, rich, c.pixelSize);
            ASSERT_NE(font, nullptr);
            EXPECT_FLOAT_EQ(font->FontSize, c.baked)
                << "scale " << c.scale << ", " << c.pixelSize << " px, rich " << rich;
        }
    }
}

TEST_F(FontLibraryTest, BothFacesHaveEveryCharacterOfTheLanguagesAndTheContent) {
    std::set<char32_t> used;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(DUSTMERE_SOURCE_DIR "/assets")) {
        if (entry.path().extension() != ".json") continue;
        const std::set<char32_t> characters = CharactersOf(entry.path());
        used.insert(characters.begin(), characters.end());
    }
    ASSERT_TRUE(used.count(U'я') && used.count(U'é')) << "the six languages' files were read";
    // Letters the six languages may take up in new texts, beside those in use today.
    for (char32_t c : {U'œ', U'Œ', U'ё', U'Ё', U'ñ', U'ß', U'ç', U'ÿ', U'«', U'»', U'€', U'₽', U'№', U'…'}) used.insert(c);

    FontLibrary fonts;
    ASSERT_TRUE(fonts.Build(1));
    for (bool rich : {false, true}) {
        const ImFont* font = Baked(fonts, rich, 22);
        for (char32_t c : used)
            EXPECT_NE(font->FindGlyphNoFallback(static_cast<ImWchar>(c)), nullptr)
                << "U+" << std::hex << static_cast<unsigned>(c) << " missing from the " << (rich ? "bold" : "plain")
                << " face";
    }
}

}  // namespace
