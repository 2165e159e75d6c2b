/*
 * Builds the manage panel of the building screen once and then keeps it in step with the selected
 * building. The constructor creates the widgets, adds the recipe section to the same scrolling
 * list and binds the buttons. Refresh looks up the record by the selected building's name,
 * switches sections on or off from the building's definition and rewrites their contents. Changes
 * flow back through the sliders and dropdowns, whose listeners write into Global's counts and
 * records, and the next Refresh derives new limits from them. ShowDropdowns has to fill the tool
 * lists separately, because Refresh only sets which entry is chosen.
 */
#include "buildings/UIBuildingManage.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "buildings/ProductionTick.h"
#include "buildings/UIBuild.h"
#include "heroes/Heroes.h"
#include "heroes/UIPeoples.h"
#include "platform/base/Log.h"
#include "state/ContentTexts.h"
#include "state/Formatting.h"
#include "state/InterfaceFlags.h"
#include "state/Texts.h"
#include "state/Workforce.h"
#include "ui/ContentLanguage.h"
#include "ui/FixedText.h"
#include "ui/UIAudio.h"
#include "ui/UIMenu.h"
#include "ui/WidgetFactory.h"
#include "ui/WidgetHelpers.h"

using namespace WidgetFactory;

namespace {

// The fixed x positions in the sections are laid out against this width: a slider's value label,
// for example, starts at 450 and is 60 wide, so it ends 10 short of the edge. A change here means
// moving those too.
constexpr float sectionWidth = 520;
constexpr float captionHeight = 40;
// Fits the 48 high picture of a resource slot with 8 above and below. RefreshMining also computes
// the list's height from it, so template and list stay in step.
constexpr float slotHeight = 64;
constexpr float slotSpacing = 4;
constexpr Color markerColor{0.98f, 0.78f, 0.20f, 1};
// Without a manager the frame shows a person's silhouette.
const Sprite vacantPortrait{"ui/workers.png"};

// A titled block of the panel's list; the caption is a language key.
Panel& AddSection(Panel& body, const std::string& name, const std::string& captionKey, float height) {
    Panel& section = AddPanel(body, name, 0, 0, sectionWidth, height, ScreenStyle::sectionColor);
    FixedText::Bind(AddText(section, "caption", 12, 4, 300, 34, 24, TextAlignment::Left), captionKey);
    return section;
}

// The button is made with an empty label, and the language key is then bound to that label, so no
// literal text is passed in.
Button& AddKeyedButton(Widget& parent, const std::string& name, const std::string& key, float x, float y,
                       float width, float height, float fontSize = 24) {
    Button& button = AddButton(parent, name, "", x, y, width, height, fontSize);
    FixedText::Bind(*button.label(), key);
    return button;
}

struct SliderRow {
    Slider* slider;
    Text* value;
};

// A caption (a language key), a whole-number slider and the label of its value, one row at y;
// the slider and the label are fields of the screen.
SliderRow AddSliderRow(const ScreenFields& field, Panel& section, const std::string& captionKey,
                       const std::string& sliderName, const std::string& valueName, float y) {
    FixedText::Bind(AddText(section, sliderName + "Caption", 12, y, 170, 44, 22, TextAlignment::Left), captionKey);
    Slider& slider = field(section.AddChild<Slider>(sliderName, 0.0f, 0.0f));
    slider.Place(190, y + 10, 250, 24);
    slider.SetWholeNumbers(true);
    slider.fillColor = ScreenStyle::sliderFillColor;
    Text& value = field(AddText(section, valueName, 450, y, 60, 44, 24, TextAlignment::Center, "0"));
    return {&slider, &value};
}

Dropdown& AddToolChooser(Panel& section, const std::string& name, float y) {
    Dropdown& chooser = section.AddChild<Dropdown>(name);
    chooser.Place(12, y, 260, 48);
    chooser.color = ScreenStyle::chooserColor;
    chooser.label()->color = ScreenStyle::darkText;
    return chooser;
}

// The template belongs to no parent; RefreshMining hands it to BalanceTemplates to fill
// contentResource. The child names given here are the ones RefreshMining looks up, so rename them
// in both places.
std::unique_ptr<Panel> CreateResourceSlotTemplate() {
    auto slot = std::make_unique<Panel>("slotResource");
    slot->Place(0, 0, sectionWidth - 24, slotHeight);
    slot->backgroundColor = ScreenStyle::entryColor;
    AddImage(*slot, "image", 8, 8, 48, 48);
    AddText(*slot, "textName", 64, 4, 200, 56, 22);
    AddText(*slot, "textYield", 220, 4, 110, 56, 20, TextAlignment::Center);
    AddText(*slot, "textRate", 330, 4, 158, 28, 20, TextAlignment::Right);
    AddText(*slot, "textAmount", 330, 32, 158, 28, 20, TextAlignment::Right);
    return slot;
}

// The lookup is dereferenced unchecked: the name must be that of a Text child made by
// CreateResourceSlotTemplate.
Text& SlotText(Widget& slot, const char* name) {
    return *As<Text>(slot.FindChild(name));
}

// The chosen tool of a list, or nullptr for none (0) and for an index past the list.
const ScriptableInstrument* ChosenTool(const std::vector<const ScriptableItem*>& tools, int toolIndex) {
    if (toolIndex < 1 || toolIndex > static_cast<int>(tools.size())) return nullptr;
    // Tool indexes count from 1, so index 1 is element 0. The cast gives nullptr for an item that
    // is not an instrument, and the bonus texts then treat it like no tool.
    return dynamic_cast<const ScriptableInstrument*>(tools[static_cast<size_t>(toolIndex - 1)]);
}

// Stock is found by the tool's name in the global instruments; a tool with no entry there counts
// as 0, which brings WorkerSliderLimit down to 0 as well.
int64_t ToolStock(const ScriptableItem& tool) {
    const int index = Global::FindInstrumentIndexInGlobalList(tool.name);
    return index == -1 ? 0 : Global::instruments[static_cast<size_t>(index)].amount;
}

// The order matters: "no tool" takes position 0 and the tool at element k takes position k + 1,
// which is the index that the records store and ChosenTool decodes. Two tools therefore give three
// options. The stock is written into the text, so it is as old as the last ShowDropdowns.
std::vector<std::string> ToolOptions(const std::vector<const ScriptableItem*>& tools) {
    std::vector<std::string> options{Texts::Get("manage.noTool")};
    for (const ScriptableItem* tool : tools)
        options.push_back(tool->name + " : " + std::to_string(ToolStock(*tool)));
    return options;
}

std::string BonusText(const char* key, float percent) {
    return Texts::Format(key, {{"percent", UIUtils::FloatToString(percent)}});
}

std::string MineBonusText(const ScriptableInstrument* tool) {
    if (!tool) return Texts::Get("manage.noBonus");
    return BonusText("manage.speedBonus", tool->mineSpeedBonus);
}

// A bonus of zero is left out, so a tool may give one line, two lines or, with neither bonus, an
// empty text. Only a missing tool gives the "no bonus" wording.
std::string TransportationBonusText(const ScriptableInstrument* tool) {
    if (!tool) return Texts::Get("manage.noBonus");
    std::string text;
    if (tool->transportationSpeedBonus > 0) text = BonusText("manage.speedBonus", tool->transportationSpeedBonus);
    if (tool->transportationWeightBonus > 0) {
        if (!text.empty()) text += "\n";  // two lines fit the label beside the chooser
        text += BonusText("manage.weightBonus", tool->transportationWeightBonus);
    }
    return text;
}

// Reads the slider and not the stored count, so the number agrees with where the handle stands.
void ShowValue(Text& label, const Slider& slider) {
    label.text = UIUtils::FloatToString(slider.value());
}

}  // namespace

