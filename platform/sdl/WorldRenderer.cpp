/*
 * Turns the world's draw list into screen pictures and draws one picture on request. CollectWorld
 * walks the list in order: a text item goes straight onto the ImGui list and is marked, while a
 * sprite becomes a WorldPicture with its box, colour, texture, reach and key. DrawPicture later
 * needs nothing but such a picture and the renderer. The order of the returned vector is the draw
 * order, so a caller must keep it where pictures overlap.
 */
#include "platform/sdl/WorldRenderer.h"

#include <cmath>

#include "platform/sdl/FrameHash.h"
#include "platform/sdl/TextDrawing.h"

namespace {
// Clamped first, since a value outside 0 to 1 would not fit the byte; the added half rounds to
// nearest, so 0.5 becomes 128.
Uint8 Byte(float component) {
    return static_cast<Uint8>(std::clamp(component, 0.0f, 1.0f) * 255 + 0.5f);
}

// A turn about the vertical axis between 90 and 270 degrees shows the back: the picture mirrored.
bool Mirrored(float rotationY) {
    // The sign is dropped because a turn either way shows the same side. 540 comes down to 180 and
    // is mirrored; exactly 90 or 270 is not.
    const float turn = std::fmod(std::fabs(rotationY), 360.0f);
    return turn > 90 && turn < 270;
}

// The object's box of the given size on screen, in pixels.
SDL_FRect ScreenBox(const Camera& camera, const WorldObject& object, Vec2 size) {
    const Vec3 centre = object.worldPosition();
    const Vec2 scale = object.worldScale();
    // The absolute value keeps width and height from going negative under a negative scale, so
    // such a scale does not mirror the picture; only the rotation does. World y grows upward,
    // hence the top edge at centre.y + halfHeight.
    const float halfWidth = std::fabs(size.x * scale.x) / 2, halfHeight = std::fabs(size.y * scale.y) / 2;
    const Vec2 topLeft = camera.WorldToScreenPoint({centre.x - halfWidth, centre.y + halfHeight, centre.z});
    const Vec2 bottomRight =
        camera.WorldToScreenPoint({centre.x + halfWidth, centre.y - halfHeight, centre.z});
    return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
}

// The whole pixels a box reaches, one more each side for the smoothing of a scaled picture.
SDL_Rect Reach(const SDL_FRect& box, const SDL_Rect& view) {
    // A box from x 10.3 with width 5 gives left 9 and right 17, so a reach 8 pixels wide before it
    // is cut to the view.
    const int left = static_cast<int>(std::floor(box.x)) - 1, top = static_cast<int>(std::floor(box.y)) - 1;
    const SDL_Rect reach{left, top, static_cast<int>(std::ceil(box.x + box.w)) + 1 - left,
                         static_cast<int>(std::ceil(box.y + box.h)) + 1 - top};
    SDL_Rect inside{};
    SDL_IntersectRect(&reach, &view, &inside);
    return inside;
}
}  // namespace

std::vector<WorldPicture> CollectWorld(const World& world, TextureCache& textures, const FontLibrary& fonts,
                                       ImDrawList& labels, ItemMarks& marks) {
    const Camera& camera = world.camera;
    // orthographicSize is half the view's height in world units: 960 pixels at size 4.8 make 100
    // pixels per unit.
    const float pixelsPerUnit = camera.pixelHeight / (2 * camera.orthographicSize);
    const SDL_FRect view{0, 0, static_cast<float>(camera.pixelWidth), static_cast<float>(camera.pixelHeight)};
    const SDL_Rect viewPixels{0, 0, camera.pixelWidth, camera.pixelHeight};
    std::vector<WorldPicture> pictures;
    for (const DrawItem& item : world.DrawList()) {
        const WorldObject& object = *item.object;
        if (item.isText) {
            const TextRenderer& text = *object.textRenderer;
            const Vec2 centre = camera.WorldToScreenPoint(object.worldPosition());
            TextStyle style;
            style.pixelSize = text.height * pixelsPerUnit * object.worldScale().y;
            style.font = fonts.Get(true, style.pixelSize);
            style.color = ImGui::ColorConvertFloat4ToU32(
                ImVec4(text.color.r, text.color.g, text.color.b, text.color.a));
            // As wide as the view, so a badge never wraps; it centres on the object.
            const float reach = view.w;
            DrawText(labels,
                     Rect{{centre.x - reach, centre.y - style.pixelSize},
                          {centre.x + reach, centre.y + style.pixelSize}},
                     text.text, style);
            marks.Mark(labels);
            continue;
        }
        const SpriteRenderer& sprite = *object.spriteRenderer;
        WorldPicture picture;
        picture.box = ScreenBox(camera, object, sprite.size);
        SDL_FRect visible;
        // Tested before the texture is asked for, so a picture off screen does not cause its file
        // to be loaded.
        if (!SDL_IntersectFRect(&picture.box, &view, &visible)) continue;  // off screen
        const Color c = sprite.color;
        picture.color = {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
        if (sprite.sprite) {
            // The width in pixels lets the cache choose a smaller copy, so zooming can change the
            // texture and with it the key.
            picture.texture = textures.Get(*sprite.sprite, picture.box.w);
            picture.flip = Mirrored(object.rotationY) ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
        }
        picture.bounds = Reach(picture.box, viewPixels);
        // The key takes in everything DrawPicture reads. A new field that changes the drawing must
        // be added here too, or two different pictures would count as equal.
        FrameHash hash;
        hash.Add(picture.texture);
        hash.Add(picture.color);
        hash.Add(picture.box);
        hash.Add(picture.flip);
        picture.key = hash.value;
        pictures.push_back(picture);
    }
    return pictures;
}

void DrawPicture(SDL_Renderer* renderer, const WorldPicture& picture) {
    const SDL_Color c = picture.color;
    if (!picture.texture) {
        SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(renderer, &picture.box);
        return;
    }
    // SDL keeps both modulations on the texture, which several pictures may share, so they are set
    // before each copy; otherwise the previous picture's tint would carry over.
    SDL_SetTextureColorMod(picture.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(picture.texture, c.a);
    SDL_RenderCopyExF(renderer, picture.texture, nullptr, &picture.box, 0, nullptr, picture.flip);
}
