/*
 * Builds the town screen once inside the menu's panelTown, then derives the tabs, the visible
 * panel and the figures anew in every Update. A tab press changes nothing on screen itself: it
 * sets the four InterfaceFlags through SelectTab, and the next Update shows the result. While the
 * required building is missing or at level 0, Update keeps forcing the quests tab. ReadSceneData
 * has to come before Awake, and Awake before the first Update.
 */
#include "ui/UITown.h"

#include <string>

#include "economy/Ledger.h"
#include "platform/engine/Scene.h"
#include "state/ContentTexts.h"
#include "state/Formatting.h"
#include "state/InterfaceFlags.h"
#include "state/Texts.h"
#include "state/Workforce.h"
#include "ui/FixedText.h"
#include "ui/ScreenStyle.h"
#include "ui/TabLook.h"
#include "ui/UIAudio.h"

namespace {

// The tab row covers 8 to 68 and the panels start at 16 + 60 = 76, which leaves a gap of 8. Both
// places use this constant, so they move together.
constexpr float tabRowHeight = 60;
constexpr float figureRowHeight = 62;

}  // namespace

// A null building here means there is no lock: Update then treats all four tabs as open.
void UITown::ReadSceneData(SceneData& data) {
    sceneData.accessToTheWarehouse = data.Building("accessToTheWarehouse");
}

// The first instance becomes the singleton; a later one does not replace it.
UITown::UITown(UIMenu& menu) : menu(menu) {
    if (!singleton) singleton = this;
}

// Clears the pointer just for the registered instance, so destroying another one leaves the
// singleton in place.
UITown::~UITown() {
    if (singleton == this) singleton = nullptr;
}

// Copies the building from the shared scene data, so a later read of that data does not reach this
// screen.
void UITown::Awake() {
    accessToTheWarehouse = sceneData.accessToTheWarehouse;
    BuildScreen();
}

// The order counts: AddFigureRow puts its rows into panelTownInfo, so that panel must be made
// first, and the rows stack in the order of the calls.
void UITown::BuildScreen() {
    Panel& parent = *menu.panelTown;

    Panel& tabs = parent.AddChild<Panel>("tabs");
    tabs.anchorMin = {0, 0};
    tabs.anchorMax = {1, 0};
    tabs.offsetMin = {8, 8};
    tabs.offsetMax = {-8, 8 + tabRowHeight};
    tabs.layout = PanelLayout::Horizontal;
    tabs.spacing = 6;
    // Four tabs of 126 with three gaps of 6 take 4 * 126 + 3 * 6 = 522 units, worth checking
    // before adding a tab or widening one.
    auto addTab = [&](const char* name, const char* captionKey, void (UITown::*handler)()) {
        Button& button = field(tabs.AddChild<Button>(name, ""));
        button.offsetMin = {0, 0};
        button.offsetMax = {126, tabRowHeight};
        button.color = ScreenStyle::tabColor;
        button.label()->fontSize = 22;
        button.label()->color = ScreenStyle::darkText;
        FixedText::Bind(*button.label(), captionKey);
        button.onClick.AddSceneListener([this, handler] { (this->*handler)(); });
        return &button;
    };
    buttonTownInfo = addTab("buttonTownInfo", "town.0", &UITown::OnClickButtonTownInfo);
    buttonResources = addTab("buttonResources", "town.1", &UITown::OnClickButtonResources);
    buttonInstruments = addTab("buttonInstruments", "town.2", &UITown::OnClickButtonInstruments);
    buttonQuests = addTab("buttonQuests", "town.3", &UITown::OnClickButtonQuests);

    // The panels lie over the same area and start hidden; Update turns on the one whose flag is
    // set.
    auto addTabPanel = [&](const char* name) {
        Panel& panel = field(menu.panelTown->AddChild<Panel>(name));
        panel.anchorMin = {0, 0};
        panel.anchorMax = {1, 1};
        panel.offsetMin = {8, 16 + tabRowHeight};
        panel.offsetMax = {-8, -8};
        panel.SetActive(false);
        return &panel;
    };
    panelTownInfo = addTabPanel("panelTownInfo");
    panelTownInfo->layout = PanelLayout::Vertical;
    panelTownInfo->spacing = 4;
    panelTownInfo->scrollable = true;
    // The other three tabs are filled by the resource, tool and quest screens.
    panelResources = addTabPanel("panelResources");
    panelInstruments = addTabPanel("panelInstruments");
    panelQuests = addTabPanel("panelQuests");

    // Each call yields two labels: the value is returned, and the caption is stored through the
    // last argument.
    textTownName =
        AddFigureRow("textTownNameCaption", "textTownName", "townFigures.name", textTownNameCaption);
    textTownDollarsValue =
        AddFigureRow("textTownDollarsCaption", "textTownDollarsValue", "townInfo.0", textTownDollarsCaption);
    textInhabitantsValue =
        AddFigureRow("textInhabitantsCaption", "textInhabitantsValue", "townInfo.1", textInhabitantsCaption);
    textInhabitantsMaxValue = AddFigureRow("textInhabitantsMaxCaption", "textInhabitantsMaxValue",
                                           "townInfo.2", textInhabitantsMaxCaption);
    textHorsesValue = AddFigureRow("textHorsesCaption", "textHorsesValue", "townInfo.3", textHorsesCaption);
    textCartsValue = AddFigureRow("textCartsCaption", "textCartsValue", "townInfo.4", textCartsCaption);
    textItemsAmountMaxValue = AddFigureRow("textItemsAmountMaxCaption", "textItemsAmountMaxValue",
                                           "townInfo.5", textItemsAmountMaxCaption);
    textWaterAmountMaxValue = AddFigureRow("textWaterAmountMaxCaption", "textWaterAmountMaxValue",
                                           "townInfo.6", textWaterAmountMaxCaption);
}