// For example 12.6 shows as 13, and 3.14 becomes 31.4, rounds to 31 and shows as 3.1. The choice
// is made before rounding, so 9.96 takes the tenths branch and still comes out as 10. Rates below
// 0.05 show as 0.
std::string MiningRateText(float perMinute) {
    // A tenth is enough to compare two buildings; whole numbers from ten on.
    const float shown = perMinute >= 10 ? std::round(perMinute) : std::round(perMinute * 10) / 10;
    return Texts::Format("manage.ratePerMinute", {{"amount", UIUtils::FloatToString(shown)}});
}

// The workers already on this job are added to the free ones, since they can stay or be taken
// back. With 3 free, 2 assigned and a maximum of 4 the limit is min(5, 4) = 4; a chosen tool with
// 1 in stock lowers it to 1, one tool per worker. Index 0, or one past the list, leaves the stock
// out of it.
int WorkerSliderLimit(int freeWorkers, int assigned, int workersMax,
                      const std::vector<const ScriptableItem*>& tools, int toolIndex) {
    int limit = std::min(freeWorkers + assigned, workersMax);
    if (toolIndex >= 1 && toolIndex <= static_cast<int>(tools.size())) {
        const int64_t stock = ToolStock(*tools[static_cast<size_t>(toolIndex - 1)]);
        // Compared as 64-bit, so a stock too large for an int is cut to the limit before the cast
        // narrows it.
        limit = static_cast<int>(std::min<int64_t>(limit, stock));
    }
    // Keeps the slider's range from turning upside down when the sum is negative: -3 free and 1
    // assigned would give -2.
    return std::max(limit, 0);
}

