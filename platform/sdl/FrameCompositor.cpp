#include "platform/sdl/FrameCompositor.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/sdl/FrameHash.h"

namespace {
// More rectangles than this are drawn as their common bounds: each costs a pass over the items.
constexpr std::size_t mostRectangles = 8;
// An opaque rectangle smaller than this is not worth cutting out of the rectangles to redraw,
// and cutting stops at this many pieces.
constexpr long leastCover = 2000;
constexpr std::size_t mostPieces = 24;

SDL_Rect Bounding(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect both;
    SDL_UnionRect(&a, &b, &both);
    return both;
}

long Area(const SDL_Rect& r) {
    return static_cast<long>(r.w) * r.h;
}

long TotalArea(const std::vector<SDL_Rect>& rects) {
    long total = 0;
    for (const SDL_Rect& r : rects) total += Area(r);
    return total;
}

bool IsWhole(float value) {
    return value == std::floor(value);
}

// The rectangles less the covers, each cut into the bands around a cover it meets; nothing when
// that makes too many pieces.
std::optional<std::vector<SDL_Rect>> Uncovered(const std::vector<SDL_Rect>& rects,
                                               const std::vector<SDL_Rect>& covers) {
    std::vector<SDL_Rect> pieces = rects;
    for (const SDL_Rect& cover : covers) {
        std::vector<SDL_Rect> left;
        for (const SDL_Rect& r : pieces) {
            SDL_Rect in;
            if (!SDL_IntersectRect(&r, &cover, &in)) {
                left.push_back(r);
                continue;
            }
            const int right = r.x + r.w, bottom = r.y + r.h, inRight = in.x + in.w, inBottom = in.y + in.h;
            const SDL_Rect bands[] = {{r.x, r.y, r.w, in.y - r.y},
                                      {r.x, inBottom, r.w, bottom - inBottom},
                                      {r.x, in.y, in.x - r.x, in.h},
                                      {inRight, in.y, right - inRight, in.h}};
            for (const SDL_Rect& band : bands)
                if (band.w > 0 && band.h > 0) left.push_back(band);
        }
        if (left.size() > mostPieces) return std::nullopt;
        pieces = std::move(left);
    }
    return pieces;
}

// The pixels an ImGui rectangle of one opaque colour surely fills: a pixel in from its edges,
// however the renderer rounds them.
SDL_Rect OpaqueFill(const ImDrawVert* vertices, const ImDrawIdx* indices, int count, const SDL_Rect& clip) {
    SDL_Rect none{0, 0, 0, 0};
    if (count != 6) return none;
    const ImDrawVert &a = vertices[indices[0]], &b = vertices[indices[1]], &c = vertices[indices[2]],
                     &d = vertices[indices[5]];
    const bool square = indices[3] == indices[0] && indices[4] == indices[2] && b.pos.x == c.pos.x &&
                        b.pos.y == a.pos.y && d.pos.x == a.pos.x && d.pos.y == c.pos.y;
    const bool opaque = (a.col & IM_COL32_A_MASK) == IM_COL32_A_MASK && b.col == a.col && c.col == a.col &&
                        d.col == a.col;
    if (!square || !opaque || c.pos.x < a.pos.x || c.pos.y < a.pos.y) return none;
    const int x0 = static_cast<int>(std::ceil(a.pos.x)) + 1, y0 = static_cast<int>(std::ceil(a.pos.y)) + 1;
    const SDL_Rect inner{x0, y0, static_cast<int>(std::floor(c.pos.x)) - 1 - x0,
                         static_cast<int>(std::floor(c.pos.y)) - 1 - y0};
    SDL_Rect fill;
    return SDL_IntersectRect(&inner, &clip, &fill) ? fill : none;
}

// Whether every triangle pair of the item is a picture copied pixel for pixel onto whole
// pixels, which a clip cuts without changing the pixels it leaves (ImGui's quads: 0 1 2, 0 2 3).
bool CopiedPixelForPixel(SDL_Texture* texture, const ImDrawVert* vertices, const ImDrawIdx* indices, int count) {
    int width = 0, height = 0;
    if (!texture || count % 6 != 0 || SDL_QueryTexture(texture, nullptr, nullptr, &width, &height) != 0) return false;
    for (int i = 0; i < count; i += 6) {
        const ImDrawVert &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]],
                         &d = vertices[indices[i + 5]];
        const bool square = indices[i + 3] == indices[i] && indices[i + 4] == indices[i + 2] && b.pos.x == c.pos.x &&
                            b.pos.y == a.pos.y && d.pos.x == a.pos.x && d.pos.y == c.pos.y;
        const bool whole = IsWhole(a.pos.x) && IsWhole(a.pos.y) && IsWhole(c.pos.x) && IsWhole(c.pos.y);
        const bool unscaled = c.pos.x - a.pos.x == (c.uv.x - a.uv.x) * static_cast<float>(width) &&
                              c.pos.y - a.pos.y == (c.uv.y - a.uv.y) * static_cast<float>(height);
        const bool even = b.uv.x == c.uv.x && b.uv.y == a.uv.y && d.uv.x == a.uv.x && d.uv.y == c.uv.y;
        if (!square || !whole || !unscaled || !even) return false;
    }
    return true;
}

