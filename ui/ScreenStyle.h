#pragma once
// The look shared by the game screen's panels: the palette of the bars and screens, and the
// few widget shapes every screen repeats.
#include <memory>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"

namespace ScreenStyle {

// Opaque, so the window need not redraw what lies under the bars while the map moves.
inline constexpr Color barColor{0.24f, 0.16f, 0.10f, 1};
inline constexpr Color screenColor{0.95f, 0.90f, 0.79f, 1};
inline constexpr Color menuButtonColor{0.36f, 0.24f, 0.15f, 1};
inline constexpr Color tabColor{0.83f, 0.62f, 0.36f, 1};
inline constexpr Color lightText{0.98f, 0.94f, 0.86f, 1};
inline constexpr Color darkText{0.20f, 0.13f, 0.08f, 1};
inline constexpr Color mutedText{0.45f, 0.36f, 0.27f, 1};
inline constexpr Color questText{0.25f, 0.16f, 0.08f, 1};
// Gold: level badges and the buttons that pay with coins.
inline constexpr Color goldColor{0.98f, 0.80f, 0.35f, 1};
// The chosen one of a set (a menu button, a trade tile) and the others.
inline constexpr Color selectedColor{0.98f, 0.78f, 0.36f, 1};
inline constexpr Color unselectedColor{0.80f, 0.74f, 0.66f, 1};
inline constexpr Color tileColor{0.83f, 0.72f, 0.55f, 1};
inline constexpr Color closeColor{0.72f, 0.3f, 0.2f, 1};
inline constexpr Color dialogButtonColor{0.95f, 0.9f, 0.78f, 1};
inline constexpr Color rowColor{0.96f, 0.90f, 0.78f, 1};
// A light inset on a screen: a description box, a row of figures.
inline constexpr Color insetColor{1, 1, 1, 0.35f};
// A section of a building's or the market's screen, and the entries inside one.
inline constexpr Color sectionColor{0.90f, 0.82f, 0.66f, 1};
inline constexpr Color entryColor{0.97f, 0.93f, 0.84f, 1};
inline constexpr Color chooserColor{0.98f, 0.95f, 0.88f, 1};
inline constexpr Color sliderFillColor{0.42f, 0.62f, 0.26f, 1};
// The strip offering a video for a speed-up.
inline constexpr Color videoOfferColor{0.98f, 0.86f, 0.55f, 1};
// A gain on its way to its counter, and an achievement's banner.
inline constexpr Color gainColor{0.20f, 0.13f, 0.08f, 0.88f};
inline constexpr Color gainText{0.99f, 0.86f, 0.42f, 1};
inline constexpr Color achievementColor{0.98f, 0.80f, 0.35f, 0.97f};
// A picture as drawn, and one shown only as a dark shape (a hero not yet found).
inline constexpr Color untinted{1, 1, 1, 1};
inline constexpr Color silhouette{0, 0, 0, 1};
inline constexpr float titleHeight = 56;

// A centred heading across the top of a screen.
Text& AddTitle(Widget& screen, const std::string& title);
// A dialog: a dimmed layer over the whole game screen (it takes the taps, so the map and menus
// wait while it shows), hidden at first, with a box of the given height in the middle. The
// layer is returned; its content goes into DialogBox(layer).
Panel& AddDialog(Widget& parent, const std::string& name, float boxHeight);
Panel& DialogBox(Panel& dialog);
// A wrapped paragraph in a dialog box, from y down by height.
Text& AddParagraph(Widget& box, const std::string& name, const std::string& text, float y, float height);
// Every label in the subtree takes the font set (English for English texts, Russian otherwise).
void UseFontSet(Widget& widget, FontSet set);
// A centred button of the dialog panels, 300 wide, from y down.
Button& AddDialogButton(Widget& panel, const std::string& name, const std::string& caption, float y);
// A row template of a list: a "button" under the whole row and an "image" square of side
// imageSide at (imageX, imageY). The row's own widgets go on top.
std::unique_ptr<Panel> CreateListRow(const std::string& name, float width, float height, float imageX,
                                     float imageY, float imageSide);
// A left-aligned label of a list row.
Text& AddRowLabel(Panel& row, const char* name, float x, float y, float width, float height, float fontSize,
                  Color color);

}  // namespace ScreenStyle
