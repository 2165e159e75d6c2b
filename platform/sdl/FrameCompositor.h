#pragma once
// Keeps the window's picture (in the window itself where the renderer keeps the window's pixels
// between frames, as the software renderer does; in a frame texture copied to the window
// otherwise) and brings it up to date by redrawing only the
// rectangles where this frame's map pictures and interface items differ from the last frame's;
// a frame where nothing changed is shown again as it is. The map pictures that stay put, and
// that nothing moving is drawn under, are kept drawn in a ground layer the size of the window,
// made again when the camera moves or one of them changes, so the large map picture is not
// scaled again every frame and a redraw draws only what moves over the ground.
#include <SDL.h>
#include <imgui.h>

#include <cstdint>
#include <vector>

#include "platform/sdl/ItemMarks.h"
#include "platform/sdl/ScaledPictures.h"
#include "platform/sdl/WorldRenderer.h"

// What one frame draws: the map pictures in order, then the interface's draw data over them.
struct FrameContent {
    std::uint64_t cameraKey = 0;
    std::vector<WorldPicture> pictures;
    ImDrawData* interface = nullptr;      // as ImGui::Render left it
    const ImDrawList* marked = nullptr;   // the list whose items the marks end
    const ItemMarks* marks = nullptr;
};

class FrameCompositor {
public:
    FrameCompositor(SDL_Renderer* renderer, SDL_Color background);
    ~FrameCompositor();
    FrameCompositor(const FrameCompositor&) = delete;
    FrameCompositor& operator=(const FrameCompositor&) = delete;

    // Brings the kept frame up to date with frame and shows it in the window.
    void Compose(const FrameContent& frame);
    // Draws frame whole into a scratch texture, the way a frame is drawn with nothing kept,
    // and counts the pixels in which it differs from the kept frame (-1: could not read).
    long CountDifferencesFromWholeRedraw(const FrameContent& frame);
    // Pixels the last Compose redrew.
    long redrawnPixels() const { return redrawn; }

private:
    struct InterfaceItem {
        SDL_Texture* texture;
        const ImDrawVert* vertices;  // from the command's vertex offset
        int vertexCount;
        const ImDrawIdx* indices;
        int indexCount;
        SDL_Rect clip;
        SDL_Rect bounds;
        std::uint64_t key;
        bool cutChanges;  // drawn cut by a clip it shows other pixels: a picture or glyphs scaled
        SDL_Rect paints;  // pixels it surely paints over in one opaque colour (may be empty)
    };
    struct Keyed {
        std::uint64_t key;
        SDL_Rect bounds;
        bool operator<(const Keyed& other) const { return key < other.key; }
    };

    bool FitTextures();
    SDL_Texture* MakeTarget() const;
    std::vector<InterfaceItem> InterfaceItems(const FrameContent& frame) const;
    // The frame with nothing kept; with keptScaling the scaled pictures are the ones kept.
    void DrawWhole(SDL_Texture* target, const FrameContent& frame, const std::vector<InterfaceItem>& items,
                   bool keptScaling);
    // Which pictures lie in the ground layer: those of the layer as it stands when they still
    // lead their part of the frame, else a new choice of the pictures unchanged since the last frame.
    std::vector<bool> GroundPictures(const FrameContent& frame, bool& fresh) const;
    void DrawGround(const FrameContent& frame, const std::vector<bool>& ground);
    // The rectangle drawn again from the ground layer up, or with no ground from the background up.
    void Redraw(const SDL_Rect& rect, const FrameContent& frame, const std::vector<InterfaceItem>& items,
                bool onGround);
    // Where this frame's pixels are those of the last frame whatever lies under them: under an
    // unchanged opaque interface rectangle with nothing changed over it.
    std::vector<SDL_Rect> UnchangedCovers(const std::vector<InterfaceItem>& items) const;
    std::vector<SDL_Rect> ChangedRectangles(const FrameContent& frame, const std::vector<InterfaceItem>& items);
    std::vector<SDL_Rect> TakeInWholePictures(const FrameContent& frame, const std::vector<InterfaceItem>& items,
                                              std::vector<SDL_Rect> rects, bool merge) const;
    void DrawItem(const InterfaceItem& item, const SDL_Rect& clip);
    void Clear();

    SDL_Renderer* renderer;
    SDL_Color background;
    ScaledPictures scaledPictures;
    bool keepsWindow = false;  // the window's pixels stay as drawn from one frame to the next
    Uint32 format = SDL_PIXELFORMAT_ARGB8888;
    int width = 0, height = 0;
    SDL_Texture* frameTexture = nullptr;  // nullptr while the window keeps the frame
    SDL_Texture* groundTexture = nullptr;
    bool haveLast = false;           // the frame texture shows the last frame
    std::uint64_t lastCamera = 0;
    std::vector<Keyed> lastPictures;  // in draw order
    std::vector<Keyed> lastItems;
    std::vector<std::uint64_t> groundKeys;  // the pictures drawn in the ground layer, in order
    std::vector<bool> inGround;             // this frame's pictures in the ground layer
    bool groundReady = false;
    long redrawn = 0;
};
