#pragma once
// PNG files read and written with libpng, straight into and out of the pixels SDL keeps, so a
// picture is decoded once and never held twice.
#include <SDL.h>

#include <string>

namespace PngFile {

// A texture of the picture in file: RGBA32 when the picture has transparency, RGB888 when not
// (the formats SDL would choose for it); opaque tells whether every pixel is fully opaque.
// nullptr with the reason in error when it cannot be read.
SDL_Texture* LoadTexture(SDL_Renderer* renderer, const std::string& file, bool& opaque, std::string& error);

// The picture in file as an ARGB8888 surface; nullptr with the reason in error.
SDL_Surface* LoadSurface(const std::string& file, std::string& error);

// Writes an ARGB8888 surface as an RGBA PNG; false with the reason in error.
bool Save(SDL_Surface* surface, const std::string& file, std::string& error);

}  // namespace PngFile