// Overlapping or touching rectangles become one; past the limit, the pair that grows least.
std::vector<SDL_Rect> Merge(std::vector<SDL_Rect> rects) {
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < rects.size() && !merged; ++i) {
            for (std::size_t j = i + 1; j < rects.size() && !merged; ++j) {
                const SDL_Rect grown{rects[i].x - 1, rects[i].y - 1, rects[i].w + 2, rects[i].h + 2};
                if (!SDL_HasIntersection(&grown, &rects[j])) continue;
                rects[i] = Bounding(rects[i], rects[j]);
                rects.erase(rects.begin() + static_cast<long>(j));
                merged = true;
            }
        }
    }
    while (rects.size() > mostRectangles) {
        std::size_t bestI = 0, bestJ = 1;
        long bestGrowth = -1;
        for (std::size_t i = 0; i < rects.size(); ++i) {
            for (std::size_t j = i + 1; j < rects.size(); ++j) {
                const long growth = Area(Bounding(rects[i], rects[j])) - Area(rects[i]) - Area(rects[j]);
                if (bestGrowth < 0 || growth < bestGrowth) {
                    bestGrowth = growth;
                    bestI = i;
                    bestJ = j;
                }
            }
        }
        rects[bestI] = Bounding(rects[bestI], rects[bestJ]);
        rects.erase(rects.begin() + static_cast<long>(bestJ));
    }
    return rects;
}
}  // namespace

FrameCompositor::FrameCompositor(SDL_Renderer* renderer, SDL_Color background)
    : renderer(renderer), background(background), scaledPictures(renderer) {
    SDL_RendererInfo info;
    keepsWindow = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // The window's own pixel format, so drawing into the frame blends as drawing into the window.
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    if (window && SDL_GetWindowPixelFormat(window) != SDL_PIXELFORMAT_UNKNOWN)
        format = SDL_GetWindowPixelFormat(window);
}

FrameCompositor::~FrameCompositor() {
    if (frameTexture) SDL_DestroyTexture(frameTexture);
    if (groundTexture) SDL_DestroyTexture(groundTexture);
}

SDL_Texture* FrameCompositor::MakeTarget() const {
    SDL_Texture* texture = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!texture) texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    return texture;
}

// Both textures as large as the window; false when they cannot be made.
bool FrameCompositor::FitTextures() {
    int w = 0, h = 0;
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_GetRendererOutputSize(renderer, &w, &h);
    if (groundTexture && w == width && h == height) return true;
    if (frameTexture) SDL_DestroyTexture(frameTexture);
    if (groundTexture) SDL_DestroyTexture(groundTexture);
    width = w;
    height = h;
    frameTexture = keepsWindow ? nullptr : MakeTarget();
    groundTexture = MakeTarget();
    haveLast = false;
    groundReady = false;
    return (keepsWindow || frameTexture) && groundTexture;
}

