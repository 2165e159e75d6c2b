#pragma once
// The interface fonts: a plain face and a bold face for rich text, each baked at a few sizes
// with the glyphs of the game's six languages (Latin with its accents and ligatures, Cyrillic,
// the common punctuation and currency signs). The game's "English" and "Russian" sets use the
// same two faces: both alphabets are in each, so a name in the other alphabet still shows.
#include <imgui.h>

#include <vector>

class FontLibrary {
public:
    static constexpr const char* plainFace = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* richFace = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    // Pairs of first and last character, ending in 0, as ImGui takes glyph ranges.
    static const ImWchar* GlyphRanges();

    // Adds the fonts to the current ImGui atlas, sized for the given interface scale.
    // False when a font file is missing (fonts-dejavu-core is not installed).
    bool Build(float scale);
    // The baked font closest to (and not below) pixelSize; draw it at pixelSize.
    ImFont* Get(bool rich, float pixelSize) const;
    ImFont* Default() const { return defaultFont; }

private:
    struct Baked {
        bool rich;
        float pixelSize;
        ImFont* font;
    };
    std::vector<Baked> baked;
    ImFont* defaultFont = nullptr;
};
