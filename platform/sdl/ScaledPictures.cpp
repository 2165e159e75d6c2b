/*
 * Draws map pictures from copies already scaled to their place on screen, one copy per source
 * texture. Draw and SameWhenCut share Place and Kept, so both judge a picture by the same
 * whole-pixel size. When no copy is wanted or none can be made, Draw hands the picture to
 * DrawPicture. Copies are found by the source's pointer, so a source texture has to stay alive
 * while its entry is in use.
 */
#include "platform/sdl/ScaledPictures.h"

ScaledPictures::~ScaledPictures() {
    for (auto& [source, kept] : scaled)
        if (kept.texture) SDL_DestroyTexture(kept.texture);
}

SDL_Rect ScaledPictures::Place(const WorldPicture& picture) {
    // Whole pixels, cut towards zero, as the renderer places a copy.
    return {static_cast<int>(picture.box.x), static_cast<int>(picture.box.y), static_cast<int>(picture.box.w),
            static_cast<int>(picture.box.h)};
}

// Mirrored pictures and those already of their size on screen are drawn the renderer's way.
bool ScaledPictures::Kept(const WorldPicture& picture, const SDL_Rect& place) {
    int sourceWidth = 0, sourceHeight = 0;
    // The null test comes first so that SDL is asked only about a real texture; a failed query
    // counts as not kept.
    return picture.texture && picture.flip == SDL_FLIP_NONE && place.w > 0 && place.h > 0 &&
           SDL_QueryTexture(picture.texture, nullptr, nullptr, &sourceWidth, &sourceHeight) == 0 &&
           (sourceWidth != place.w || sourceHeight != place.h);
}

bool ScaledPictures::SameWhenCut(const WorldPicture& picture) const {
    if (!picture.texture) return true;
    if (picture.flip != SDL_FLIP_NONE) return false;
    const SDL_Rect place = Place(picture);
    if (!Kept(picture, place)) return true;
    const auto kept = scaled.find(picture.texture);
    // A picture that needs scaling answers false until ScaledOf has made a copy of just this size,
    // and again after its size changes.
    return kept != scaled.end() && kept->second.texture && kept->second.width == place.w &&
           kept->second.height == place.h;
}

void ScaledPictures::Draw(const WorldPicture& picture) {
    const SDL_Rect place = Place(picture);
    if (!Kept(picture, place)) {
        DrawPicture(renderer, picture);
        return;
    }
    SDL_Texture* texture = ScaledOf(picture.texture, place.w, place.h);
    if (!texture) {
        DrawPicture(renderer, picture);
        return;
    }
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    // The copy holds the source's bare pixels, so blending, tint and fading are set on each draw
    // and a change of colour needs no new scaling.
    SDL_GetTextureBlendMode(picture.texture, &blend);
    SDL_SetTextureBlendMode(texture, blend);
    SDL_SetTextureColorMod(texture, picture.color.r, picture.color.g, picture.color.b);
    SDL_SetTextureAlphaMod(texture, picture.color.a);
    SDL_RenderCopy(renderer, texture, nullptr, &place);
}

// The source scaled to width x height as it is, without its colour, blending or fading.
SDL_Texture* ScaledPictures::ScaledOf(SDL_Texture* source, int width, int height) {
    Scaled& kept = scaled[source];
    if (kept.texture && kept.width == width && kept.height == height) return kept.texture;
    if (kept.texture) SDL_DestroyTexture(kept.texture);
    // Cleared before the new texture is made, so a failure leaves no pointer to the destroyed one
    // and the next call tries again.
    kept = {};
    Uint32 format = SDL_PIXELFORMAT_ARGB8888;
    SDL_QueryTexture(source, &format, nullptr, nullptr, nullptr);
    SDL_Texture* texture = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!texture) return nullptr;

    SDL_Texture* target = SDL_GetRenderTarget(renderer);
    SDL_Rect clip;
    const bool clipped = SDL_RenderIsClipEnabled(renderer);
    SDL_RenderGetClipRect(renderer, &clip);
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureBlendMode(source, &blend);
    SDL_GetTextureColorMod(source, &r, &g, &b);
    SDL_GetTextureAlphaMod(source, &a);

    SDL_SetRenderTarget(renderer, texture);
    SDL_RenderSetClipRect(renderer, nullptr);
    // Without blending, the source's alpha is copied as it is and the new target's undefined
    // contents do not show through. The neutral colour and alpha below keep the tint from being
    // applied twice, here and in Draw.
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(source, 255, 255, 255);
    SDL_SetTextureAlphaMod(source, 255);
    SDL_RenderCopy(renderer, source, nullptr, nullptr);

    SDL_SetTextureBlendMode(source, blend);
    SDL_SetTextureColorMod(source, r, g, b);
    SDL_SetTextureAlphaMod(source, a);
    SDL_SetRenderTarget(renderer, target);
    // The clip goes back after the target, because switching targets changes the renderer's clip.
    SDL_RenderSetClipRect(renderer, clipped ? &clip : nullptr);
    kept = {width, height, texture};
    return texture;
}