void FrameCompositor::Clear() {
    SDL_SetRenderDrawColor(renderer, background.r, background.g, background.b, background.a);
    SDL_RenderClear(renderer);
}

// The interface's triangles cut at the commands and at the marks, each with its clip, the
// pixels it can touch and a key from everything that decides its pixels.
std::vector<FrameCompositor::InterfaceItem> FrameCompositor::InterfaceItems(const FrameContent& frame) const {
    std::vector<InterfaceItem> items;
    const ImDrawData* data = frame.interface;
    if (!data) return items;
    const ImVec2 scale = data->FramebufferScale, offset = data->DisplayPos;
    const float framebufferWidth = data->DisplaySize.x * scale.x, framebufferHeight = data->DisplaySize.y * scale.y;
    for (int n = 0; n < data->CmdListsCount; ++n) {
        const ImDrawList& list = *data->CmdLists[n];
        const std::vector<int> none;
        const std::vector<int>& ends = (&list == frame.marked && frame.marks) ? frame.marks->ends : none;
        auto end = ends.begin();
        for (const ImDrawCmd& cmd : list.CmdBuffer) {
            if (cmd.UserCallback || cmd.ElemCount == 0) continue;
            // The clip in window pixels, cut to the window, as whole pixels.
            const float left = std::max(0.0f, (cmd.ClipRect.x - offset.x) * scale.x);
            const float top = std::max(0.0f, (cmd.ClipRect.y - offset.y) * scale.y);
            const float right = std::min(framebufferWidth, (cmd.ClipRect.z - offset.x) * scale.x);
            const float bottom = std::min(framebufferHeight, (cmd.ClipRect.w - offset.y) * scale.y);
            if (right <= left || bottom <= top) continue;
            const SDL_Rect clip{static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
                                static_cast<int>(bottom - top)};
            const int first = static_cast<int>(cmd.IdxOffset), last = first + static_cast<int>(cmd.ElemCount);
            const ImDrawVert* vertices = list.VtxBuffer.Data + cmd.VtxOffset;
            const int vertexCount = list.VtxBuffer.Size - static_cast<int>(cmd.VtxOffset);
            while (end != ends.end() && *end <= first) ++end;
            for (int start = first; start < last;) {
                const int stop = (end != ends.end() && *end < last) ? *end++ : last;
                InterfaceItem item{static_cast<SDL_Texture*>(cmd.GetTexID()),
                                   vertices,
                                   vertexCount,
                                   list.IdxBuffer.Data + start,
                                   stop - start,
                                   clip,
                                   {},
                                   0,
                                   false,
                                   {}};
                FrameHash hash;
                hash.Add(item.texture);
                hash.Add(clip);
                float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
                const ImVec2 firstUv = vertices[item.indices[0]].uv;
                bool sampled = false;
                for (int i = 0; i < item.indexCount; ++i) {
                    const ImDrawVert& v = vertices[item.indices[i]];
                    hash.Add(v);
                    // Plain shapes all take the atlas's one white texel; pictures and glyphs spread.
                    sampled = sampled || v.uv.x != firstUv.x || v.uv.y != firstUv.y;
                    minX = std::min(minX, v.pos.x);
                    minY = std::min(minY, v.pos.y);
                    maxX = std::max(maxX, v.pos.x);
                    maxY = std::max(maxY, v.pos.y);
                }
                item.key = hash.value;
                item.cutChanges =
                    sampled && !CopiedPixelForPixel(item.texture, vertices, item.indices, item.indexCount);
                // Plain shapes take the atlas's white texel, which is opaque.
                item.paints = sampled ? SDL_Rect{0, 0, 0, 0} : OpaqueFill(vertices, item.indices, item.indexCount, clip);
                const int x0 = static_cast<int>(std::floor(minX)) - 1, y0 = static_cast<int>(std::floor(minY)) - 1;
                const SDL_Rect reach{x0, y0, static_cast<int>(std::ceil(maxX)) + 1 - x0,
                                     static_cast<int>(std::ceil(maxY)) + 1 - y0};
                if (SDL_IntersectRect(&reach, &clip, &item.bounds)) items.push_back(item);
                start = stop;
            }
        }
    }
    return items;
}

