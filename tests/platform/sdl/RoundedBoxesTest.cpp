// Rounded boxes in nine pieces, drawn by the software renderer as the window draws them: every
// pixel covered once (a translucent box shows no seams or doubled edges), the four corners alike.
#include "platform/sdl/RoundedBoxes.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int side = 64;
constexpr Uint32 white = 0xFFFFFFFF;

class RoundedBoxesTest : public testing::Test {
protected:
    void SetUp() override {
        context = ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        // NewFrame, called in Draw, asserts unless the display size is set and the font atlas is
        // built.
        io.DisplaySize = ImVec2(side, side);
        io.Fonts->Build();
        surface = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_TRUE(surface) << SDL_GetError();
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_TRUE(renderer) << SDL_GetError();
        // SDL uses this mode for geometry drawn without a texture; textured geometry goes by the
        // blend mode of its texture.
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        boxes = std::make_unique<RoundedBoxes>(renderer);
    }
    void TearDown() override {
        // Taken down in the reverse order of making: the boxes were given the renderer, and the
        // renderer draws into the surface. The null checks matter because googletest runs TearDown
        // even when an ASSERT has ended SetUp early.
        boxes.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
        ImGui::DestroyContext(context);
    }

    // What the list draws over white, as the window's renderer draws an ImGui list.
    std::vector<Uint32> Draw(const std::function<void(ImDrawList&)>& draw) {
        // Each call is a whole ImGui frame of its own, so the background list starts empty and
        // holds only what draw adds. Its buffers stay readable after Render, until the next
        // NewFrame.
        ImGui::NewFrame();
        ImDrawList& list = *ImGui::GetBackgroundDrawList();
        draw(list);
        ImGui::Render();
        SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
        SDL_RenderClear(renderer);
        for (const ImDrawCmd& cmd : list.CmdBuffer) {
            if (cmd.ElemCount == 0) continue;
            // A command's indices count from its own VtxOffset, so the vertex pointer is moved on
            // by it and the vertex count passed below is reduced by the same amount.
            const ImDrawVert* v = list.VtxBuffer.Data + cmd.VtxOffset;
            // Position, colour and texture coordinates lie interleaved in ImDrawVert, so all three
            // pointers step by its size. The packed colour is read as the four bytes of an
            // SDL_Color.
            SDL_RenderGeometryRaw(renderer, static_cast<SDL_Texture*>(cmd.GetTexID()), &v->pos.x, sizeof(ImDrawVert),
                                  reinterpret_cast<const SDL_Color*>(&v->col), sizeof(ImDrawVert), &v->uv.x,
                                  sizeof(ImDrawVert), list.VtxBuffer.Size - static_cast<int>(cmd.VtxOffset),
                                  list.IdxBuffer.Data + cmd.IdxOffset, static_cast<int>(cmd.ElemCount),
                                  sizeof(ImDrawIdx));
        }
        // The surface is read directly below, so the queued drawing has to be carried out first.
        SDL_RenderFlush(renderer);
        // Rows are found by the surface's pitch, in units of four bytes, and packed tightly. Alpha
        // is forced to 255 so that comparisons, also those with white, depend on colour alone.
        std::vector<Uint32> pixels(side * side);
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                pixels[y * side + x] = static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x] | 0xFF000000;
        return pixels;
    }

    ImGuiContext* context = nullptr;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<RoundedBoxes> boxes;
};

struct BoxCase {
    const char* name;
    ImVec2 min, max;  // whole pixels, so the box mirrors onto itself
    float radius;
};

const BoxCase cases[] = {
    {"a button", {4, 6}, {60, 50}, 10},
    {"a radius larger than half the box", {10, 20}, {40, 34}, 12},
    {"a pill", {2, 28}, {62, 36}, 4},
    {"square corners", {8, 8}, {30, 30}, 0},
};

// Where the box's mirror image of (x, y) lies, across both its middles.
int Mirrored(const BoxCase& box, int x, int y, bool across) {
    // The maximum is exclusive, hence the - 1: for a box from x = 4 to 60, column 4 mirrors to 4 +
    // 60 - 1 - 4 = 59, the last column inside. With across set, y is mirrored, otherwise x.
    return across ? static_cast<int>(box.min.y + box.max.y) - 1 - y : static_cast<int>(box.min.x + box.max.x) - 1 - x;
}

