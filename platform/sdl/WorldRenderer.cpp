#include "platform/sdl/WorldRenderer.h"

#include <cmath>

#include "platform/sdl/TextDrawing.h"

namespace {
Uint8 Byte(float component) {
    return static_cast<Uint8>(std::clamp(component, 0.0f, 1.0f) * 255 + 0.5f);
}

// A turn about the vertical axis between 90 and 270 degrees shows the back: the picture mirrored.
bool Mirrored(float rotationY) {
    const float turn = std::fmod(std::fabs(rotationY), 360.0f);
    return turn > 90 && turn < 270;
}

// The object's box of the given size on screen, in pixels.
SDL_FRect ScreenBox(const Camera& camera, const WorldObject& object, Vec2 size) {
    const Vec3 centre = object.worldPosition();
    const Vec2 scale = object.worldScale();
    const float halfWidth = std::fabs(size.x * scale.x) / 2, halfHeight = std::fabs(size.y * scale.y) / 2;
    const Vec2 topLeft = camera.WorldToScreenPoint({centre.x - halfWidth, centre.y + halfHeight, centre.z});
    const Vec2 bottomRight =
        camera.WorldToScreenPoint({centre.x + halfWidth, centre.y - halfHeight, centre.z});
    return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
}
}  // namespace

void DrawWorld(const World& world, SDL_Renderer* renderer, TextureCache& textures, const FontLibrary& fonts,
               ImDrawList& labels) {
    const Camera& camera = world.camera;
    const float pixelsPerUnit = camera.pixelHeight / (2 * camera.orthographicSize);
    const SDL_FRect view{0, 0, static_cast<float>(camera.pixelWidth), static_cast<float>(camera.pixelHeight)};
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
            continue;
        }
        const SpriteRenderer& sprite = *object.spriteRenderer;
        const SDL_FRect box = ScreenBox(camera, object, sprite.size);
        SDL_FRect visible;
        if (!SDL_IntersectFRect(&box, &view, &visible)) continue;  // off screen
        const Color c = sprite.color;
        if (!sprite.sprite) {
            SDL_SetRenderDrawColor(renderer, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
            SDL_RenderFillRectF(renderer, &box);
            continue;
        }
        SDL_Texture* texture = textures.Get(*sprite.sprite);
        SDL_SetTextureColorMod(texture, Byte(c.r), Byte(c.g), Byte(c.b));
        SDL_SetTextureAlphaMod(texture, Byte(c.a));
        SDL_RenderCopyExF(renderer, texture, nullptr, &box, 0, nullptr,
                          Mirrored(object.rotationY) ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    }
}
