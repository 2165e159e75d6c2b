#include "platform/sdl/PngFile.h"

#include <png.h>

#include <vector>

namespace {

// libpng's simplified reader, its memory released however the read ends.
class Reading {
public:
    Reading() { image.version = PNG_IMAGE_VERSION; }
    ~Reading() { png_image_free(&image); }
    Reading(const Reading&) = delete;
    Reading& operator=(const Reading&) = delete;

    bool Begin(const std::string& file, std::string& error) {
        if (png_image_begin_read_from_file(&image, file.c_str())) return true;
        error = Reason();
        return false;
    }
    // Decodes into rows pitch bytes apart, in the byte order format names.
    bool Finish(png_uint_32 format, void* pixels, int pitch, std::string& error) {
        image.format = format;
        if (png_image_finish_read(&image, nullptr, pixels, pitch, nullptr)) return true;
        error = Reason();
        return false;
    }
    bool HasAlpha() const { return (image.format & PNG_FORMAT_FLAG_ALPHA) != 0; }
    int Width() const { return static_cast<int>(image.width); }
    int Height() const { return static_cast<int>(image.height); }

private:
    std::string Reason() const { return image.message[0] ? image.message : "not a PNG picture"; }
    png_image image{};
};

// Whether every pixel of RGBA rows has an alpha of 255.
bool AllOpaque(const void* pixels, int pitch, int width, int height) {
    for (int y = 0; y < height; ++y) {
        const auto* row = static_cast<const Uint8*>(pixels) + static_cast<std::size_t>(y) * pitch;
        for (int x = 0; x < width; ++x)
            if (row[4 * x + 3] != 0xFF) return false;
    }
    return true;
}

}  // namespace

namespace PngFile {

SDL_Texture* LoadTexture(SDL_Renderer* renderer, const std::string& file, bool& opaque, std::string& error) {
    Reading reading;
    if (!reading.Begin(file, error)) return nullptr;
    // RGBA32 is R, G, B, A in memory; RGB888 is B, G, R and an unused byte.
    const bool alpha = reading.HasAlpha();
    const png_uint_32 order = alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_BGRA;
    const Uint32 format = alpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB888;
    const int width = reading.Width(), height = reading.Height();

    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE)) {
        // A software texture is plain memory that locking hands out: the picture is decoded into it.
        SDL_Texture* texture = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STREAMING, width, height);
        void* pixels = nullptr;
        int pitch = 0;
        if (!texture || SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) {
            error = SDL_GetError();
            if (texture) SDL_DestroyTexture(texture);
            return nullptr;
        }
        const bool read = reading.Finish(order, pixels, pitch, error);
        opaque = !alpha || (read && AllOpaque(pixels, pitch, width, height));
        SDL_UnlockTexture(texture);
        if (read) return texture;
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    // A graphics card keeps its own copy: the decoded pixels only pass through.
    std::vector<Uint32> pixels(static_cast<std::size_t>(width) * height);
    if (!reading.Finish(order, pixels.data(), width * 4, error)) return nullptr;
    opaque = !alpha || AllOpaque(pixels.data(), width * 4, width, height);
    SDL_Texture* texture = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture || SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4) != 0) {
        error = SDL_GetError();
        if (texture) SDL_DestroyTexture(texture);
        return nullptr;
    }
    return texture;
}

SDL_Surface* LoadSurface(const std::string& file, std::string& error) {
    Reading reading;
    if (!reading.Begin(file, error)) return nullptr;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, reading.Width(), reading.Height(), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        error = SDL_GetError();
        return nullptr;
    }
    // ARGB8888 is B, G, R, A in memory.
    if (reading.Finish(PNG_FORMAT_BGRA, surface->pixels, surface->pitch, error)) return surface;
    SDL_FreeSurface(surface);
    return nullptr;
}

bool Save(SDL_Surface* surface, const std::string& file, std::string& error) {
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        error = "only ARGB8888 pictures are written";
        return false;
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(surface->w);
    image.height = static_cast<png_uint_32>(surface->h);
    image.format = PNG_FORMAT_BGRA;
    const bool written = png_image_write_to_file(&image, file.c_str(), 0, surface->pixels, surface->pitch, nullptr);
    if (!written) error = image.message[0] ? image.message : "cannot write the picture";
    png_image_free(&image);
    return written;
}

}  // namespace PngFile