void FrameCompositor::DrawItem(const InterfaceItem& item, const SDL_Rect& clip) {
    SDL_RenderSetClipRect(renderer, &clip);
    SDL_RenderGeometryRaw(renderer, item.texture, &item.vertices->pos.x, sizeof(ImDrawVert),
                          reinterpret_cast<const SDL_Color*>(&item.vertices->col), sizeof(ImDrawVert),
                          &item.vertices->uv.x, sizeof(ImDrawVert), item.vertexCount, item.indices,
                          item.indexCount, sizeof(ImDrawIdx));
}

// The frame as it is drawn with nothing kept: the background, every picture, every item.
void FrameCompositor::DrawWhole(SDL_Texture* target, const FrameContent& frame,
                                const std::vector<InterfaceItem>& items, bool keptScaling) {
    SDL_SetRenderTarget(renderer, target);
    SDL_RenderSetClipRect(renderer, nullptr);
    Clear();
    for (const WorldPicture& picture : frame.pictures) {
        if (keptScaling)
            scaledPictures.Draw(picture);
        else
            DrawPicture(renderer, picture);
    }
    for (const InterfaceItem& item : items) DrawItem(item, item.clip);
    SDL_RenderSetClipRect(renderer, nullptr);
}

std::vector<bool> FrameCompositor::GroundPictures(const FrameContent& frame, bool& fresh) const {
    const std::size_t count = frame.pictures.size();
    // A picture may go into the ground when no picture outside it is drawn earlier where it lies:
    // the ground is drawn first, so that order must change no pixel.
    auto underNothing = [&frame](const std::vector<bool>& ground, std::size_t i) {
        for (std::size_t j = 0; j < i; ++j)
            if (!ground[j] && SDL_HasIntersection(&frame.pictures[j].bounds, &frame.pictures[i].bounds)) return false;
        return true;
    };
    std::vector<bool> ground(count, false);
    if (groundReady) {
        std::size_t next = 0;
        for (std::size_t i = 0; i < count && next < groundKeys.size(); ++i)
            if (frame.pictures[i].key == groundKeys[next]) ground[i] = true, ++next;
        bool holds = next == groundKeys.size();
        for (std::size_t i = 0; i < count && holds; ++i) holds = !ground[i] || underNothing(ground, i);
        fresh = !holds;
        if (holds) return ground;
    }
    fresh = true;
    std::vector<std::uint64_t> unchanged;
    for (const Keyed& picture : lastPictures) unchanged.push_back(picture.key);
    std::sort(unchanged.begin(), unchanged.end());
    std::fill(ground.begin(), ground.end(), false);
    for (std::size_t i = 0; i < count; ++i)
        ground[i] = std::binary_search(unchanged.begin(), unchanged.end(), frame.pictures[i].key) &&
                    underNothing(ground, i);
    return ground;
}

void FrameCompositor::DrawGround(const FrameContent& frame, const std::vector<bool>& ground) {
    SDL_SetRenderTarget(renderer, groundTexture);
    SDL_RenderSetClipRect(renderer, nullptr);
    Clear();
    groundKeys.clear();
    for (std::size_t i = 0; i < frame.pictures.size(); ++i) {
        if (!ground[i]) continue;
        scaledPictures.Draw(frame.pictures[i]);
        groundKeys.push_back(frame.pictures[i].key);
    }
    groundReady = true;
}

void FrameCompositor::Redraw(const SDL_Rect& rect, const FrameContent& frame,
                             const std::vector<InterfaceItem>& items, bool onGround) {
    SDL_RenderSetClipRect(renderer, &rect);
    if (onGround) {
        SDL_RenderCopy(renderer, groundTexture, &rect, &rect);
    } else {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, background.r, background.g, background.b, background.a);
        SDL_RenderFillRect(renderer, &rect);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    }
    for (std::size_t i = 0; i < frame.pictures.size(); ++i) {
        const WorldPicture& picture = frame.pictures[i];
        if (!inGround[i] && SDL_HasIntersection(&picture.bounds, &rect)) scaledPictures.Draw(picture);
    }
    for (const InterfaceItem& item : items) {
        SDL_Rect clip;
        if (!SDL_HasIntersection(&item.bounds, &rect) || !SDL_IntersectRect(&item.clip, &rect, &clip)) continue;
        DrawItem(item, clip);
    }
}

