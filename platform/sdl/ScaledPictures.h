#pragma once
// Map pictures kept scaled to their size on screen, so a picture is scaled once and then only
// copied, until its size changes (a zoom). The software renderer scales a picture on every draw,
// the large map picture into a scratch picture as large as the map on screen; the copy of the
// kept one gives the same pixels (the redraw check compares them with the renderer's own).
// Mirrored pictures are drawn the renderer's way.
#include <SDL.h>

#include <map>

#include "platform/sdl/WorldRenderer.h"

class ScaledPictures {
public:
    explicit ScaledPictures(SDL_Renderer* renderer) : renderer(renderer) {}
    ~ScaledPictures();
    ScaledPictures(const ScaledPictures&) = delete;
    ScaledPictures& operator=(const ScaledPictures&) = delete;

    // Draws picture into the current target.
    void Draw(const WorldPicture& picture);
    // Whether the picture drawn cut by a clip shows the pixels it shows drawn whole: a plain
    // rectangle or a copy pixel for pixel does, a picture the renderer scales as it draws does not.
    bool SameWhenCut(const WorldPicture& picture) const;

private:
    struct Scaled {
        int width = 0, height = 0;
        SDL_Texture* texture = nullptr;
    };
    SDL_Texture* ScaledOf(SDL_Texture* source, int width, int height);
    // Where the picture goes in whole pixels, and whether it is drawn from a kept scaled copy.
    static SDL_Rect Place(const WorldPicture& picture);
    static bool Kept(const WorldPicture& picture, const SDL_Rect& place);

    SDL_Renderer* renderer;
    std::map<SDL_Texture*, Scaled> scaled;  // one size kept per picture
};