UIBuildingManage::UIBuildingManage(UIBuild& build, UIMenu& menu, const ScreenFields& field)
    : build(build), menu(menu), field(field) {
    // Must come first: it sets body, which the recipe section is built into, and the buttons that
    // BindButtons dereferences.
    CreateWidgets(*menu.panelBuild);
    craft = std::make_unique<UIBuildingCraft>(*body, *menu.panelBuild, field);
    BindButtons();
}

void UIBuildingManage::CreateWidgets(Widget& parent) {
    panelBuildingManage = &field(parent.AddChild<Panel>("panelBuildingManage"));
    panelBuildingManage->Stretch();
    panelBuildingManage->backgroundColor = ScreenStyle::screenColor;
    panelBuildingManage->raycastTarget = true;
    panelBuildingManage->SetActive(false);
    Panel& panel = *panelBuildingManage;

    textBuildingManageName = &field(AddText(panel, "textBuildingManageName", 20, 12, 376, 48, 30));
    // Left of the gift button that hangs over the top right corner.
    buttonManageClose = &field(AddButton(panel, "buttonManageClose", "X", 400, 10, 52, 52, 26));
    buttonManageBuild = &field(AddKeyedButton(panel, "buttonManageBuild", "manage.upgrade", 0, 0, 280, 72, 28));
    // Anchored to the middle of the bottom edge, with y running downwards: from 84 to 12 above the
    // edge, 280 wide. The list below ends 96 above the same edge, which leaves a gap of 12 between
    // them.
    buttonManageBuild->anchorMin = buttonManageBuild->anchorMax = {0.5f, 1};
    buttonManageBuild->offsetMin = {-140, -84};
    buttonManageBuild->offsetMax = {140, -12};

    // The sections are stacked vertically in this list, so the zero positions given to them below
    // are placeholders and their heights are what counts. The top offset of 70 clears the name and
    // the close button, which ends at 62.
    body = &panel.AddChild<Panel>("body");
    body->anchorMax = {1, 1};
    body->offsetMin = {10, 70};
    body->offsetMax = {-10, -96};
    body->layout = PanelLayout::Vertical;
    body->spacing = 10;
    body->scrollable = true;
    Panel& list = *body;

    panelManageDescription =
        &field(AddPanel(list, "panelManageDescription", 0, 0, sectionWidth, 84, ScreenStyle::sectionColor));
    textManageDescription = &field(AddText(*panelManageDescription, "textManageDescription", 12, 8, 496, 68,
                                           20, TextAlignment::TopLeft));

    panelManageAds =
        &field(AddPanel(list, "panelManageAds", 0, 0, sectionWidth, 64, ScreenStyle::videoOfferColor));
    FixedText::Bind(AddText(*panelManageAds, "caption", 12, 0, 280, 64, 22, TextAlignment::Left),
                    "manage.speedUp");
    buttonManageADS =
        &field(AddKeyedButton(*panelManageAds, "buttonManageADS", "manage.watchVideo", 300, 6, 210, 52, 22));

    Panel& manager = *(panelManager = &field(AddSection(list, "panelManager", "manage.manager", 172)));
    buttonAddManager = &field(AddKeyedButton(manager, "buttonAddManager", "manage.assign", 370, 6, 140, 44, 22));
    imageManagerRarity = &field(AddImage(manager, "imageManagerRarity", 12, 46, 116, 116));
    imageManagerLogo = &field(AddImage(manager, "imageManagerLogo", 20, 54, 100, 100));
    managerLevel = &field(AddImage(manager, "managerLevel", 94, 128, 40, 40));
    managerLevel->color = ScreenStyle::goldColor;
    // A child of the level badge, so hiding the badge for a vacant post hides the number too.
    textManagerLevel = &AddText(*managerLevel, "textManagerLevel", 0, 0, 40, 40, 22, TextAlignment::Center);
    textManagerName = &field(AddText(manager, "textManagerName", 144, 46, 366, 40, 26));
    textManagerBonuses =
        &field(AddText(manager, "textManagerBonuses", 144, 90, 366, 76, 18, TextAlignment::TopLeft));

    Panel& send = *(panelSendWorkers = &field(AddSection(list, "panelSendWorkers", "manage.sendWorkers", 194)));
    FixedText::Bind(AddText(send, "captionFree", 260, 4, 190, 34, 22, TextAlignment::Right), "manage.freeToShare");
    textSendWorkersFreeValue =
        &field(AddText(send, "textSendWorkersFreeValue", 450, 4, 60, 34, 24, TextAlignment::Center, "0"));
    SliderRow hunters = AddSliderRow(field, send, "manage.hunters", "sliderHunters", "textHuntersValue", 44);
    SliderRow woodAndRock =
        AddSliderRow(field, send, "manage.woodAndRock", "sliderWoodAndRock", "textWoodAndRockValue", 92);
    SliderRow water = AddSliderRow(field, send, "manage.water", "sliderWater", "textWaterValue", 140);
    // The row's widgets are kept as members because RefreshSendWorkers sets their ranges and
    // values again on each pass.
    sliderHunters = hunters.slider;
    textHuntersValue = hunters.value;
    sliderWoodAndRock = woodAndRock.slider;
    textWoodAndRockValue = woodAndRock.value;
    sliderWater = water.slider;
    textWaterValue = water.value;
    // Nothing gathers wood and rock yet: the slider shows, but cannot be moved.
    sliderWoodAndRock->interactable = false;

    // One budget over both sliders: the town's free workers, each job here capped by the
    // building's limit.
    Panel& workers = *(panelWorkers = &field(AddSection(list, "panelWorkers", "manage.workers", 272)));
    textWorkersBudget =
        &field(AddText(workers, "textWorkersBudget", 150, 4, 360, 34, 20, TextAlignment::Right));
    SliderRow miners = AddSliderRow(field, workers, "manage.miners", "sliderWorkers", "textWorkersValue", 46);
    sliderWorkers = miners.slider;
    textWorkersValue = miners.value;
    dropdownMiningTool = &field(AddToolChooser(workers, "dropdownMiningTool", 96));
    textMineBonus = &field(AddText(workers, "textMineBonus", 284, 96, 226, 48, 18));
    SliderRow carriers =
        AddSliderRow(field, workers, "manage.carriers", "sliderTransportation", "textTransportationValue", 160);
    sliderTransportation = carriers.slider;
    textTransportationValue = carriers.value;
    dropdownTransportationTool = &field(AddToolChooser(workers, "dropdownTransportationTool", 210));
    textTransportationBonus = &field(AddText(workers, "textTransportationBonus", 284, 206, 226, 56, 18));

    // Made with room for the caption alone and an empty list; RefreshMining gives both their real
    // height once the number of resources is known.
    panelMining = &field(AddSection(list, "panelMining", "manage.mining", captionHeight));
    contentResource =
        &field(AddPanel(*panelMining, "contentResource", 12, captionHeight, sectionWidth - 24, 0));
    contentResource->layout = PanelLayout::Vertical;
    contentResource->spacing = slotSpacing;
    resourceSlotTemplate = CreateResourceSlotTemplate();

    Panel& prayer = *(panelPrayer = &field(AddSection(list, "panelPrayer", "manage.prayer", 130)));
    buttonPrayForBuildSpeed =
        &field(AddKeyedButton(prayer, "buttonPrayForBuildSpeed", "manage.prayBuildSpeed", 12, 44, 240, 64, 22));
    buttonPrayForResearchSpeed = &field(
        AddKeyedButton(prayer, "buttonPrayForResearchSpeed", "manage.prayResearchSpeed", 268, 44, 240, 64, 22));
    // Thin bars 4 below the two prayer buttons (44 + 64 + 4 = 112). RefreshPrayer shows the one
    // that belongs to the current prayer.
    imagePrayBuildSpeed = &field(AddImage(prayer, "imagePrayBuildSpeed", 12, 112, 240, 8));
    imagePrayResearchSpeed = &field(AddImage(prayer, "imagePrayResearchSpeed", 268, 112, 240, 8));
    imagePrayBuildSpeed->color = imagePrayResearchSpeed->color = markerColor;

    Panel& trade = *(panelSellBuy = &field(AddSection(list, "panelSellBuy", "manage.trade", 118)));
    buttonSell = &field(AddKeyedButton(trade, "buttonSell", "manage.sell", 12, 44, 240, 64));
    buttonBuy = &field(AddKeyedButton(trade, "buttonBuy", "manage.buy", 268, 44, 240, 64));
}

