// Pictures decoded straight into the pixels SDL keeps, and written back out, with the colours
// and transparency they had; a picture that cannot be read says why; a smaller copy made
// beforehand is taken where it is wide enough.
#include "platform/sdl/PngFile.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/sdl/TextureCache.h"
#include "tests/support/TempDir.h"

namespace {

// Opaque red, half-transparent green, clear blue, and three more with every channel different.
const std::vector<Uint32> argb = {0xFFFF0000u, 0x8000FF00u, 0x000000FFu, 0xFF123456u, 0x40ABCDEFu, 0xFFFFFFFFu};
// width * height must equal the number of pixels in argb, since the helpers below copy exactly
// that many.
constexpr int width = 3, height = 2;

// Copies row by row because a surface's pitch may be wider than its width * 4 bytes of pixels. The
// caller owns the surface and must free it; pixels must hold at least width * height values.
SDL_Surface* Surface(const std::vector<Uint32>& pixels) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < height; ++y)
        std::memcpy(static_cast<Uint8*>(surface->pixels) + y * surface->pitch, &pixels[y * width], width * 4);
    return surface;
}

// The reverse of Surface, leaving out any padding at the row ends. It relies on the surface being
// 32-bit and at least width by height, and does not look at the surface's own size or format.
std::vector<Uint32> Pixels(SDL_Surface* surface) {
    std::vector<Uint32> pixels(width * height);
    for (int y = 0; y < height; ++y)
        std::memcpy(&pixels[y * width], static_cast<Uint8*>(surface->pixels) + y * surface->pitch, width * 4);
    return pixels;
}

class PngFileTest : public testing::Test {
protected:
    // Each test starts with picture.png already written from argb, and with a software renderer
    // whose output lands in the memory of target, where it can be read without a window.
    void SetUp() override {
        SDL_Surface* picture = Surface(argb);
        std::string error;
        ASSERT_TRUE(PngFile::Save(picture, folder.File("picture.png"), error)) << error;
        SDL_FreeSurface(picture);
        target = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(target);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
    }
    void TearDown() override {
        // The renderer draws into target, so it has to go before the surface does.
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(target);
    }

    // What the texture holds, copied unblended onto the ARGB8888 target.
    std::vector<Uint32> Drawn(SDL_Texture* texture) {
        // Blending would mix the translucent pixels with what target already holds; with none,
        // colour and alpha are copied as they are, so 0x8000FF00 arrives as 0x8000FF00.
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        // SDL queues drawing commands, so target's pixels are only sure to be written after the
        // flush.
        SDL_RenderFlush(renderer);
        return Pixels(target);
    }

    TempDir folder;
    SDL_Surface* target = nullptr;
    SDL_Renderer* renderer = nullptr;
};

TEST_F(PngFileTest, WrittenAndReadBackEveryPixelKeepsItsColourAndAlpha) {
    std::string error;
    SDL_Surface* read = PngFile::LoadSurface(folder.File("picture.png"), error);
    ASSERT_NE(read, nullptr) << error;
    EXPECT_EQ(read->w, width);
    EXPECT_EQ(read->h, height);
    // Checked before the pixels are compared, because Pixels takes the 32-bit ARGB layout for
    // granted.
    EXPECT_EQ(read->format->format, SDL_PIXELFORMAT_ARGB8888);
    EXPECT_EQ(Pixels(read), argb);
    SDL_FreeSurface(read);
}

TEST_F(PngFileTest, ATextureOfAPictureWithTransparencyHoldsItsPixelsAsRGBA32) {
    std::string error;
    // Starts as the opposite of the expected answer, so the check below passes only if LoadTexture
    // sets it.
    bool opaque = true;
    SDL_Texture* texture = PngFile::LoadTexture(renderer, folder.File("picture.png"), opaque, error);
    ASSERT_NE(texture, nullptr) << error;
    EXPECT_FALSE(opaque);
    Uint32 format = 0;
    int w = 0, h = 0;
    SDL_QueryTexture(texture, &format, nullptr, &w, &h);
    // RGBA32 names the order of the bytes in memory, whatever the machine's endianness. Drawing
    // onto the ARGB8888 target converts them back, which is why the result can be compared with
    // argb directly.
    EXPECT_EQ(format, SDL_PIXELFORMAT_RGBA32);
    EXPECT_EQ(w, width);
    EXPECT_EQ(h, height);
    EXPECT_EQ(Drawn(texture), argb);
    SDL_DestroyTexture(texture);
}

