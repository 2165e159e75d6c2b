/*
 * Builds the bars and the sliding screens, and keeps one screen open at a time. A menu press runs
 * its handler, which goes through Open to DisbleAllPanels for the slides and ChangeColor for the
 * tint, then sets the InterfaceFlags that tell other code what is showing. lastMenuShown is the
 * shared record of the open screen, nullptr when none is. Update copies the figures and the red
 * mark flags from the global state to the widgets each frame, so handlers change flags and leave
 * the marks to it. ReadSceneData has to run before Awake for its values to take effect.
 */
#include "ui/UIMenu.h"

#include <algorithm>

#include "economy/Ledger.h"
#include "platform/engine/Scene.h"
#include "state/Formatting.h"
#include "state/InterfaceFlags.h"
#include "state/Texts.h"
#include "state/Workforce.h"
#include "ui/FixedText.h"
#include "ui/ScreenStyle.h"
#include "ui/UIAudio.h"
#include "ui/UIInfo.h"
#include "ui/UIRewardFeedback.h"

namespace {

const Sprite coinsIcon{"items/coins.png"};
const Sprite dollarsIcon{"items/dollars.png"};
const Sprite workersIcon{"ui/workers.png"};
const Sprite redMark{"ui/red_mark.png"};
const Sprite townIcon{"ui/menu_town.png"};
const Sprite buildIcon{"ui/menu_build.png"};
const Sprite researchIcon{"ui/menu_research.png"};
const Sprite heroesIcon{"ui/menu_heroes.png"};
const Sprite boostsIcon{"ui/menu_boosts.png"};
const Sprite shopIcon{"ui/menu_shop.png"};

constexpr float topBarHeight = 64;
constexpr float counterFontSize = 22;
constexpr float dollarsFitChars = 11;  // what the dollars' box holds at the counters' size
constexpr float bottomBarHeight = 104;

// Sets the four town tab flags together, so that at most the info tab is left on. Of the callers
// here, the town button alone passes true.
void SelectTownTabs(bool info) {
    InterfaceFlags::showTownInfo = info;
    InterfaceFlags::showTownResources = false;
    InterfaceFlags::showTownInstruments = false;
    InterfaceFlags::showTownQuests = false;
}

// The show flags of the other screens as every menu button but heroes leaves them.
void SetScreenFlags(bool building, bool research, bool heroes, bool boosts, bool shop) {
    InterfaceFlags::showBuilding = building;
    InterfaceFlags::showResearchPanel = research;
    InterfaceFlags::showHeroes = heroes;
    InterfaceFlags::showBoosts = boosts;
    InterfaceFlags::showShop = shop;
}

}  // namespace

// Static, so the scene's values can be read before a menu exists; Awake then copies them into the
// instance.
void UIMenu::ReadSceneData(SceneData& data) {
    sceneData.accessToTheResearches = data.Building("accessToTheResearches");
    sceneData.colorSelect = data.ColorValue("colorSelect");
    sceneData.colorNonSelect = data.ColorValue("colorNonSelect");
}

UIMenu::UIMenu(Widget& parent) : parent(parent) {
    singleton = this;
}

UIMenu::~UIMenu() {
    if (singleton == this) singleton = nullptr;
}

void UIMenu::Awake() {
    accessToTheResearches = sceneData.accessToTheResearches;
    colorSelect = sceneData.colorSelect;
    colorNonSelect = sceneData.colorNonSelect;
    BuildScreen();
    // With a null panel no entry matches, so all six icons start in the unselected colour. This
    // needs the buttons BuildScreen has just made.
    ChangeColor(nullptr, nullptr);
}

