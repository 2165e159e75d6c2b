/*
 * Decodes the picture to 32-bit pixels and gathers the distinct values in a set, stopping once the
 * limit is reached.
 */
#include "platform/sdl/PictureSummary.h"

#include <SDL.h>

#include <unordered_set>

#include "platform/sdl/PngFile.h"

PictureSummary SummarisePicture(const std::string& file, int colourLimit) {
    PictureSummary summary;
    std::string error;
    SDL_Surface* surface = PngFile::LoadSurface(file, error);
    // An unreadable file gives the empty summary; the reason is dropped.
    if (!surface) return summary;
    summary.loaded = true;
    summary.width = surface->w;
    summary.height = surface->h;
    std::unordered_set<Uint32> colours;
    SDL_LockSurface(surface);
    // Both loops test the limit and a pixel adds at most one colour, so the count cannot pass it.
    for (int y = 0; y < surface->h && static_cast<int>(colours.size()) < colourLimit; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w && static_cast<int>(colours.size()) < colourLimit; ++x)
            colours.insert(row[x]);
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    summary.colours = static_cast<int>(colours.size());
    return summary;
}
