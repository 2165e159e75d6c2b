#include "platform/sdl/PictureSummary.h"

#include <SDL.h>
#include <SDL_image.h>

#include <unordered_set>

PictureSummary SummarisePicture(const std::string& file, int colourLimit) {
    PictureSummary summary;
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) return summary;
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!surface) return summary;
    summary.loaded = true;
    summary.width = surface->w;
    summary.height = surface->h;
    std::unordered_set<Uint32> colours;
    SDL_LockSurface(surface);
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
