#pragma once
// Draws the map: every object with a picture or a label, through the camera, in draw order.
#include <SDL.h>
#include <imgui.h>

#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/TextureCache.h"
#include "platform/world/World.h"

// Pictures go straight to the renderer; labels go on the list, which is drawn after the pictures
// and before the interface.
void DrawWorld(const World& world, SDL_Renderer* renderer, TextureCache& textures, const FontLibrary& fonts,
               ImDrawList& labels);