// Where this frame differs from the last: what either has that the other lacks.
std::vector<SDL_Rect> FrameCompositor::ChangedRectangles(const FrameContent& frame,
                                                         const std::vector<InterfaceItem>& items) {
    std::vector<SDL_Rect> rects;
    auto compare = [&rects](std::vector<Keyed> before, std::vector<Keyed> now) {
        std::sort(before.begin(), before.end());
        std::sort(now.begin(), now.end());
        std::size_t i = 0, j = 0;
        while (i < before.size() || j < now.size()) {
            if (j == now.size() || (i < before.size() && before[i].key < now[j].key)) {
                rects.push_back(before[i++].bounds);
            } else if (i == before.size() || now[j].key < before[i].key) {
                rects.push_back(now[j++].bounds);
            } else {
                ++i;
                ++j;
            }
        }
    };
    std::vector<Keyed> pictures;
    for (const WorldPicture& picture : frame.pictures) pictures.push_back({picture.key, picture.bounds});
    compare(lastPictures, pictures);
    std::vector<Keyed> now;
    for (const InterfaceItem& item : items) now.push_back({item.key, item.bounds});
    compare(lastItems, now);
    std::erase_if(rects, [](const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; });
    return TakeInWholePictures(frame, items, std::move(rects), true);
}

std::vector<SDL_Rect> FrameCompositor::UnchangedCovers(const std::vector<InterfaceItem>& items) const {
    // Each key of the last frame with where it was drawn, and each key of this frame.
    std::vector<std::pair<std::uint64_t, std::size_t>> before;
    std::vector<std::uint64_t> now;
    for (std::size_t i = 0; i < lastItems.size(); ++i) before.push_back({lastItems[i].key, i});
    for (const InterfaceItem& item : items) now.push_back(item.key);
    std::sort(before.begin(), before.end());
    std::sort(now.begin(), now.end());
    // What changed over a cover spoils it there: an item new this frame drawn after it, or one
    // gone that was drawn after it in the last frame.
    struct Gone {
        SDL_Rect bounds;
        std::size_t at;
    };
    std::vector<Gone> gone;
    for (std::size_t i = 0; i < lastItems.size(); ++i)
        if (!std::binary_search(now.begin(), now.end(), lastItems[i].key)) gone.push_back({lastItems[i].bounds, i});
    std::vector<SDL_Rect> changed, covers;
    for (std::size_t k = items.size(); k-- > 0;) {
        const InterfaceItem& item = items[k];
        const auto found = std::lower_bound(before.begin(), before.end(), std::make_pair(item.key, std::size_t{0}));
        if (found == before.end() || found->first != item.key) {
            changed.push_back(item.bounds);
            continue;
        }
        if (Area(item.paints) < leastCover) continue;
        std::vector<SDL_Rect> spoilt;
        for (const SDL_Rect& r : changed)
            if (SDL_HasIntersection(&r, &item.paints)) spoilt.push_back(r);
        for (const Gone& g : gone)
            if (g.at > found->second && SDL_HasIntersection(&g.bounds, &item.paints)) spoilt.push_back(g.bounds);
        for (const SDL_Rect& piece : Uncovered({item.paints}, spoilt).value_or(std::vector<SDL_Rect>{}))
            if (Area(piece) >= leastCover) covers.push_back(piece);
    }
    return covers;
}

