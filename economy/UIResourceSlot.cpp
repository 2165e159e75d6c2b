/*
 * Builds the shared list row once as a template and gives typed access to the parts of each copy.
 * The two halves meet only through widget names: the constructor looks up the names that the
 * template gave, so a rename has to be made in both. A slot owns nothing and holds plain pointers
 * into its row, so it can be made anew for every refresh.
 */
#include "economy/UIResourceSlot.h"

#include "state/ContentTexts.h"
#include "ui/ContentLanguage.h"
#include "ui/FixedText.h"
#include "ui/ScreenStyle.h"

namespace {
constexpr float toggleSide = 40;
constexpr float valueWidth = 150;
}  // namespace

std::unique_ptr<Panel> UIResourceSlot::CreateTemplate(float width) {
    constexpr float pictureInset = 8;
    auto row = ScreenStyle::CreateListRow("UIResourceSlot", width, height, pictureInset + 4, pictureInset + 4,
                                          height - 2 * (pictureInset + 4));
    // The tile lies on the row's button so that it is drawn under the picture.
    auto& tile = row->FindChild("button")->AddChild<Image>("slotImage");
    tile.Place(pictureInset, pictureInset, height - 2 * pictureInset, height - 2 * pictureInset);
    tile.color = ScreenStyle::tileColor;

    // Columns are laid from the right edge inwards and the name takes what is left. At width 520
    // the toggle starts at 464, the amount at 302, and the name gets 226 from x 76.
    const float textX = height + 4;
    const float toggleX = width - toggleSide - 16;
    const float valueX = toggleX - 12 - valueWidth;
    ScreenStyle::AddRowLabel(*row, "textName", textX, 0, valueX - textX, height, 22, ScreenStyle::darkText);
    Text& value =
        ScreenStyle::AddRowLabel(*row, "textValue", valueX, 0, valueWidth, height, 22, ScreenStyle::darkText);
    value.alignment = TextAlignment::Right;
    // A small line under the amount; empty in the stock lists.
    Text& price = ScreenStyle::AddRowLabel(*row, "textPrice", valueX, height - 24, valueWidth, 20, 16,
                                           ScreenStyle::mutedText);
    price.alignment = TextAlignment::Right;
    // The box follows the resource in the strip over the map; its caption under it says so.
    auto& toggle = row->AddChild<Toggle>("toggle");
    toggle.Place(toggleX, 6, toggleSide, toggleSide);
    toggle.color = ScreenStyle::untinted;
    Text& caption = *toggle.label();
    caption.anchorMin = {0, 1};
    caption.anchorMax = {1, 1};
    caption.offsetMin = {-24, 0};
    caption.offsetMax = {24, 20};
    caption.fontSize = 15;
    caption.color = ScreenStyle::mutedText;
    FixedText::Bind(caption, "resources.follow");
    return row;
}

// The tile is a child of the button, hence the subtree search; the other parts hang directly on
// the row.
UIResourceSlot::UIResourceSlot(Widget& row)
    : slotImage(As<Image>(row.FindInSubtree("slotImage"))),
      button(As<Button>(row.FindChild("button"))),
      image(As<Image>(row.FindChild("image"))),
      textName(As<Text>(row.FindChild("textName"))),
      textValue(As<Text>(row.FindChild("textValue"))),
      textPrice(As<Text>(row.FindChild("textPrice"))),
      toggle(As<Toggle>(row.FindChild("toggle"))) {}

// Leaves amount, price, toggle and tile colour alone, so a caller reusing rows has to set those
// itself.
void UIResourceSlot::ShowItem(const ScriptableItem& item) {
    image->sprite = item.image;
    image->color = ScreenStyle::untinted;
    ContentLanguage::Apply(*textName, ContentTexts::Name(item));
}