void UIMenu::BuildScreen() {
    // The screens lie between the bars and slide up from below the window.
    auto addScreen = [&](const char* name, const char* title) {
        Panel& panel = field(parent.AddChild<Panel>(name));
        panel.anchorMin = {0, 0};
        panel.anchorMax = {1, 1};
        // Anchored to the whole parent and then inset by the bars: 64 from the top and 104 from
        // the bottom.
        panel.offsetMin = {0, topBarHeight};
        panel.offsetMax = {0, -bottomBarHeight};
        panel.backgroundColor = ScreenStyle::screenColor;
        panel.raycastTarget = true;  // taps on a screen do not reach the map under it
        panel.animation.hiddenOffset = {0, Canvas::referenceHeight};
        panel.SetActive(false);
        // A null title leaves the screen without the common heading, as for town, build and
        // people.
        if (title) FixedText::Bind(ScreenStyle::AddTitle(panel, ""), title);
        return &panel;
    };
    panelTown = addScreen("panelTown", nullptr);
    panelBuild = addScreen("panelBuild", nullptr);
    panelResearch = addScreen("panelResearch", "menus.2");
    panelPeople = addScreen("panelPeople", nullptr);
    panelBoosts = addScreen("panelBoosts", "menus.4");
    panelShop = addScreen("panelShop", "menus.5");

    // The bars are added after the screens, so a screen sliding in or out passes under them.
    animTop = &field(parent.AddChild<Panel>("animTop"));
    animTop->anchorMin = {0, 0};
    animTop->anchorMax = {1, 0};
    animTop->offsetMin = {0, 0};
    animTop->offsetMax = {0, topBarHeight};
    animTop->backgroundColor = ScreenStyle::barColor;
    animTop->raycastTarget = true;
    // Negative y is upwards: the bar leaves by its own height over the top edge, while the bottom
    // bar moves down by its 104.
    animTop->animation.hiddenOffset = {0, -topBarHeight};

    // Each figure of the top bar is a button: a tap says what it counts.
    auto addCounter = [&](const char* buttonName, const Sprite& icon, float x, float width, const char* name,
                          void (UIMenu::*explain)()) {
        Button& button = field(animTop->AddChild<Button>(buttonName, ""));
        button.Place(x, 6, width, 52);
        button.color = ScreenStyle::barColor;
        Image& image = button.AddChild<Image>("icon", &icon);
        image.Place(2, 6, 40, 40);
        // The icon must not take the pointer, or a tap on it would miss the button beneath.
        image.raycastTarget = false;
        Text& value = field(button.AddChild<Text>(name, "0"));
        value.Place(44, 2, width - 44, 48);
        value.alignment = TextAlignment::Left;
        value.fontSize = counterFontSize;
        value.color = ScreenStyle::lightText;
        button.onClick.AddSceneListener([this, explain] { (this->*explain)(); });
        return &value;
    };
    // The settings gear sits between the dollars and the workers (278..326), the gift and the
    // notifications bell right of them.
    textCoinsValue = addCounter("buttonCoins", coinsIcon, 4, 100, "textCoinsValue", &UIMenu::OnClickCoins);
    // The widest counter, since it holds both the amount and the capacity: 170 less the 44 kept
    // for the icon leaves 126 for the text.
    textDollars = addCounter("buttonDollars", dollarsIcon, 106, 170, "textDollars", &UIMenu::OnClickDollars);
    textInhabitantsValue =
        addCounter("buttonWorkers", workersIcon, 330, 78, "textInhabitantsValue", &UIMenu::OnClickWorkers);

    animBottom = &field(parent.AddChild<Panel>("animBottom"));
    animBottom->anchorMin = {0, 1};
    animBottom->anchorMax = {1, 1};
    animBottom->offsetMin = {0, -bottomBarHeight};
    animBottom->offsetMax = {0, 0};
    animBottom->backgroundColor = ScreenStyle::barColor;
    animBottom->raycastTarget = true;
    // The layout sets the buttons side by side: six of 84, five gaps of 4 and 6 of padding at each
    // end take 536 in width. Their height of 104 - 12 = 92 fills the bar between its paddings.
    animBottom->layout = PanelLayout::Horizontal;
    animBottom->padding = {6, 6, 6, 6};
    animBottom->spacing = 4;
    animBottom->animation.hiddenOffset = {0, bottomBarHeight};

    // Each menu button: the icon first (tinted when its screen is open), the label, the red mark.
    auto addButton = [&](const char* name, const char* captionKey, const Sprite& icon,
                         void (UIMenu::*handler)(), const char* markName, Image** mark) {
        Button& button = field(animBottom->AddChild<Button>(name, ""));
        button.offsetMin = {0, 0};
        button.offsetMax = {84, bottomBarHeight - 12};
        button.color = ScreenStyle::menuButtonColor;
        Text* label = button.label();
        label->anchorMin = {0, 1};
        label->anchorMax = {1, 1};
        label->offsetMin = {0, -30};
        label->offsetMax = {0, -4};
        label->fontSize = 18;
        label->color = ScreenStyle::lightText;
        label->font.family = FontFamily::Rich;
        FixedText::Bind(*label, captionKey);
        Image& image = button.AddChild<Image>("icon", &icon);
        image.Place(20, 6, 44, 44);
        image.raycastTarget = false;
        button.onClick.AddSceneListener([this, handler] { (this->*handler)(); });
        // The caller passes the address of its member, so the new image is stored straight into
        // panelInfoBuild and the like. The mark starts hidden, and Update shows it when its flag
        // is set.
        if (mark) {
            *mark = &field(button.AddChild<Image>(markName, &redMark));
            (*mark)->Place(58, 2, 24, 24);
            (*mark)->raycastTarget = false;
            (*mark)->SetActive(false);
        }
        return &button;
    };
    // The town button has no red mark, hence the two null arguments.
    buttonTown = addButton("buttonTown", "menus.0", townIcon, &UIMenu::OnClickButtonTown, nullptr, nullptr);
    buttonBuild = addButton("buttonBuild", "menus.1", buildIcon, &UIMenu::OnClickButtonBuild,
                            "panelInfoBuild", &panelInfoBuild);
    buttonResearch = addButton("buttonResearch", "menus.2", researchIcon, &UIMenu::OnClickButtonResearch,
                               "panelInfoResearch", &panelInfoResearch);
    buttonPeople = addButton("buttonPeople", "menus.3", heroesIcon, &UIMenu::OnClickButtonHeroes,
                             "panelInfoPeople", &panelInfoPeople);
    buttonBoosts = addButton("buttonBoosts", "menus.4", boostsIcon, &UIMenu::OnClickButtonBoosts,
                             "panelInfoBoosts", &panelInfoBoosts);
    buttonShop = addButton("buttonShop", "menus.5", shopIcon, &UIMenu::OnClickButtonShop, "panelInfoShop",
                           &panelInfoShop);
}