void UIBuildingManage::BindButtons() {
    buttonManageClose->onClick.AddSceneListener([this] {
        UIAudio::Click();
        Hide();
    });
    // The manage panel is hidden before the upgrade panel opens, so the two are not shown
    // together.
    buttonManageBuild->onClick.AddSceneListener([this] {
        UIAudio::Click();
        Hide();
        build.panelBuildUpgrade->SetActive(true);
    });
    buttonManageADS->onClick.AddSceneListener([this] { build.OnClickAds(); });
    // Managers are not chosen here: the tap closes the panel and goes on to the heroes screen.
    // RefreshManager later finds the hero whose place is this building.
    buttonAddManager->onClick.AddSceneListener([this] {
        UIAudio::Click();
        Hide();
        menu.OnClickButtonHeroes();
    });
    buttonPrayForBuildSpeed->onClick.AddSceneListener([this] { OnClickPray(PreyType::buildSpeed); });
    buttonPrayForResearchSpeed->onClick.AddSceneListener([this] { OnClickPray(PreyType::researchSpeed); });
    // The trade screen adds its opening to these.
    buttonSell->onClick.AddSceneListener(UIAudio::Click);
    buttonBuy->onClick.AddSceneListener(UIAudio::Click);
}

// Only makes the panel visible, scrolled to the top so that one building does not inherit the
// position of another. The contents come from Refresh and the tool lists from ShowDropdowns.
void UIBuildingManage::Show() {
    panelBuildingManage->SetActive(true);
    body->scrollOffset = 0;
}