// A picture scaled as it is drawn (a mirrored map picture, an interface image, a glyph) cut by
// the clip is sampled otherwise than drawn whole, so a rectangle that reaches into one grows to
// hold all of it; the ground layer is drawn whole. Two
// rectangles merged cover more than either, so merging and growing go on until neither changes.
std::vector<SDL_Rect> FrameCompositor::TakeInWholePictures(const FrameContent& frame,
                                                           const std::vector<InterfaceItem>& items,
                                                           std::vector<SDL_Rect> rects, bool merge) const {
    std::vector<SDL_Rect> pictures;
    for (std::size_t i = 0; i < frame.pictures.size(); ++i)
        if (!inGround[i] && !scaledPictures.SameWhenCut(frame.pictures[i])) pictures.push_back(frame.pictures[i].bounds);
    for (const InterfaceItem& item : items)
        if (item.cutChanges) pictures.push_back(item.bounds);
    for (bool grown = true; grown;) {
        if (merge) rects = Merge(std::move(rects));
        grown = false;
        for (SDL_Rect& rect : rects) {
            for (const SDL_Rect& bounds : pictures) {
                if (!SDL_HasIntersection(&bounds, &rect)) continue;
                const SDL_Rect both = Bounding(rect, bounds);
                if (both.x == rect.x && both.y == rect.y && both.w == rect.w && both.h == rect.h) continue;
                rect = both;
                grown = true;
            }
        }
    }
    return rects;
}

void FrameCompositor::Compose(const FrameContent& frame) {
    redrawn = 0;
    if (!FitTextures()) {
        // No texture to keep a frame in: draw it straight into the window.
        DrawWhole(nullptr, frame, InterfaceItems(frame), false);
        return;
    }
    const std::vector<InterfaceItem> items = InterfaceItems(frame);
    if (!haveLast) {
        DrawWhole(frameTexture, frame, items, true);
        redrawn = static_cast<long>(width) * height;
        groundReady = false;
    } else {
        std::vector<SDL_Rect> rects;
        const bool moved = frame.cameraKey != lastCamera;
        if (moved) {
            // The camera moved: everything on the map moved with it.
            groundReady = false;
            inGround.assign(frame.pictures.size(), false);
            rects.push_back({0, 0, width, height});
        } else {
            bool fresh = false;
            inGround = GroundPictures(frame, fresh);
            if (fresh) DrawGround(frame, inGround);
            rects = ChangedRectangles(frame, items);
        }
        // The pieces left may cut pictures the merged rectangles held whole; they may overlap,
        // which only draws the same pixels twice.
        if (const auto pieces = Uncovered(rects, UnchangedCovers(items))) {
            std::vector<SDL_Rect> grown = TakeInWholePictures(frame, items, *pieces, false);
            if (TotalArea(grown) < TotalArea(rects)) rects = std::move(grown);
        }
        SDL_SetRenderTarget(renderer, frameTexture);
        for (const SDL_Rect& rect : rects) {
            Redraw(rect, frame, items, !moved);
            redrawn += Area(rect);
        }
        SDL_RenderSetClipRect(renderer, nullptr);
    }

    haveLast = true;
    lastCamera = frame.cameraKey;
    lastPictures.clear();
    for (const WorldPicture& picture : frame.pictures) lastPictures.push_back({picture.key, picture.bounds});
    lastItems.clear();
    for (const InterfaceItem& item : items) lastItems.push_back({item.key, item.bounds});

    SDL_SetRenderTarget(renderer, nullptr);
    if (frameTexture) SDL_RenderCopy(renderer, frameTexture, nullptr, nullptr);
}

long FrameCompositor::CountDifferencesFromWholeRedraw(const FrameContent& frame) {
    if (!haveLast) return -1;
    SDL_Texture* scratch = MakeTarget();
    if (!scratch) return -1;
    // Scaled the renderer's own way, so the kept scaled pictures are checked too.
    DrawWhole(scratch, frame, InterfaceItems(frame), false);
    std::vector<Uint32> whole(static_cast<std::size_t>(width) * height), kept(whole.size());
    bool read = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, whole.data(), width * 4) == 0;
    SDL_SetRenderTarget(renderer, frameTexture);
    read = read && SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, kept.data(), width * 4) == 0;
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_DestroyTexture(scratch);
    if (!read) return -1;
    long differing = 0;
    for (std::size_t i = 0; i < whole.size(); ++i)
        if ((whole[i] & 0xFFFFFF) != (kept[i] & 0xFFFFFF)) ++differing;
    return differing;
}