// Pairs each menu button with the screen it opens. The list is made afresh from the members on
// each call, so it is of use once BuildScreen has filled them.
std::vector<UIMenu::MenuEntry> UIMenu::Entries() const {
    return {{buttonTown, panelTown},     {buttonBuild, panelBuild},   {buttonResearch, panelResearch},
            {buttonPeople, panelPeople}, {buttonBoosts, panelBoosts}, {buttonShop, panelShop}};
}

void UIMenu::Update(float /*dt*/) {
    // Research stays locked until the gate building has been built: found in Global::buildings at
    // level 0 the button is off, at level 1 it is on. A negative index means the building is not
    // in the list and also locks it; with no gate building set, the button is open from the start.
    int researchGate =
        accessToTheResearches ? Global::FindBuildingIndexInGlobalList(accessToTheResearches->name) : -1;
    buttonResearch->interactable =
        !accessToTheResearches || (researchGate >= 0 && Global::buildings[researchGate].level > 0);
    // A gain on its way is counted in once it arrives.
    using Counter = UIRewardFeedback::Counter;
    const int64_t coins = Global::GetCoinsAmount() - UIRewardFeedback::Pending(Counter::coins);
    const int64_t dollars = Global::GetDollarsAmount() - UIRewardFeedback::Pending(Counter::dollars);
    // Pending gains can exceed what is left after spending: with 20 coins held and 50 still on the
    // way the difference is -30, shown as 0.
    textCoinsValue->text = UIUtils::LongToString(std::max<int64_t>(0, coins));
    textDollars->text =
        UIUtils::LongToString(std::max<int64_t>(0, dollars)) + "/" + UIUtils::LongToString(Global::BankCapacity());
    // "27.62K/30.00K" would run under the gear at the counters' size: a longer figure gets smaller.
    textDollars->fontSize = std::min(counterFontSize, counterFontSize * dollarsFitChars /
                                                          static_cast<float>(textDollars->text.size()));
    textInhabitantsValue->text = std::to_string(Global::WorkersFree());
    panelInfoBuild->SetActive(InterfaceFlags::showRedInfoBuild);
    panelInfoResearch->SetActive(InterfaceFlags::showRedInfoResearch);
    panelInfoPeople->SetActive(InterfaceFlags::showRedInfoHeroes);
    panelInfoBoosts->SetActive(InterfaceFlags::showRedInfoBoosts);
    panelInfoShop->SetActive(InterfaceFlags::showRedInfoShop);
}