void UIBuildingManage::Hide() {
    panelBuildingManage->SetActive(false);
}

// Starts from the selection on each call and keeps no building between calls. With nothing
// selected, or no record under the building's name, the panel closes itself, so the code below can
// rely on both.
void UIBuildingManage::Refresh() {
    const ScriptableBuilding* building = InterfaceFlags::selectedBuilding;
    const int index = building ? Global::FindBuildingIndexInGlobalList(building->name) : -1;
    if (index == -1) {
        Hide();
        return;
    }
    // A reference into the global list, good for this call only; the listeners set up further down
    // look their record up again instead.
    const Buildings& record = Global::buildings[static_cast<size_t>(index)];
    ContentLanguage::Apply(*textBuildingManageName, ContentTexts::Name(*building));
    ContentLanguage::Apply(*textManageDescription, ContentTexts::Description(*building));

    panelManager->SetActive(building->managerAvailable);
    panelSendWorkers->SetActive(building->managedSendWorkers);
    panelWorkers->SetActive(building->managedWorkers);
    panelSellBuy->SetActive(building->managedSellBuyResources);
    buttonSell->SetActive(building->managedSellBuyResources);
    buttonBuy->SetActive(building->managedSellBuyResources);
    panelMining->SetActive(!building->minedResources.empty());
    panelPrayer->SetActive(building->managedPrayer);
    panelManageDescription->SetActive(building->showDescription);
    // At the top level there is nothing left to upgrade.
    buttonManageBuild->SetActive(record.level < building->maxLevel);

    // The offer needs a timer still running, a building that allows it and at least one video
    // left. Whether a video is ready only disables the button, so the strip does not come and go
    // with it.
    const bool speedUpOffered = record.time > 0 && building->decreaseBuildTimeForAds;
    panelManageAds->SetActive(speedUpOffered && record.adsAmount >= 1);
    buttonManageADS->interactable = UIBuild::AdReady();

    if (building->managerAvailable) RefreshManager(record);
    if (building->managedSendWorkers) RefreshSendWorkers();
    // Takes the index because the record here is const, while the worker section needs one it can
    // write to.
    if (building->managedWorkers) RefreshWorkers(*building, index);
    if (!building->minedResources.empty()) RefreshMining(*building, record);
    if (building->managedPrayer) RefreshPrayer();
    craft->Refresh(*building, record);
}

