/*
 * Lays out a label inside a box and adds it to the draw list word by word. Pieces first cuts the
 * text into coloured words and line breaks; DrawText then fills lines with them greedily and
 * places each line by the style's alignment. The lines point into the vector of pieces, which is
 * complete before the first pointer is taken and must not change afterwards. Nothing is clipped or
 * shrunk, so a long word or too many lines run past the box.
 */
#include "platform/sdl/TextDrawing.h"

#include <cctype>
#include <cfloat>
#include <string>
#include <vector>

namespace {
struct Piece {
    std::string text;
    ImU32 color;
    bool newline = false;
};

ImU32 ParseColor(std::string_view value, ImU32 fallback) {
    if (value.size() < 7 || value[0] != '#') return fallback;
    unsigned rgba = 0;
    const std::string hex(value.substr(1));
    if (hex.size() != 6 && hex.size() != 8) return fallback;
    // Checked before std::stoul, which throws when it finds no digits and accepts signs and
    // prefixes.
    for (char c : hex)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return fallback;
    rgba = static_cast<unsigned>(std::stoul(hex, nullptr, 16));
    // Six digits get full alpha: ff8000 becomes ff8000ff.
    if (hex.size() == 6) rgba = (rgba << 8) | 0xFF;
    return IM_COL32(rgba >> 24, (rgba >> 16) & 0xFF, (rgba >> 8) & 0xFF, rgba & 0xFF);
}

// Words (with their trailing space) and line breaks, each with its colour.
std::vector<Piece> Pieces(std::string_view text, const TextStyle& style) {
    std::vector<Piece> pieces;
    // The style's colour stays at the bottom of the stack, so back() is valid even after surplus
    // closing tags.
    std::vector<ImU32> colors{style.color};
    std::string word;
    auto flush = [&] {
        if (!word.empty()) pieces.push_back({word, colors.back()});
        word.clear();
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (style.rich && c == '<') {
            // A '<' with no '>' after it is drawn as ordinary text.
            const size_t close = text.find('>', i);
            if (close != std::string_view::npos) {
                const std::string_view tag = text.substr(i + 1, close - i - 1);
                // The word so far keeps the colour it was written in, so it is stored before the
                // tag changes the colour.
                flush();
                if (tag.starts_with("color=")) {
                    // An unreadable colour pushes the current one again, so its closing tag still
                    // pops its own entry.
                    colors.push_back(ParseColor(tag.substr(6), colors.back()));
                } else if (tag == "/color" && colors.size() > 1) {
                    colors.pop_back();
                }
                i = close;
                continue;
            }
        }
        if (c == '\n') {
            flush();
            pieces.push_back({"", colors.back(), true});
        } else {
            word += c;
            if (c == ' ') flush();
        }
    }
    flush();
    return pieces;
}
}  // namespace

void DrawText(ImDrawList& list, const Rect& box, std::string_view text, const TextStyle& style) {
    if (text.empty() || !style.font) return;
    ImFont& font = *style.font;
    const float size = style.pixelSize;
    auto width = [&](const std::string& s) { return font.CalcTextSizeA(size, FLT_MAX, 0, s.c_str()).x; };

    struct Line {
        std::vector<const Piece*> pieces;
        float width = 0;
    };
    const std::vector<Piece> pieces = Pieces(text, style);
    std::vector<Line> lines(1);
    for (const Piece& piece : pieces) {
        if (piece.newline) {
            lines.emplace_back();
            continue;
        }
        const float w = width(piece.text);
        // The first piece goes on a line whatever its width, so an overlong word does not leave an
        // empty line before it. The half pixel forgives rounding in the summed widths.
        if (!lines.back().pieces.empty() && lines.back().width + w > box.Width() + 0.5f) lines.emplace_back();
        lines.back().pieces.push_back(&piece);
        lines.back().width += w;
    }

    const float lineHeight = size * 1.15f;
    const float total = lineHeight * static_cast<float>(lines.size());
    // In a box 100 high, two lines at size 20 take 46 in all, so centred text starts 27 below the
    // top.
    float y = style.vertical < 0   ? box.min.y
              : style.vertical > 0 ? box.max.y - total
                                   : (box.min.y + box.max.y - total) / 2;
    for (const Line& line : lines) {
        // A trailing space does not count when placing the line.
        float lineWidth = line.width;
        if (!line.pieces.empty() && line.pieces.back()->text.ends_with(' ')) lineWidth -= width(" ");
        float x = style.horizontal < 0   ? box.min.x
                  : style.horizontal > 0 ? box.max.x - lineWidth
                                         : (box.min.x + box.max.x - lineWidth) / 2;
        for (const Piece* piece : line.pieces) {
            list.AddText(&font, size, ImVec2(x, y + (lineHeight - size) / 2), piece->color,
                         piece->text.c_str());
            x += width(piece->text);
        }
        y += lineHeight;
    }
}
