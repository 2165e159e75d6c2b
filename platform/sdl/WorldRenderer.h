#pragma once
// The map through the camera: its pictures in draw order, to be drawn by the frame compositor,
// and its labels, put on an ImGui draw list (drawn after the pictures, before the interface).
#include <SDL.h>
#include <imgui.h>

#include <cstdint>
#include <vector>

#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/ItemMarks.h"
#include "platform/sdl/TextureCache.h"
#include "platform/world/World.h"

struct WorldPicture {
    SDL_Texture* texture = nullptr;  // nullptr: a plain rectangle of the colour
    SDL_Color color{255, 255, 255, 255};
    SDL_FRect box{};
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    bool opaque = false;      // every pixel shown fully opaque: copied without blending, to the same pixels
    SDL_Rect bounds{};        // the pixels it can touch, inside the view
    std::uint64_t key = 0;    // equal keys draw equal pixels
};

// Every object on screen with a picture; the labels go on the list, each marked as an item.
std::vector<WorldPicture> CollectWorld(const World& world, TextureCache& textures, const FontLibrary& fonts,
                                       ImDrawList& labels, ItemMarks& marks);
void DrawPicture(SDL_Renderer* renderer, const WorldPicture& picture);
