/*
 * Loads sprite pictures on first use and returns the same texture afterwards. The Get that takes a
 * width picks a file from LevelsOf and passes it to the plain Get, so a scaled level is cached
 * under its own path like any sprite. A failed load is kept as nullptr and answered with the
 * placeholder, so the file is tried and logged once. The cache owns the textures, and its
 * destructor needs the renderer to be still alive.
 */
#include "platform/sdl/TextureCache.h"

#include <algorithm>
#include <filesystem>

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
        bool allOpaque = false;
        SDL_Texture* texture = PngFile::LoadTexture(renderer, file, allOpaque, error);
        if (texture) {
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            if (allOpaque) opaque.insert(texture);
        } else {
            Log::Warning("Cannot load the picture " + file + ": " + error);
        }
        found = textures.emplace(sprite.path, texture).first;
    }
    return found->second ? found->second : Placeholder();
}

SDL_Texture* TextureCache::Get(const Sprite& sprite, float shownWidth) {
    // Levels run from narrow to wide and the first one wide enough wins: with 256 and 512, a shown
    // width of 300 takes 512, and 600 takes the full picture.
    for (const Level& level : LevelsOf(sprite.path))
        if (level.width >= static_cast<int>(shownWidth)) return Get(Sprite{level.path});
    return Get(sprite);
}

const std::vector<TextureCache::Level>& TextureCache::LevelsOf(const std::string& path) {
    // The folder is searched once per path; an empty list is remembered too.
    auto [found, added] = levels.try_emplace(path);
    if (!added) return found->second;
    const std::filesystem::path picture(path);
    const std::string prefix = picture.stem().string() + "@", extension = picture.extension().string();
    std::error_code error;
    // With the error code a missing folder gives an empty loop instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(spritesDir) / picture.parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        // A name must be longer than prefix and extension together, which leaves at least one
        // digit for the width.
        if (name.size() <= prefix.size() + extension.size() || !name.starts_with(prefix) || !name.ends_with(extension))
            continue;
        const std::string digits = name.substr(prefix.size(), name.size() - prefix.size() - extension.size());
        // Five digits at most keep std::stoi in range.
        if (digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 5) continue;
        found->second.push_back({std::stoi(digits), (picture.parent_path() / name).generic_string()});
    }
    std::sort(found->second.begin(), found->second.end(),
              [](const Level& a, const Level& b) { return a.width < b.width; });
    return found->second;
}

SDL_Texture* TextureCache::Placeholder() {
    if (placeholder) return placeholder;
    constexpr int size = 8;
    Uint32 pixels[size * size];
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            pixels[y * size + x] = ((x / 4 + y / 4) % 2) ? 0xFF000000u : 0xFFFF00FFu;
    // The surface borrows the local pixel array, so the texture is made from it before this method
    // returns.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, size, size, 32, size * 4, SDL_PIXELFORMAT_ARGB8888);
    placeholder = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    if (placeholder) opaque.insert(placeholder);
    return placeholder;
}