// Caption and value share the row at 55% of its width, with 16 units of margin at the outer ends.
// The value label stays empty until RefreshFigures fills it.
Text* UITown::AddFigureRow(const char* captionName, const char* valueName, const char* captionKey,
                           Text*& captionLabel) {
    Panel& row = panelTownInfo->AddChild<Panel>(std::string(valueName) + "Row");
    row.offsetMin = {0, 0};
    // The 16 matches the margins of 8 on both sides of the tab panel.
    row.offsetMax = {Canvas::referenceWidth - 16, figureRowHeight};
    row.backgroundColor = ScreenStyle::insetColor;
    captionLabel = &FixedText::Bind(field(row.AddChild<Text>(captionName)), captionKey);
    captionLabel->anchorMin = {0, 0};
    captionLabel->anchorMax = {0.55f, 1};
    captionLabel->offsetMin = {16, 0};
    captionLabel->offsetMax = {0, 0};
    captionLabel->alignment = TextAlignment::Left;
    captionLabel->fontSize = 22;
    captionLabel->color = ScreenStyle::mutedText;
    Text& value = field(row.AddChild<Text>(valueName));
    value.anchorMin = {0.55f, 0};
    value.anchorMax = {1, 1};
    value.offsetMin = {0, 0};
    value.offsetMax = {-16, 0};
    value.alignment = TextAlignment::Right;
    value.fontSize = 26;
    value.color = ScreenStyle::darkText;
    return &value;
}

