#include "platform/sdl/FontLibrary.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/base/Log.h"

namespace {
// Reference pixel sizes; the interface asks for sizes in these steps and between them.
constexpr float stepSizes[] = {16, 22, 30, 42, 60};
constexpr int defaultStep = 1;  // 22

int StepFor(float referenceSize) {
    for (int i = 0; i < static_cast<int>(std::size(stepSizes)); ++i)
        if (stepSizes[i] >= referenceSize) return i;
    return static_cast<int>(std::size(stepSizes)) - 1;
}
}  // namespace

const ImWchar* FontLibrary::GlyphRanges() {
    static const ImWchar ranges[] = {
        0x0020, 0x017F,  // Basic Latin, Latin-1 and Latin Extended-A (accents, ß, œ)
        0x0400, 0x045F,  // Russian Cyrillic, ё included
        0x2010, 0x203A,  // dashes, quotes, bullet, ellipsis, narrow no-break space
        0x20AC, 0x20AC,  // €
        0x20BD, 0x20BD,  // ₽
        0x2116, 0x2116,  // №
        0,
    };
    return ranges;
}

std::vector<char>& FontLibrary::FaceData(bool rich) {
    std::vector<char>& data = rich ? richData : plainData;
    if (data.empty()) {
        std::ifstream file(rich ? richFace : plainFace, std::ios::binary | std::ios::ate);
        const std::streamoff size = file ? static_cast<std::streamoff>(file.tellg()) : 0;
        data.resize(static_cast<std::size_t>(std::max<std::streamoff>(size, 0)));
        file.seekg(0);
        if (!file.read(data.data(), size)) data.clear();
    }
    return data;
}

bool FontLibrary::Build(float newScale) {
    for (bool rich : {false, true}) {
        if (FaceData(rich).empty()) {
            Log::Error(std::string("Missing font ") + (rich ? richFace : plainFace) + " (install fonts-dejavu-core)");
            return false;
        }
    }
    scale = newScale;
    baked.clear();
    requested = {{false, defaultStep}};
    // ImGui's own small font stands in until the first frame has asked for its sizes: they are
    // then baked together with the default one, each once.
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    atlas.Clear();
    defaultFont = atlas.AddFontDefault();
    ImGui::GetIO().FontDefault = defaultFont;
    const bool built = atlas.Build();
    atlas.ClearInputData();
    return built;
}

ImFont* FontLibrary::Get(bool rich, float pixelSize) const {
    const Step wanted{rich, StepFor(pixelSize / scale)};
    const Baked* stand_in = nullptr;
    for (const Baked& entry : baked) {
        if (entry.step == wanted) return entry.font;
        if (entry.step.rich == rich) stand_in = &entry;
    }
    if (std::find(requested.begin(), requested.end(), wanted) == requested.end()) requested.push_back(wanted);
    return stand_in ? stand_in->font : defaultFont;
}

bool FontLibrary::BakeRequested() {
    return !requested.empty() && Bake();
}

bool FontLibrary::Bake() {
    std::vector<Step> steps;
    for (const Baked& entry : baked) steps.push_back(entry.step);
    steps.insert(steps.end(), requested.begin(), requested.end());
    requested.clear();
    // Plain before rich and small before large, so a stand-in is the largest baked below.
    std::sort(steps.begin(), steps.end(), [](const Step& a, const Step& b) {
        return a.rich != b.rich ? b.rich : a.index < b.index;
    });

    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    atlas.Clear();
    baked.clear();
    defaultFont = nullptr;
    ImFontConfig config;
    config.OversampleH = 1;  // the software renderer gains nothing from oversampling
    // Handed over as the atlas's own, so it keeps no copy of its own per size; taken back below.
    config.FontDataOwnedByAtlas = true;
    bool added = true;
    for (const Step& step : steps) {
        std::vector<char>& face = FaceData(step.rich);
        ImFont* font = atlas.AddFontFromMemoryTTF(face.data(), static_cast<int>(face.size()),
                                                  stepSizes[step.index] * scale, &config, GlyphRanges());
        if (!font) {
            added = false;
            break;
        }
        baked.push_back({step, font});
        if (step == Step{false, defaultStep}) defaultFont = font;
    }
    ImGui::GetIO().FontDefault = defaultFont;
    const bool built = added && atlas.Build();
    // The glyphs are baked: the atlas lets go of the faces (ours, not to be freed by it) and of
    // what it only needed to bake them.
    for (ImFontConfig& entry : atlas.ConfigData) entry.FontData = nullptr;
    atlas.ClearInputData();
    return built;
}