// Three cases. With nothing open, panel is shown, and nullptr does nothing. With the open screen
// or nullptr passed, the open one is hidden and lastMenuShown cleared. With another screen passed,
// the two slide at once: pressing Build while the town is open shows panelBuild, hides panelTown
// and records panelBuild.
void UIMenu::DisbleAllPanels(Panel* panel) {
    if (!lastMenuShown) {
        if (panel) {
            panel->animation.Play("Show");
            lastMenuShown = panel;
        }
        return;
    }
    if (!panel || panel == lastMenuShown) {
        lastMenuShown->animation.Play("Hide");
        HideNeedPanels();
        lastMenuShown = nullptr;
        return;
    }
    panel->animation.Play("Show");
    lastMenuShown->animation.Play("Hide");
    // The secondary panels belong to the screen that is leaving, so they go with it.
    HideNeedPanels();
    lastMenuShown = panel;
}

// Closes the panels the screens have registered in panelsCheck. Those whose state is already false
// are skipped, so Hide is not played on a panel that is not showing.
void UIMenu::HideNeedPanels() {
    for (Panel* panel : panelsCheck) {
        if (!panel->panelState.state) continue;
        panel->panelState.state = false;
        panel->animation.Play("Hide");
    }
}

void UIMenu::ChangeColor(Panel* panel, Button* button) {
    auto tint = [](Button* menuButton, Color color) {
        // Finds the image by the name "icon" that BuildScreen gives it; the name has to stay the
        // same in both places. A button without such an image is left alone.
        if (auto* icon = As<Image>(menuButton->FindChild("icon"))) icon->color = color;
    };
    if (button) tint(button, colorSelect);
    // For panelBuild and buttonBuild the build icon gets colorSelect above and the other five get
    // colorNonSelect here.
    for (const MenuEntry& entry : Entries())
        if (entry.panel != panel) tint(entry.button, colorNonSelect);
}

// The selection tint follows what is open: a press that closes its own screen leaves no button
// looking selected.
void UIMenu::Open(Panel* panel, Button* button) {
    // Must run before the tint: lastMenuShown tells afterwards whether the press opened a screen
    // or closed the one already open.
    DisbleAllPanels(panel);
    if (lastMenuShown)
        ChangeColor(panel, button);
    else
        ChangeColor(nullptr, nullptr);
}

void UIMenu::OnClickButtonTown() {
    UIAudio::Click();
    Open(panelTown, buttonTown);
    SelectTownTabs(true);
    SetScreenFlags(false, false, false, false, false);
}