void UITown::Update(float /*dt*/) {
    bool locked = false;
    if (accessToTheWarehouse) {
        // The building is looked up by name on each frame, so a finished upgrade opens the tabs
        // without any event. A negative index means it is not in the list and counts as locked;
        // testing that first also keeps it from being used as an index. Level 0 is locked, level 1
        // is open.
        int index = Global::FindBuildingIndexInGlobalList(accessToTheWarehouse->name);
        locked = index < 0 || Global::buildings[index].level <= 0;
    }
    // Runs before the flags are read below, so a press on Resources while locked is undone here
    // and never shows that panel. Once the building stands, the quests tab stays selected until
    // another is chosen.
    if (locked) SelectTab(false, false, false, true);

    using TabLook::TabState;
    // The building can be dereferenced here because locked becomes true just inside the null check
    // above.
    const std::string unlock =
        locked ? Texts::Format("tabs.needs", {{"building", ContentTexts::Name(*accessToTheWarehouse)}}) : "";
    // Locked outranks selected, whatever the flag says.
    auto tabState = [locked](bool shown) {
        return locked ? TabState::locked : shown ? TabState::selected : TabState::open;
    };
    TabLook::Show(*buttonTownInfo, tabState(InterfaceFlags::showTownInfo), unlock);
    TabLook::Show(*buttonResources, tabState(InterfaceFlags::showTownResources), unlock);
    TabLook::Show(*buttonInstruments, tabState(InterfaceFlags::showTownInstruments), unlock);
    // The quests tab ignores the lock, so the player can still follow quests before the building
    // stands.
    TabLook::Show(*buttonQuests, InterfaceFlags::showTownQuests ? TabState::selected : TabState::open);
    panelTownInfo->SetActive(InterfaceFlags::showTownInfo && !locked);
    panelResources->SetActive(InterfaceFlags::showTownResources && !locked);
    panelInstruments->SetActive(InterfaceFlags::showTownInstruments && !locked);
    panelQuests->SetActive(InterfaceFlags::showTownQuests);

    // Asks for the whole hierarchy, so no figures are computed while a parent of the panel is
    // hidden, even if the tab is selected.
    if (panelTownInfo->activeInHierarchy()) RefreshFigures();
}

void UITown::RefreshFigures() {
    using UIUtils::LongToString;
    textTownName->text = Global::townName;
    textTownDollarsValue->text = LongToString(Global::dollarsMaxDefault + Global::AvailableDollarsMaxValue());
    // Free workers against all inhabitants: 3 free of 10 reads "3/10".
    textInhabitantsValue->text =
        std::to_string(Global::WorkersFree()) + "/" + std::to_string(Global::inhabitantsCurrent);
    textInhabitantsMaxValue->text = std::to_string(Global::AvailableInhabitantsMax());
    // A stock is appended to the maximum: 20 with a stock of 5 reads "20/ +5", and without a stock
    // just "20".
    if (Global::inhabitantsStock != 0)
        textInhabitantsMaxValue->text += "/ +" + std::to_string(Global::inhabitantsStock);
    textHorsesValue->text = std::to_string(Global::horses) + "/" + std::to_string(Global::horsesMax);
    textCartsValue->text = std::to_string(Global::carts) + "/" + std::to_string(Global::cartsMax);
    // The limit is the base amount plus what is available on top: 40 held, with 100 and 50, gives
    // 40 against 150. Water below works the same way.
    textItemsAmountMaxValue->text = LongToString(Global::TotalResources()) + "/" +
                                    LongToString(Global::itemsAmountMax + Global::AvailableAmountResources());
    textWaterAmountMaxValue->text =
        LongToString(Global::TotalWaterResources()) + "/" +
        LongToString(Global::waterAmountMax + Global::AvailableWaterAmountResources());
}

// Writes all four flags together, so choosing one tab clears the others. Callers pass exactly one
// true.
void UITown::SelectTab(bool info, bool resources, bool instruments, bool quests) {
    InterfaceFlags::showTownInfo = info;
    InterfaceFlags::showTownResources = resources;
    InterfaceFlags::showTownInstruments = instruments;
    InterfaceFlags::showTownQuests = quests;
}

void UITown::OnClickButtonTownInfo() {
    UIAudio::Click();
    SelectTab(true, false, false, false);
}

void UITown::OnClickButtonResources() {
    UIAudio::Click();
    SelectTab(false, true, false, false);
}

void UITown::OnClickButtonInstruments() {
    UIAudio::Click();
    SelectTab(false, false, true, false);
}

// The one tab press that still holds while the others are locked.
void UITown::OnClickButtonQuests() {
    UIAudio::Click();
    SelectTab(false, false, false, true);
}

// Goes through the button's handler, so it also plays the click. It selects the tab but does not
// open the town screen.
void UITown::NotificationsQuest() {
    OnClickButtonQuests();
}