// Finds the manager by place, with the record's name as the key. Both branches set the same
// widgets, since the panel is reused: whatever one building's manager leaves behind must be
// overwritten for the next.
void UIBuildingManage::RefreshManager(const Buildings& record) {
    // The colours come from the heroes screen if it exists, otherwise from its scene data, so the
    // panel does not depend on that screen having been created.
    const std::array<Color, 3>& rarityColors =
        UIPeoples::singleton ? UIPeoples::singleton->rarityColors : UIPeoples::sceneData.rarityColors;
    const int index = Global::FindHeroIndexInGlobalListByPlace(record.name);
    if (index == -1) {
        imageManagerRarity->color = rarityColors[0];
        // The image holds the address, which is why the portrait is a namespace constant and not a
        // local.
        imageManagerLogo->sprite = &vacantPortrait;
        imageManagerLogo->color = ScreenStyle::silhouette;
        textManagerName->text.clear();
        textManagerBonuses->text.clear();
        managerLevel->SetActive(false);
        return;
    }
    const People& hero = Global::heroes[static_cast<size_t>(index)];
    // Rarity is used directly as an index into three colours, so its values must stay within 0 to
    // 2. A new rarity needs a longer array first.
    imageManagerRarity->color = rarityColors[static_cast<size_t>(hero.item->rarity)];
    imageManagerLogo->sprite = hero.item->image;
    // Takes off the silhouette tint that a vacant post leaves on the same image.
    imageManagerLogo->color = ScreenStyle::untinted;
    textManagerName->text = hero.name;
    managerLevel->SetActive(true);
    textManagerLevel->text = std::to_string(hero.level);
    textManagerBonuses->text = Global::HeroBonuses(hero).value_or("");
}