void UIMenu::OnClickButtonBuild() {
    UIAudio::Click();
    Open(panelBuild, buttonBuild);
    SelectTownTabs(false);
    // The building flag flips with each press: from false the first press makes it true and the
    // second false again. The other menu buttons pass false for it, so after one of them a press
    // here starts from false.
    SetScreenFlags(!InterfaceFlags::showBuilding, false, false, false, false);
    // Seeing the screen clears its mark; the image itself goes at the next Update.
    InterfaceFlags::showRedInfoBuild = false;
}

void UIMenu::OnClickButtonResearch() {
    UIAudio::Click();
    Open(panelResearch, buttonResearch);
    SelectTownTabs(false);
    SetScreenFlags(false, !InterfaceFlags::showResearchPanel, false, false, false);
    InterfaceFlags::showRedInfoResearch = false;
}

void UIMenu::OnClickButtonHeroes() {
    UIAudio::Click();
    Open(panelPeople, buttonPeople);
    SelectTownTabs(false);
    // The shop flag is handed back as it was, so showShop keeps its value when heroes is pressed.
    SetScreenFlags(false, false, true, false, InterfaceFlags::showShop);
    InterfaceFlags::showRedInfoHeroes = false;
}

void UIMenu::OnClickButtonBoosts() {
    UIAudio::Click();
    Open(panelBoosts, buttonBoosts);
    SelectTownTabs(false);
    SetScreenFlags(false, false, false, true, false);
    InterfaceFlags::showRedInfoBoosts = false;
}

void UIMenu::OnClickButtonShop() {
    UIAudio::Click();
    Open(panelShop, buttonShop);
    SelectTownTabs(false);
    SetScreenFlags(false, false, false, false, true);
    InterfaceFlags::showRedInfoShop = false;
}

void UIMenu::OnClickCoins() {
    UIAudio::Click();
    // Gives the whole amount held, gains still on their way included, so it can be more than the
    // counter shows at that moment.
    Explain(Texts::Format("menu.coinsInfo", {{"amount", Texts::Number(Global::GetCoinsAmount())}}));
}

void UIMenu::OnClickDollars() {
    UIAudio::Click();
    Explain(Texts::Format("menu.dollarsInfo", {{"amount", Texts::Number(Global::GetDollarsAmount())},
                                                {"capacity", Texts::Number(Global::BankCapacity())}}));
}

void UIMenu::OnClickWorkers() {
    UIAudio::Click();
    Explain(Texts::Format("menu.workersInfo", {{"amount", Texts::Number(Global::WorkersFree())},
                                                {"total", Texts::Number(Global::inhabitantsCurrent)}}));
}

// Without a message panel in the scene the tap has no effect beyond its click sound.
void UIMenu::Explain(const std::string& text) {
    if (UIInfo::singleton) UIInfo::singleton->Show(text);
}

// Slides out the two bars only; an open screen and the flags stay as they are.
void UIMenu::Hide() {
    animTop->animation.Play("Hide");
    animBottom->animation.Play("Hide");
}

void UIMenu::CloseAllScreens() {
    // Passing nullptr closes whatever is open and returns at once when nothing is, so a tap on the
    // empty map needs no check beforehand.
    DisbleAllPanels(nullptr);
    ChangeColor(nullptr, nullptr);
    SelectTownTabs(false);
    SetScreenFlags(false, false, false, true, false);
    InterfaceFlags::showBuildingInfo = false;
}

// The Notifications methods are the way in from the notifications list. They play no click,
// because the list has already played it, and unlike the menu buttons they leave the red marks and
// the town tab flags alone.
void UIMenu::NotificationsQuest() {
    Open(panelTown, buttonTown);
}

void UIMenu::NotificationsBuilding() {
    Open(panelBuild, buttonBuild);
    // Set outright here, not flipped as the Build button does.
    InterfaceFlags::showBuilding = true;
}

void UIMenu::NotificationsResearch() {
    Open(panelResearch, buttonResearch);
}

void UIMenu::NotificationsHeroes() {
    Open(panelPeople, buttonPeople);
}

void UIMenu::NotificationsBoosts() {
    Open(panelBoosts, buttonBoosts);
}
