/*
 * Shows the goods for sale over the manage panel and turns a slider position into a sale. Awake
 * builds the hidden widgets and hooks the buttons; Open clears the last choice and shows the
 * screen; from then on Update redraws the list and the sell box every frame while the panel is
 * visible. The two halves share the selected resource: a row click stores a copy of its entry, the
 * sell box computes from that copy, and a completed sale replaces it with the remaining stock.
 * Handlers therefore change state and leave the redrawing to the next Update.
 */
#include "economy/UIResourceTrade.h"

#include <string>
#include <vector>

#include "buildings/UIBuild.h"
#include "economy/Ledger.h"
#include "economy/Trade.h"
#include "economy/UIResourceSlot.h"
#include "platform/engine/Scene.h"
#include "state/ContentTexts.h"
#include "state/Formatting.h"
#include "state/Texts.h"
#include "ui/ContentLanguage.h"
#include "ui/FixedText.h"
#include "ui/ScreenStyle.h"
#include "ui/UIAudio.h"
#include "ui/UIInfo.h"
#include "ui/WidgetFactory.h"
#include "ui/WidgetHelpers.h"

using namespace WidgetFactory;
using UIUtils::LongToString;

namespace {

constexpr float rowWidth = 520;
// Used for both the sell box and the bottom edge of the list, so the two move together.
constexpr float sellBoxHeight = 340;
constexpr Color overLimitColor{0.72f, 0.10f, 0.06f, 1};

std::string Dollars(int64_t amount) {
    return Texts::Format("price.dollars", {{"amount", LongToString(amount)}});
}

// A keyed caption at the left of a row of the sell box.
Text& AddCaption(Widget& box, const std::string& name, const std::string& key, float y) {
    return FixedText::Bind(AddText(box, name, 16, y, 240, 40, 24, TextAlignment::Left), key);
}

}  // namespace

// The first instance takes the singleton and a later one leaves it alone; the destructor clears it
// only for the instance that holds it.
UIResourceTrade::UIResourceTrade(UIBuild& build) : build(build) {
    if (!singleton) singleton = this;
}

UIResourceTrade::~UIResourceTrade() {
    if (singleton == this) singleton = nullptr;
}

void UIResourceTrade::Awake() {
    // The widgets have to exist before the listeners below are attached to them.
    CreateWidgets(*build.panelBuildingManage);
    buttonClose->onClick.AddSceneListener([this] {
        UIAudio::Click();
        Close();
    });
    buttonSell->onClick.AddSceneListener([this] { OnClickSell(); });
    // The manage panel's buttons play the click themselves.
    build.manage->buttonSell->onClick.AddSceneListener([this] { Open(); });
    build.manage->buttonBuy->onClick.AddSceneListener([this] { Open(); });
}

void UIResourceTrade::CreateWidgets(Widget& parent) {
    panel = &field(parent.AddChild<Panel>("panel"));
    panel->Stretch();
    panel->backgroundColor = ScreenStyle::screenColor;
    panel->raycastTarget = true;
    panel->SetActive(false);

    FixedText::Bind(ScreenStyle::AddTitle(*panel, ""), "trade.title");
    // Left of the gift button that hangs over the top right corner, as on the manage panel.
    buttonClose = &field(AddButton(*panel, "buttonClose", "X", 400, 10, 52, 52, 26));

    content = &field(panel->AddChild<Panel>("content"));
    content->anchorMax = {1, 1};
    content->offsetMin = {10, ScreenStyle::titleHeight + 16};
    // Offsets count from the bottom edge here: the list ends 360 above it and the sell box reaches
    // up to 350, which leaves a gap of 10.
    content->offsetMax = {-10, -sellBoxHeight - 20};
    content->layout = PanelLayout::Vertical;
    content->spacing = 6;
    content->scrollable = true;
    slotTemplate = UIResourceSlot::CreateTemplate(rowWidth);

    Panel& box = panel->AddChild<Panel>("panelSell");
    box.anchorMin = {0, 1};
    box.anchorMax = {1, 1};
    box.offsetMin = {10, -sellBoxHeight - 10};
    box.offsetMax = {-10, -10};
    box.backgroundColor = ScreenStyle::sectionColor;

    textNameValue = &field(AddText(box, "textNameValue", 16, 8, 488, 48, 30, TextAlignment::Center));
    textAmount = &AddCaption(box, "textAmount", "trade.amount", 60);
    textAmountValue = &field(AddText(box, "textAmountValue", 256, 60, 248, 40, 24, TextAlignment::Right, "0"));
    sliderSellValue = &field(box.AddChild<Slider>("sliderSellValue", 0.0f, 1.0f));
    sliderSellValue->Place(16, 106, 488, 32);
    sliderSellValue->fillColor = ScreenStyle::sliderFillColor;
    textDollars = &AddCaption(box, "textDollars", "trade.youGet", 146);
    textDollarsValue = &field(AddText(box, "textDollarsValue", 256, 146, 248, 40, 24, TextAlignment::Right));
    textRoom = &AddCaption(box, "textRoom", "trade.room", 190);
    textRoomValue = &field(AddText(box, "textRoomValue", 256, 190, 248, 40, 24, TextAlignment::Right));
    buttonSell = &field(AddButton(box, "buttonSell", "", 16, 250, 236, 72, 28));
    FixedText::Bind(*buttonSell->label(), "trade.sell");
    // Nothing can be bought here yet: the button shows beside the buy prices, greyed out.
    buttonBuy = &field(AddButton(box, "buttonBuy", "", 268, 250, 236, 72, 28));
    FixedText::Bind(*buttonBuy->label(), "trade.buy");
    buttonBuy->interactable = false;
}

