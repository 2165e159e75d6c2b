// The interface fonts: baked at the size steps asked for (tests/ui/GlyphCoverageTest checks
// their glyphs).
#include "platform/sdl/FontLibrary.h"

#include <gtest/gtest.h>
#include <imgui.h>

namespace {

class FontLibraryTest : public testing::Test {
protected:
    void SetUp() override {
        context = ImGui::CreateContext();
        // Without this ImGui would read and write an imgui.ini file in the working directory.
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

TEST_F(FontLibraryTest, TheFirstBakeTakesTheDefaultSizeWithTheSizesAskedForAndEachStepIsBakedOnce) {
    FontLibrary fonts;
    ASSERT_TRUE(fonts.Build(1));
    EXPECT_NE(fonts.Get(true, 41), nullptr) << "ImGui's own font stands in before the first bake";
    EXPECT_TRUE(fonts.BakeRequested());
    EXPECT_EQ(ImGui::GetIO().Fonts->Fonts.Size, 2) << "the default size and the one asked for";
    EXPECT_TRUE(ImGui::GetIO().Fonts->IsBuilt());
    EXPECT_TRUE(ImGui::GetIO().Fonts->ConfigData.empty()) << "no copy of a face is kept per size";
    EXPECT_EQ(fonts.Default()->FontSize, 22);
    // 41 is not a step itself, so the request is served by the next one up, 42.
    EXPECT_EQ(fonts.Get(true, 41)->FontSize, 42);
    EXPECT_FALSE(fonts.BakeRequested()) << "a baked step is not baked again";

    ImFont* standIn = fonts.Get(false, 16);
    EXPECT_EQ(standIn, fonts.Default()) << "a baked font stands in until the step is baked";
    EXPECT_TRUE(fonts.BakeRequested());
    EXPECT_EQ(ImGui::GetIO().Fonts->Fonts.Size, 3);
    EXPECT_EQ(fonts.Get(false, 16)->FontSize, 16);
    // FindGlyphNoFallback returns null for a letter the font lacks, where FindGlyph would hand
    // back the fallback glyph and hide the gap.
    EXPECT_NE(fonts.Get(false, 16)->FindGlyphNoFallback(u'ж'), nullptr);
}

TEST_F(FontLibraryTest, ASizeTakesTheStepAtOrAboveItAtTheInterfaceScale) {
    struct Case {
        float scale;
        float pixelSize;
        float baked;
    };
    // At scale 1 the cases meet the steps 16, 22, 30 and 60: 16.5 is past 16 and takes 22, while
    // 200 is past the last step and stays at 60. The steps are multiplied by the scale: at 2, 33
    // is past 32 and takes 22 * 2 = 44; at 0.5, 12 is past 11 and takes 30 * 0.5 = 15.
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

}  // namespace