// Goes over the whole picture, so stray pixels beside the box count too. A differing pair is
// counted from both of its ends, so the number is only meaningful as zero or not zero.
void ExpectSymmetric(const std::vector<Uint32>& pixels, const BoxCase& box, const std::string& what) {
    long asymmetric = 0;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const int mx = Mirrored(box, x, y, false), my = Mirrored(box, x, y, true);
            // For a box off the centre the mirror image can fall outside the picture: with x from
            // 10 to 40, column 63 mirrors to -14. Such pixels have nothing to be compared with and
            // are skipped.
            if (mx >= 0 && mx < side && pixels[y * side + x] != pixels[y * side + mx]) ++asymmetric;
            if (my >= 0 && my < side && pixels[y * side + x] != pixels[my * side + x]) ++asymmetric;
        }
    }
    EXPECT_EQ(asymmetric, 0) << what << ": pixels differing from their mirror image";
}

TEST_F(RoundedBoxesTest, FilledBoxCoversEachPixelOnce) {
    for (const BoxCase& box : cases) {
        const std::vector<Uint32> pixels =
            Draw([&](ImDrawList& list) { boxes->Fill(list, box.min, box.max, IM_COL32(0, 0, 0, 128), box.radius); });
        ExpectSymmetric(pixels, box, box.name);
        // The centre pixel serves as the measure of one blend, against which the rest of the box
        // between the corners is held.
        const Uint32 middle = pixels[static_cast<int>((box.min.y + box.max.y) / 2) * side +
                                     static_cast<int>((box.min.x + box.max.x) / 2)];
        // An empty picture would be symmetric and even as well; this check rules it out.
        EXPECT_NE(middle, white) << box.name;
        long outside = 0, uneven = 0;
        const int inset = static_cast<int>(box.radius);
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const bool in = x >= box.min.x && x < box.max.x && y >= box.min.y && y < box.max.y;
                // The cross is the box without its four corner squares, where the curve makes
                // pixels differ. When the radius exceeds half the height one arm vanishes: the 30
                // by 14 box with radius 12 has no rows left, only columns 22 to 27.
                const bool cross = in && ((x >= box.min.x + inset && x < box.max.x - inset) ||
                                          (y >= box.min.y + inset && y < box.max.y - inset));
                if (!in && pixels[y * side + x] != white) ++outside;
                // Where two pieces overlapped, the half-transparent black would be blended twice
                // and come out darker than the middle; a gap between pieces would come out
                // lighter.
                if (cross && pixels[y * side + x] != middle) ++uneven;
            }
        }
        EXPECT_EQ(outside, 0) << box.name << ": pixels drawn outside the box";
        EXPECT_EQ(uneven, 0) << box.name << ": pixels between the corners not blended exactly once";
    }
}

TEST_F(RoundedBoxesTest, OutlineIsAlikeOnEverySideAndLeavesTheInsideAlone) {
    constexpr float width = 1.5f;
    for (const BoxCase& box : cases) {
        const std::vector<Uint32> pixels = Draw(
            [&](ImDrawList& list) { boxes->Outline(list, box.min, box.max, IM_COL32(0, 0, 0, 128), box.radius, width); });
        ExpectSymmetric(pixels, box, box.name);
        const int middleX = static_cast<int>((box.min.x + box.max.x) / 2);
        // Looks at the top row, halfway along, where the line is straight; without it a picture
        // with no outline would pass the other checks.
        EXPECT_NE(pixels[static_cast<int>(box.min.y) * side + middleX], white) << box.name << ": no line at the top";
        long outside = 0, inside = 0;
        // Keeps clear of the corner curves, or of the line itself where the corners are square:
        // radius 0 gives 1 + 1 = 2 columns, radius 10 gives 11.
        const int inset = static_cast<int>(std::max(box.radius, width)) + 1;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const bool in = x >= box.min.x && x < box.max.x && y >= box.min.y && y < box.max.y;
                // Two rows are enough above and below, because in these columns the edges are
                // straight and the line is 1.5 wide. For the button this leaves columns 15 to 48
                // and rows 8 to 47.
                const bool deep = x >= box.min.x + inset && x < box.max.x - inset && y >= box.min.y + 2 &&
                                  y < box.max.y - 2;
                if (!in && pixels[y * side + x] != white) ++outside;
                if (deep && pixels[y * side + x] != white) ++inside;
            }
        }
        EXPECT_EQ(outside, 0) << box.name << ": pixels drawn outside the box";
        EXPECT_EQ(inside, 0) << box.name << ": the line reaches into the box";
    }
}

}  // namespace
