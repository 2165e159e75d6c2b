#pragma once
// Boxes with rounded corners, filled or outlined, drawn in nine pieces: the four corners are cut
// from a small picture of a disc (or a ring) made once per radius and line width, the rest are
// plain rectangles. The software renderer copies a picture or fills a rectangle at the cost of
// its pixels, but fills each triangle of ImGui's rounded shapes at the cost of the triangle's
// whole bounding box, which for the long thin triangles of a fan is many times the shape.
// Edges fall on whole pixels, as the renderer places a rectangle.
#include <SDL.h>
#include <imgui.h>

#include <map>
#include <utility>

class RoundedBoxes {
public:
    explicit RoundedBoxes(SDL_Renderer* renderer) : renderer(renderer) {}
    ~RoundedBoxes();
    RoundedBoxes(const RoundedBoxes&) = delete;
    RoundedBoxes& operator=(const RoundedBoxes&) = delete;

    void Fill(ImDrawList& list, ImVec2 min, ImVec2 max, ImU32 color, float radius);
    // The outline lies inside the box, width pixels wide.
    void Outline(ImDrawList& list, ImVec2 min, ImVec2 max, ImU32 color, float radius, float width);

    // How much of the pixel (x, y) of a corner picture of the given radius is covered: 0 to 255.
    // width 0: the whole disc; otherwise the ring width pixels wide inside the disc's edge.
    static int Coverage(int radius, float width, int x, int y);

private:
    struct Box {
        float x0, y0, x1, y1;  // whole pixels
        int radius;            // whole pixels, at most half the shorter side
    };
    static Box Snap(ImVec2 min, ImVec2 max, float radius);
    // A picture of side 2 * radius: white, its alpha the disc's or ring's coverage.
    SDL_Texture* Corners(int radius, float width);
    void DrawCorners(ImDrawList& list, const Box& box, SDL_Texture* corners, ImU32 color);

    SDL_Renderer* renderer;
    std::map<std::pair<int, int>, SDL_Texture*> corners;  // by radius and width in quarter pixels
};