TEST_F(PngFileTest, APictureThatCannotBeReadSaysWhy) {
    TempDir::WriteBytes(folder.File("text.png"), "not a picture at all");
    std::string bytes = TempDir::ReadBytes(folder.File("picture.png"));
    // The first half still starts with a PNG signature, so this file is recognised as a picture
    // and fails only further in, unlike text.png, which fails at its first bytes.
    TempDir::WriteBytes(folder.File("cut.png"), bytes.substr(0, bytes.size() / 2));
    for (const char* name : {"missing.png", "text.png", "cut.png"}) {
        SCOPED_TRACE(name);
        std::string error;
        bool opaque = false;
        SDL_Texture* texture = PngFile::LoadTexture(renderer, folder.File(name), opaque, error);
        EXPECT_EQ(texture, nullptr);
        EXPECT_FALSE(error.empty());
        if (texture) SDL_DestroyTexture(texture);
        // Emptied so that the message checked next must come from LoadSurface and not be left over
        // from LoadTexture.
        error.clear();
        EXPECT_EQ(PngFile::LoadSurface(folder.File(name), error), nullptr);
        EXPECT_FALSE(error.empty());
    }
}

TEST_F(PngFileTest, TheCacheNamesAPictureItCannotReadAndDrawsTheCheckerInstead) {
    std::vector<std::string> warnings;
    // The listener holds a reference to the local warnings, so it must be taken off before the
    // test returns.
    Log::SetListener([&](Log::Level level, const std::string& line) {
        if (level == Log::Level::Warning) warnings.push_back(line);
    });
    {
        // The block ends the cache's life while the listener is still set, so warnings from the
        // whole of that life are counted.
        TextureCache cache(renderer, folder.path);
        const Sprite missing{"missing.png"};
        SDL_Texture* first = cache.Get(missing);
        EXPECT_NE(first, nullptr);
        // The failure is remembered: the second request gets the same texture, and the count after
        // the block shows it gave no second warning.
        EXPECT_EQ(cache.Get(missing), first);
        EXPECT_TRUE(cache.Opaque(first)) << "the checker";
        EXPECT_NE(cache.Get(Sprite{"picture.png"}), first);
        EXPECT_FALSE(cache.Opaque(cache.Get(Sprite{"picture.png"})));
        // The same picture with every pixel opaque.
        std::vector<Uint32> solid = argb;
        // Sets alpha to 255 and leaves the colour alone: 0x8000FF00 becomes 0xFF00FF00.
        for (Uint32& pixel : solid) pixel |= 0xFF000000u;
        SDL_Surface* picture = Surface(solid);
        std::string error;
        ASSERT_TRUE(PngFile::Save(picture, folder.File("solid.png"), error)) << error;
        SDL_FreeSurface(picture);
        EXPECT_TRUE(cache.Opaque(cache.Get(Sprite{"solid.png"})));
    }
    Log::SetListener({});
    ASSERT_EQ(warnings.size(), 1u);  // once, however often it is asked for
    EXPECT_NE(warnings[0].find(folder.File("missing.png")), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find(": "), std::string::npos) << warnings[0];
}

TEST_F(PngFileTest, APictureDrawnNoWiderThanASmallerCopyOfItIsTakenFromTheNarrowestSuchCopy) {
    // Writes a square, single-coloured picture. Only the size differs between the files, so the
    // width of a texture tells which file it came from.
    const auto save = [&](const std::string& name, int size) {
        SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(picture, nullptr, 0xFF336699u);
        std::string error;
        ASSERT_TRUE(PngFile::Save(picture, folder.File(name), error)) << error;
        SDL_FreeSurface(picture);
    };
    save("map.png", 16);
    save("map@8.png", 8);
    save("map@4.png", 4);
    // The three files that must be passed over are 2 or 3 pixels wide, narrower than each valid
    // copy, so taking one by mistake would show up as a width that no case expects.
    save("map@x.png", 2);     // not a width
    save("maps@2.png", 2);    // another picture's
    save("map@3.jpg.png", 3); // not a width either
    TextureCache cache(renderer, folder.path);
    const Sprite map{"map.png"};
    const auto widthOf = [](SDL_Texture* texture) {
        int width = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &width, nullptr);
        return width;
    };
    struct Case {
        float shown;
        int taken;
    };
    // A fraction of a pixel is cut, as the picture is placed in whole pixels.
    for (const Case& c : {Case{1, 4}, Case{4, 4}, Case{4.9f, 4}, Case{5, 8}, Case{8, 8}, Case{9, 16}, Case{40, 16}}) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(widthOf(cache.Get(map, c.shown)), c.taken);
    }
    // With no width given the full picture is taken, whatever copies lie beside it.
    EXPECT_EQ(widthOf(cache.Get(map)), 16);
    EXPECT_EQ(cache.Get(map, 40), cache.Get(map)) << "one texture for the full picture";
}

}  // namespace
