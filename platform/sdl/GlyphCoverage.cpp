/*
 * Sorts characters in two passes: those outside the baked ranges are missing at once, the rest are
 * baked into a throwaway atlas and looked up in each face.
 */
#include "platform/sdl/GlyphCoverage.h"

#include <imgui.h>

#include "platform/sdl/FontLibrary.h"

namespace {

bool InBakedRanges(char32_t character) {
    // The ranges are inclusive first-last pairs, ended by a zero.
    for (const ImWchar* range = FontLibrary::GlyphRanges(); range[0]; range += 2)
        if (character >= range[0] && character <= range[1]) return true;
    return false;
}

}  // namespace

std::vector<char32_t> MissingGlyphs(const std::set<char32_t>& characters) {
    std::vector<char32_t> missing;
    ImFontGlyphRangesBuilder builder;
    for (char32_t character : characters) {
        if (InBakedRanges(character))
            builder.AddChar(static_cast<ImWchar>(character));
        else
            missing.push_back(character);
    }
    // ImGui keeps a pointer to these ranges until the atlas is built, so they must outlive Build.
    ImVector<ImWchar> wanted;
    builder.BuildRanges(&wanted);

    // Baked the way the game bakes them, once per face.
    ImFontAtlas atlas;
    std::vector<ImFont*> faces;
    for (const char* face : {FontLibrary::plainFace, FontLibrary::richFace})
        if (ImFont* font = atlas.AddFontFromFileTTF(face, 16, nullptr, wanted.Data)) faces.push_back(font);
    // With a face unloaded or the atlas unbuilt, every character counts as missing.
    if (faces.size() < 2 || !atlas.Build()) return {characters.begin(), characters.end()};
    for (char32_t character : characters) {
        if (!InBakedRanges(character)) continue;
        for (ImFont* font : faces) {
            if (font->FindGlyphNoFallback(static_cast<ImWchar>(character))) continue;
            missing.push_back(character);
            // Stops a character absent from both faces being listed twice.
            break;
        }
    }
    return missing;
}