void UIResourceTrade::Open() {
    // Cleared before the refreshes below, so that no row is highlighted and the sell box starts
    // with its prompt. Refreshing here fills the screen at once instead of waiting for the next
    // Update.
    selectedResource.reset();
    sliderSellValue->SetValueWithoutNotify(1);
    content->scrollOffset = 0;
    panel->SetActive(true);
    RefreshList();
    RefreshSelection();
}

void UIResourceTrade::Close() {
    panel->SetActive(false);
}

void UIResourceTrade::Update(float /*dt*/) {
    // The screen belongs to the visit of the manage panel that opened it.
    if (!build.manage->shown()) Close();
    // Also covers the Close just above, and a parent that is hidden while this panel itself is
    // still active.
    if (!panel->activeInHierarchy()) return;
    RefreshList();
    RefreshSelection();
}

void UIResourceTrade::RefreshList() {
    const std::vector<ScriptableItemAndAmount> list = Global::GetListItemsForTrade();
    // Brings the number of rows in line with the list, which the lookup by index below depends on.
    // Rows are reused, so everything that can differ between goods is written again on each pass.
    UIUtils::BalanceTemplates(*slotTemplate, static_cast<int>(list.size()), *content);
    for (size_t i = 0; i < list.size(); ++i) {
        const ScriptableItemAndAmount& entry = list[i];
        UIResourceSlot slot(*content->child(i));
        slot.ShowItem(*entry.item);
        slot.textValue->text = Texts::Format("trade.inStock", {{"amount", LongToString(entry.amount)}});
        slot.textPrice->text = Texts::Format("trade.prices", {{"sell", LongToString(entry.item->sellPrice)},
                                                              {"buy", LongToString(entry.item->buyPrice)}});
        slot.toggle->SetActive(false);
        slot.button->interactable = true;
        // The entry is captured by value because the list is gone when this method returns. The
        // click therefore stores the amount shown at that moment.
        Extensions::SetListener(slot.button->onClick, [this, entry] {
            UIAudio::Click();
            selectedResource = entry;
        });
        // Compared by item name, not by row or amount, so the highlight stays with the goods when
        // the order or the stock changes.
        const bool selected = selectedResource && selectedResource->item->name == entry.item->name;
        slot.slotImage->color = selected ? selectedColor : normalColor;
    }
}

void UIResourceTrade::RefreshSelection() {
    const int64_t room = Trade::SaleRoom();
    // Filled in before the early return, so the bank's room shows even with nothing chosen.
    textRoomValue->text = Dollars(room);
    if (!selectedResource) {
        textNameValue->text = Texts::Get("trade.choose");
        // A name shown earlier may have left another font on this text, so the prompt sets its
        // own.
        textNameValue->font.set = ContentLanguage::CurrentFontSet();
        textAmountValue->text = "0";
        textDollarsValue->text = Dollars(0);
        textDollarsValue->color = ScreenStyle::darkText;
        buttonSell->interactable = false;
        return;
    }
    const ScriptableItem& item = *selectedResource->item;
    // Uses the amount stored with the selection, not the live stock, so the figures hold still
    // while stock changes in the background.
    const int64_t units = Trade::UnitsForFraction(sliderSellValue->value(), selectedResource->amount);
    textNameValue->text = item.nameEng;  // the other languages keep the English name
    ContentLanguage::Apply(*textNameValue, ContentTexts::Name(item));
    textAmountValue->text = LongToString(units);
    // For example, 40 units at a sell price of 25 give 1000: with room for 900 the figure turns
    // red, with room for exactly 1000 it stays dark.
    const int64_t proceeds = units * static_cast<int64_t>(item.sellPrice);
    textDollarsValue->text = Dollars(proceeds);
    // More than the bank takes: the sale would be refused.
    textDollarsValue->color = proceeds > room ? overLimitColor : ScreenStyle::darkText;
    // Only an empty stock disables the button. A sale above the bank's room can still be clicked,
    // and OnClickSell then answers with a message.
    buttonSell->interactable = selectedResource->amount > 0;
}

void UIResourceTrade::OnClickSell() {
    UIAudio::Click();
    if (!selectedResource) return;
    // Refers to the item definition behind the stored pointer, not to the selection itself, so it
    // stays valid when the selection is replaced at the end.
    const ScriptableItem& item = *selectedResource->item;
    // A refused sale leaves selection and slider as they are, so the player can lower the amount
    // and try again. The slider also keeps its place after a successful sale, and its fraction
    // then applies to the remaining stock.
    if (!Trade::Sell(item, sliderSellValue->value())) {
        if (UIInfo::singleton) UIInfo::singleton->Show(Texts::Get("trade.bankFull"));
        return;
    }
    // After the player's own sale the figures follow what is left.
    selectedResource = ScriptableItemAndAmount{&item, Trade::Stock(item)};
}
