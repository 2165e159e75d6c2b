#include "platform/sdl/FontLibrary.h"

#include <filesystem>

#include "platform/base/Log.h"

namespace {
// Reference pixel sizes; the interface asks for sizes in these steps and between them.
constexpr float bakedSizes[] = {16, 22, 30, 42, 60};
constexpr float defaultSize = 22;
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

bool FontLibrary::Build(float scale) {
    for (const char* file : {plainFace, richFace}) {
        if (!std::filesystem::exists(file)) {
            Log::Error(std::string("Missing font ") + file + " (install fonts-dejavu-core)");
            return false;
        }
    }
    ImGuiIO& io = ImGui::GetIO();
    io.Fonts->Clear();
    baked.clear();

    ImFontConfig config;
    config.OversampleH = 1;  // the software renderer gains nothing from oversampling
    for (bool rich : {false, true}) {
        for (float size : bakedSizes) {
            ImFont* font =
                io.Fonts->AddFontFromFileTTF(rich ? richFace : plainFace, size * scale, &config, GlyphRanges());
            if (!font) return false;
            baked.push_back({rich, size * scale, font});
            if (!rich && size == defaultSize) defaultFont = font;
        }
    }
    io.FontDefault = defaultFont;
    return io.Fonts->Build();
}

ImFont* FontLibrary::Get(bool rich, float pixelSize) const {
    ImFont* best = nullptr;
    for (const Baked& entry : baked) {
        if (entry.rich != rich) continue;
        best = entry.font;
        if (entry.pixelSize >= pixelSize) break;
    }
    return best ? best : defaultFont;
}
