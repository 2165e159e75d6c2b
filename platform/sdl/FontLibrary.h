#pragma once
// The interface fonts: a plain face and a bold face for rich text, baked on demand at a few
// sizes with the glyphs of the game's six languages (Latin with its accents and ligatures,
// Cyrillic, the common punctuation and currency signs). The game's "English" and "Russian" sets
// use the same two faces: both alphabets are in each, so a name in the other alphabet still shows.
#include <imgui.h>

#include <string>
#include <vector>

class FontLibrary {
public:
    static constexpr const char* plainFace = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* richFace = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    // Pairs of first and last character, ending in 0, as ImGui takes glyph ranges.
    static const ImWchar* GlyphRanges();

    // Starts the current ImGui atlas again for the given interface scale, with only ImGui's own
    // font in it, which stands in until BakeRequested bakes the default size and the sizes asked
    // for meanwhile. False when a font file is missing (fonts-dejavu-core is not installed).
    bool Build(float scale);
    // The font of the size step closest to (and not below) pixelSize; draw it at pixelSize.
    // A step not baked yet is asked for and a baked neighbour stands in until BakeRequested.
    ImFont* Get(bool rich, float pixelSize) const;
    ImFont* Default() const { return defaultFont; }
    // Bakes the steps asked for since the last bake into a new atlas; true when it did (every
    // ImFont pointer handed out before is then stale and the font texture must be made again).
    bool BakeRequested();

private:
    struct Step {
        bool rich;
        int index;  // into the table of reference sizes
        bool operator==(const Step&) const = default;
    };
    struct Baked {
        Step step;
        ImFont* font;
    };
    bool Bake();
    // The face's file, read once: every baked size takes its glyphs from this one copy.
    std::vector<char>& FaceData(bool rich);

    std::vector<char> plainData, richData;
    float scale = 1;
    std::vector<Baked> baked;
    mutable std::vector<Step> requested;
    ImFont* defaultFont = nullptr;
};
