#pragma once
// Textures made from the PNG files under assets/sprites, loaded on first use and kept.
#include <SDL.h>

#include <map>
#include <string>
#include <unordered_set>

#include "platform/assets/Sprite.h"

class TextureCache {
public:
    TextureCache(SDL_Renderer* renderer, std::string spritesDir);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Never null: a file that cannot be read is logged once and drawn as a magenta-and-black
    // checker, so a missing picture is plain to see and nothing else breaks.
    SDL_Texture* Get(const Sprite& sprite);
    // Whether every pixel of a texture Get handed out is fully opaque (it may then be copied
    // without blending).
    bool Opaque(const SDL_Texture* texture) const { return opaque.contains(texture); }

private:
    SDL_Texture* Placeholder();

    SDL_Renderer* renderer;
    std::string spritesDir;
    std::map<std::string, SDL_Texture*> textures;  // nullptr: the file failed to load
    SDL_Texture* placeholder = nullptr;
    std::unordered_set<const SDL_Texture*> opaque;
};
