#pragma once
// Textures made from the PNG files under assets/sprites, loaded on first use and kept.
#include <SDL.h>

#include <map>
#include <string>
#include <unordered_set>
#include <vector>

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
    // The same for a picture drawn shownWidth pixels wide. A picture may come with smaller
    // copies made beforehand beside it, named by their width ("map/background@1200.png"): the
    // smallest at least that wide is taken instead, so the large one is not even decoded.
    SDL_Texture* Get(const Sprite& sprite, float shownWidth);
    // Whether every pixel of a texture Get handed out is fully opaque (it may then be copied
    // without blending).
    bool Opaque(const SDL_Texture* texture) const { return opaque.contains(texture); }

private:
    struct Level {
        int width;
        std::string path;
    };
    // The smaller copies of a picture, narrowest first; looked for once per picture.
    const std::vector<Level>& LevelsOf(const std::string& path);
    SDL_Texture* Placeholder();

    SDL_Renderer* renderer;
    std::string spritesDir;
    std::map<std::string, SDL_Texture*> textures;  // nullptr: the file failed to load
    std::map<std::string, std::vector<Level>> levels;
    SDL_Texture* placeholder = nullptr;
    std::unordered_set<const SDL_Texture*> opaque;
};