// Both jobs draw on the same free workers, so each slider reaches its own count plus all that are
// free. With 5 free and 3 hunters the hunters' range is 0 to 8; moved to 8, it uses up the free
// ones, and the next pass narrows the water slider accordingly.
void UIBuildingManage::RefreshSendWorkers() {
    const int free = Global::WorkersFree();
    textSendWorkersFreeValue->text = std::to_string(free);
    struct Row {
        Slider& slider;
        Text& label;
        int32_t& count;
    };
    for (Row row : {Row{*sliderHunters, *textHuntersValue, Global::workersHunters},
                    Row{*sliderWater, *textWaterValue, Global::workersWater}}) {
        // Listeners go off before the range and value are set, so that nothing done to the slider
        // here can be written back as if the player had moved it.
        row.slider.onValueChanged.RemoveAllListeners();
        row.slider.SetRange(0, static_cast<float>(row.count + free));
        row.slider.SetValueWithoutNotify(static_cast<float>(row.count));
        ShowValue(row.label, row.slider);
        // Row is a copy that ends with the loop step, so the listener captures the address of the
        // global count, which outlives it.
        int32_t* count = &row.count;
        row.slider.onValueChanged.AddListener([count](float value) { *count = static_cast<int32_t>(value); });
    }
    ShowValue(*textWoodAndRockValue, *sliderWoodAndRock);
}

// Handles miners and carriers alike: each row names its slider, label, count and tool. The free
// workers are read once for both rows, while the building's maximum, which depends on its level,
// applies to each job by itself.
void UIBuildingManage::RefreshWorkers(const ScriptableBuilding& building, int recordIndex) {
    Buildings& record = Global::buildings[static_cast<size_t>(recordIndex)];
    const int free = Global::WorkersFree();
    const int32_t workersMax = building.workersMax.Get(record.level);
    textWorkersBudget->text = Texts::Format(
        "manage.workersBudget", {{"free", Texts::Number(free)}, {"max", Texts::Number(workersMax)}});

    struct Row {
        Slider& slider;
        Text& label;
        // A pointer to the member and not to the value: the listener can then apply it to
        // whichever record it finds at the time of the change.
        int32_t Buildings::*count;
        int32_t toolIndex;
        const std::vector<const ScriptableItem*>& tools;
    };
    for (const Row& row :
         {Row{*sliderWorkers, *textWorkersValue, &Buildings::workersMining, record.mineTool,
              building.miningTools},
          Row{*sliderTransportation, *textTransportationValue, &Buildings::workersTransportation,
              record.transportationTool, building.transportationTools}}) {
        row.slider.onValueChanged.RemoveAllListeners();
        const int32_t assigned = record.*row.count;
        row.slider.SetRange(
            0, static_cast<float>(WorkerSliderLimit(free, assigned, workersMax, row.tools, row.toolIndex)));
        row.slider.SetValueWithoutNotify(static_cast<float>(assigned));
        ShowValue(row.label, row.slider);
        // The listener outlives this call, so it keeps a copy of the name and searches the list
        // when the slider moves. If the building is no longer there, the change is dropped.
        const std::string name = record.name;
        const auto count = row.count;
        row.slider.onValueChanged.AddListener([name, count](float value) {
            const int index = Global::FindBuildingIndexInGlobalList(name);
            if (index != -1)
                Global::buildings[static_cast<size_t>(index)].*count = static_cast<int32_t>(value);
        });
    }

    // Set without notifying, because the listeners from the previous pass are still attached and
    // would take this for a choice by the player.
    dropdownMiningTool->SetValueWithoutNotify(record.mineTool);
    dropdownTransportationTool->SetValueWithoutNotify(record.transportationTool);
    Extensions::SetListener(dropdownMiningTool->onValueChanged,
                            [this](int id) { ChangeBuildingMineTool(id); });
    Extensions::SetListener(dropdownTransportationTool->onValueChanged,
                            [this](int id) { ChangeBuildingTransportationTool(id); });
    textMineBonus->text = MineBonusText(ChosenTool(building.miningTools, record.mineTool));
    textTransportationBonus->text =
        TransportationBonusText(ChosenTool(building.transportationTools, record.transportationTool));
}

