/*
 * Draws filled and outlined boxes from plain rectangles plus the four quarters of one corner
 * texture. Fill and Outline first snap the box to whole pixels, then add the straight parts, then
 * fetch the texture for that radius and line width and let DrawCorners place its quarters. The
 * textures are white with the shape in their alpha, so one texture serves any colour through the
 * tint. They stay in the corners map until the destructor, which has to run before the renderer is
 * destroyed, since SDL frees a renderer's textures along with it.
 */
#include "platform/sdl/RoundedBoxes.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
// Samples a side of a corner picture's pixel, for its coverage.
constexpr int samples = 8;

// Line widths are kept in quarter pixels, so close widths share a picture.
float Quantised(float width) {
    // A width of 1.3 becomes 5.2 quarters, rounds to 5 and comes back as 1.25; a negative width
    // ends as 0.
    return std::max(0.0f, std::round(width * 4) / 4);
}

ImU32 Faded(ImU32 color, float share) {
    // Adding 0.5 rounds to the nearest step: alpha 255 at share 0.25 gives 64. The share must stay
    // within 0 to 1 so the result fits the eight alpha bits.
    const auto alpha = static_cast<ImU32>(((color >> IM_COL32_A_SHIFT) & 0xFF) * share + 0.5f);
    return (color & ~IM_COL32_A_MASK) | (alpha << IM_COL32_A_SHIFT);
}

void Rectangle(ImDrawList& list, float x0, float y0, float x1, float y1, ImU32 color) {
    if (x1 > x0 && y1 > y0 && (color & IM_COL32_A_MASK) != 0) list.AddRectFilled({x0, y0}, {x1, y1}, color);
}
}  // namespace

RoundedBoxes::~RoundedBoxes() {
    for (auto& [key, texture] : corners)
        if (texture) SDL_DestroyTexture(texture);
}

int RoundedBoxes::Coverage(int radius, float width, int x, int y) {
    // An inner radius of -1 lets the centre count for a whole disc.
    const float outer = static_cast<float>(radius), inner = width > 0 ? std::max(0.0f, outer - width) : -1;
    int covered = 0;
    for (int j = 0; j < samples; ++j) {
        for (int i = 0; i < samples; ++i) {
            const float dx = x + (i + 0.5f) / samples - outer, dy = y + (j + 0.5f) / samples - outer;
            const float distance = std::sqrt(dx * dx + dy * dy);
            covered += distance <= outer && distance > inner;
        }
    }
    // Half the sample count is added so the division rounds: 32 of 64 samples covered gives 128.
    return (covered * 255 + samples * samples / 2) / (samples * samples);
}

RoundedBoxes::Box RoundedBoxes::Snap(ImVec2 min, ImVec2 max, float radius) {
    Box box{std::floor(min.x), std::floor(min.y), std::floor(max.x), std::floor(max.y), 0};
    // A box 41 by 20 has half 10, so a radius of 12 is cut to 10. An inside-out box gives a
    // negative half, which the max below lifts to 0 because std::clamp needs ordered bounds.
    const int half = static_cast<int>(std::min(box.x1 - box.x0, box.y1 - box.y0)) / 2;
    box.radius = std::clamp(static_cast<int>(std::lround(radius)), 0, std::max(0, half));
    return box;
}

SDL_Texture* RoundedBoxes::Corners(int radius, float width) {
    // The reference points into the map, so the assignment below also stores the texture. If
    // creation fails the entry stays null and the next call tries again.
    SDL_Texture*& texture = corners[{radius, static_cast<int>(width * 4)}];
    if (texture) return texture;
    const int side = 2 * radius;
    std::vector<Uint32> pixels(static_cast<std::size_t>(side) * side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            pixels[static_cast<std::size_t>(y) * side + x] =
                (static_cast<Uint32>(Coverage(radius, width, x, y)) << 24) | 0xFFFFFFu;
    texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, side, side);
    if (!texture) return nullptr;
    SDL_UpdateTexture(texture, nullptr, pixels.data(), side * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

void RoundedBoxes::DrawCorners(ImDrawList& list, const Box& box, SDL_Texture* picture, ImU32 color) {
    if (!picture || box.radius == 0) return;
    const float r = static_cast<float>(box.radius);
    // Quarter (i, j) of the picture goes to the matching corner of the box. The list only records
    // the texture, which therefore has to live until the list is rendered.
    const float xs[] = {box.x0, box.x1 - r}, ys[] = {box.y0, box.y1 - r};
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i)
            list.AddImage(picture, {xs[i], ys[j]}, {xs[i] + r, ys[j] + r}, {i * 0.5f, j * 0.5f},
                          {i * 0.5f + 0.5f, j * 0.5f + 0.5f}, color);
}

void RoundedBoxes::Fill(ImDrawList& list, ImVec2 min, ImVec2 max, ImU32 color, float radius) {
    const Box b = Snap(min, max, radius);
    const float r = static_cast<float>(b.radius);
    // The cross between the corners, then the corners.
    Rectangle(list, b.x0 + r, b.y0, b.x1 - r, b.y0 + r, color);
    // For a box of 100 by 40 with radius 10 the strips are 80 by 10, 100 by 20 and 80 by 10. They
    // do not overlap, so a translucent colour is blended once.
    Rectangle(list, b.x0, b.y0 + r, b.x1, b.y1 - r, color);
    Rectangle(list, b.x0 + r, b.y1 - r, b.x1 - r, b.y1, color);
    if ((color & IM_COL32_A_MASK) != 0) DrawCorners(list, b, Corners(b.radius, 0), color);
}

void RoundedBoxes::Outline(ImDrawList& list, ImVec2 min, ImVec2 max, ImU32 color, float radius, float width) {
    width = Quantised(width);
    if (width <= 0 || (color & IM_COL32_A_MASK) == 0) return;
    // The corners hold the whole width of the line where the sides meet.
    const Box b = Snap(min, max, std::max(radius, std::ceil(width)));
    const float r = static_cast<float>(b.radius), full = std::floor(width);
    // A width of 2.25 gives two full pixels and a third at a quarter of the alpha. A whole width
    // leaves alpha 0 here, and Rectangle then skips the part strips.
    const ImU32 part = Faded(color, width - full);
    // Each side: its whole pixels of line, then the pixel it covers in part.
    Rectangle(list, b.x0 + r, b.y0, b.x1 - r, b.y0 + full, color);
    Rectangle(list, b.x0 + r, b.y0 + full, b.x1 - r, b.y0 + full + 1, part);
    Rectangle(list, b.x0 + r, b.y1 - full, b.x1 - r, b.y1, color);
    Rectangle(list, b.x0 + r, b.y1 - full - 1, b.x1 - r, b.y1 - full, part);
    Rectangle(list, b.x0, b.y0 + r, b.x0 + full, b.y1 - r, color);
    Rectangle(list, b.x0 + full, b.y0 + r, b.x0 + full + 1, b.y1 - r, part);
    Rectangle(list, b.x1 - full, b.y0 + r, b.x1, b.y1 - r, color);
    Rectangle(list, b.x1 - full - 1, b.y0 + r, b.x1 - full, b.y1 - r, part);
    DrawCorners(list, b, Corners(b.radius, width), color);
}
