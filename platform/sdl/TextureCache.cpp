#include "platform/sdl/TextureCache.h"

#include "platform/base/Log.h"
#include "platform/sdl/PngFile.h"

TextureCache::TextureCache(SDL_Renderer* renderer, std::string spritesDir)
    : renderer(renderer), spritesDir(std::move(spritesDir)) {}

TextureCache::~TextureCache() {
    for (auto& [path, texture] : textures)
        if (texture) SDL_DestroyTexture(texture);
    if (placeholder) SDL_DestroyTexture(placeholder);
}

SDL_Texture* TextureCache::Get(const Sprite& sprite) {
    auto found = textures.find(sprite.path);
    if (found == textures.end()) {
        const std::string file = spritesDir + "/" + sprite.path;
        std::string error;
        SDL_Texture* texture = PngFile::LoadTexture(renderer, file, error);
        if (texture) {
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        } else {
            Log::Warning("Cannot load the picture " + file + ": " + error);
        }
        found = textures.emplace(sprite.path, texture).first;
    }
    return found->second ? found->second : Placeholder();
}

SDL_Texture* TextureCache::Placeholder() {
    if (placeholder) return placeholder;
    constexpr int size = 8;
    Uint32 pixels[size * size];
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            pixels[y * size + x] = ((x / 4 + y / 4) % 2) ? 0xFF000000u : 0xFFFF00FFu;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, size, size, 32, size * 4, SDL_PIXELFORMAT_ARGB8888);
    placeholder = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    return placeholder;
}