// Expects at least one mined resource, which Refresh checks: with none, the height below would be
// -4.
void UIBuildingManage::RefreshMining(const ScriptableBuilding& building, const Buildings& record) {
    const int count = static_cast<int>(building.minedResources.size());
    UIUtils::BalanceTemplates(*resourceSlotTemplate, count, *contentResource);
    // Spacing lies between slots only, hence one is taken off: three slots give 3 * 68 - 4 = 200,
    // and the section becomes 40 + 200 + 12 = 252 high.
    const float listHeight = static_cast<float>(count) * (slotHeight + slotSpacing) - slotSpacing;
    contentResource->Place(12, captionHeight, sectionWidth - 24, listHeight);
    panelMining->Place(0, 0, sectionWidth, captionHeight + listHeight + 12);

    for (int j = 0; j < count; ++j) {
        const ScriptableItemForResources& mined = building.minedResources[static_cast<size_t>(j)];
        // Relies on BalanceTemplates having provided a slot for each resource; the child is
        // dereferenced unchecked.
        Widget& slot = *contentResource->child(static_cast<size_t>(j));
        As<Image>(slot.FindChild("image"))->sprite = mined.item->image;
        ContentLanguage::Apply(SlotText(slot, "textName"), ContentTexts::Name(*mined.item));
        SlotText(slot, "textYield").text = Texts::Format("manage.chance", {{"percent", std::to_string(mined.yield)}});
        SlotText(slot, "textRate").text = MiningRateText(MinedPerMinute(record, mined));
        // The record's stocks run parallel to the building's mined resources, by position. A
        // record with fewer entries shows 0 for the rest, and reordering the definition would show
        // stocks under the wrong resource.
        const int64_t stock =
            j < static_cast<int>(record.resources.size()) ? record.resources[static_cast<size_t>(j)] : 0;
        SlotText(slot, "textAmount").text =
            Texts::Format("manage.stored", {{"amount", UIUtils::LongToString(stock)}});
    }
}

// One global value holds the prayer, so at most one bar is lit, and the bars read the same for
// each building that offers prayer.
void UIBuildingManage::RefreshPrayer() {
    imagePrayBuildSpeed->SetActive(Global::prayType == PreyType::buildSpeed);
    imagePrayResearchSpeed->SetActive(Global::prayType == PreyType::researchSpeed);
}

// Changes only the global state; the bars follow at the next RefreshPrayer.
void UIBuildingManage::OnClickPray(PreyType prayer) {
    UIAudio::Click();
    Global::TogglePrayer(prayer);
}

// Clears before it adds, so repeated calls do not pile up entries, and with nothing selected both
// lists stay empty. Call it when the selection or a tool's stock changes, since Refresh leaves the
// options alone.
void UIBuildingManage::ShowDropdowns() {
    dropdownMiningTool->ClearOptions();
    dropdownTransportationTool->ClearOptions();
    const ScriptableBuilding* building = InterfaceFlags::selectedBuilding;
    if (!building) return;
    dropdownMiningTool->AddOptions(ToolOptions(building->miningTools));
    dropdownTransportationTool->AddOptions(ToolOptions(building->transportationTools));
}

// Gives a writable record, or nullptr with no selection or no record. It points into the global
// list, so use it at once and do not store it.
Buildings* UIBuildingManage::SelectedRecord() {
    const ScriptableBuilding* building = InterfaceFlags::selectedBuilding;
    const int index = building ? Global::FindBuildingIndexInGlobalList(building->name) : -1;
    return index == -1 ? nullptr : &Global::buildings[static_cast<size_t>(index)];
}

// The id is the dropdown position, stored as it is: 0 for no tool, otherwise the tool's element
// plus 1, as ToolOptions lays them out.
void UIBuildingManage::ChangeBuildingMineTool(int id) {
    Buildings* record = SelectedRecord();
    if (!record) return;
    record->mineTool = id;
    record->workersMining = static_cast<int32_t>(sliderWorkers->value());
}

// The carriers' counterpart, with the same numbering but over the building's transportation tools,
// so an id from one dropdown means nothing in the other.
void UIBuildingManage::ChangeBuildingTransportationTool(int id) {
    Buildings* record = SelectedRecord();
    if (!record) return;
    record->transportationTool = id;
    record->workersTransportation = static_cast<int32_t>(sliderTransportation->value());
}
