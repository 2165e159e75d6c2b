/*
 * Builds the building screen in code and keeps it current: a tabbed list, an info panel, an
 * upgrade panel and a manage panel. Each Update first advances the production tick, then refills
 * the panels in view from Global::buildings, so click handlers mostly change state and leave the
 * redrawing to the next refresh. InterfaceFlags::selectedBuilding is the selection these panels
 * share, and operatingMode is the tab in use. Awake must create the widgets before Update or a
 * click can use them. Payments and level changes are left to the construction rules, which check
 * again before acting.
 */
#include "buildings/UIBuild.h"

#include <algorithm>
#include <cmath>

#include "buildings/Construction.h"
#include "buildings/ProductionTick.h"
#include "buildings/UIBuildingSlot.h"
#include "buildings/UIIngredientSlot.h"
#include "economy/Ledger.h"
#include "platform/base/Log.h"
#include "platform/engine/Scene.h"
#include "rewards/GameADS.h"
#include "state/ContentTexts.h"
#include "state/Formatting.h"
#include "state/InterfaceFlags.h"
#include "state/Texts.h"
#include "state/Workforce.h"
#include "ui/ContentLanguage.h"
#include "ui/FixedText.h"
#include "ui/TabLook.h"
#include "ui/UIAudio.h"
#include "ui/WidgetFactory.h"
#include "ui/WidgetHelpers.h"
#include "world/Building.h"

using namespace WidgetFactory;

namespace {

// The coin button is given this sprite's address, so the sprite has to outlive the screen; at
// namespace scope it does.
const Sprite coinsIcon{"items/coins.png"};

// Null means the building has no record, and callers must test for it. The pointer leads straight
// into Global::buildings, so look it up again after anything that may change that list instead of
// keeping it.
const Buildings* RecordOf(const ScriptableBuilding& building) {
    int index = Global::FindBuildingIndexInGlobalList(building.name);
    return index == -1 ? nullptr : &Global::buildings[index];
}

// The remaining time reads empty once it rounds to 0 s.
std::string RemainingTime(const Buildings& record) {
    // In the default rounding mode ties go to the even number, so 0.5 s already reads empty while
    // 0.6 s is still shown.
    return std::nearbyint(record.time) > 0 ? Utils::PrettySeconds(record.time) : std::string{};
}

std::string LevelCaption(int32_t level) {
    return Texts::Format("common.levelN", {{"level", std::to_string(level)}});
}

// The tabs read the caption table, whose order is social, storages, mining, factories.
const char* TabCaptionKey(BuildingsType type) {
    // Social leaves the switch for the shared return at the end, which also covers a value outside
    // the enum. Without a default case the compiler can warn when a new type is not handled here.
    switch (type) {
        case BuildingsType::storages: return "buildingsType.1";
        case BuildingsType::mining: return "buildingsType.2";
        case BuildingsType::factorys: return "buildingsType.3";
        case BuildingsType::social: break;
    }
    return "buildingsType.0";
}

Button& AddTab(const ScreenFields& field, Panel& parent, const char* name, BuildingsType type, float x) {
    Button& tab = field(AddButton(parent, name, "", x, 8, 122, 56, 22));
    FixedText::Bind(*tab.label(), TabCaptionKey(type));
    return tab;
}

// A caption over a list of rows; its height follows the rows. Both are fields of the screen.
Panel& AddRowsPanel(const ScreenFields& field, Panel& parent, const std::string& name,
                    const char* captionKey, const std::string& rowsName, Panel*& rows) {
    Panel& panel = field(AddPanel(parent, name, 0, 0, 480, 40));
    panel.layout = PanelLayout::Vertical;
    FixedText::Bind(AddText(panel, "caption", 0, 0, 480, 34, 24, TextAlignment::Left), captionKey);
    // The caller's pointer is set through the reference parameter, so one call yields both the
    // outer panel and the panel its rows go into. The rows start at height 0 and get their real
    // height from FitRows.
    rows = &field(AddPanel(panel, rowsName, 0, 0, 480, 0));
    rows->layout = PanelLayout::Vertical;
    rows->spacing = 4;
    return panel;
}

// A tab gate: {"item": building or null, "requiredBuildingLevel": n}; null opens the tab.
ScriptableBuildingAndAmountOrLevel ReadGate(SceneData& data, const std::string& key) {
    // A malformed gate is reported and then treated like null, so a data mistake leaves the tab
    // open instead of locking it for good. The keys are confirmed before they are indexed, because
    // a const JSON object must not be indexed by a key it lacks.
    const SceneData::Json& value = data.Value(key);
    if (value.is_null()) return {};
    if (!value.is_object() || !value.contains("item") || !value.contains("requiredBuildingLevel") ||
        !value["requiredBuildingLevel"].is_number_integer()) {
        data.Problem(key,
                     "must be {\"item\": building name or null, \"requiredBuildingLevel\": whole number}");
        return {};
    }
    ScriptableBuildingAndAmountOrLevel gate;
    // A null item, whether written in the data or returned by the name lookup, is kept as it is;
    // TabGate reads it as no gate.
    gate.item = value["item"].is_null() ? nullptr : data.BuildingNamed(value["item"], key + ".item");
    gate.requiredBuildingLevel = value["requiredBuildingLevel"].get<int32_t>();
    return gate;
}

void FitRows(Panel& panel, Panel& rows, int count) {
    // Sized for rows of 52 units with the spacing of 4 set in AddRowsPanel, the last row having no
    // gap after it: 3 rows give 3 * 56 - 4 = 164, and the panel adds 34 for its caption, 198 in
    // all. No rows must give 0, not -4.
    const float height = count > 0 ? static_cast<float>(count) * 56 - 4 : 0;
    rows.Place(0, 0, 480, height);
    panel.Place(0, 0, 480, 34 + height);
}

}  // namespace

void UIBuild::ReadSceneData(SceneData& data) {
    sceneData.buildings = data.Buildings("buildings");
    sceneData.accessToMiningBuildins = ReadGate(data, "accessToMiningBuildins");
    sceneData.accessToStoragesBuildins = ReadGate(data, "accessToStoragesBuildins");
    sceneData.accessToFactorysBuildins = ReadGate(data, "accessToFactorysBuildins");
    // Cleared before the array check, so reading again replaces the earlier places instead of
    // doubling them, and a value that is not an array leaves the list empty.
    sceneData.buildingsOnScene.clear();
    const SceneData::Json& places = data.Value("buildingsOnScene");
    if (!places.is_array()) {
        data.Problem("buildingsOnScene", "must be an array of {\"building\", \"x\", \"y\"}");
        return;
    }
    for (size_t i = 0; i < places.size(); ++i) {
        // The index goes into the key so that a problem names its entry, such as
        // buildingsOnScene[3].building. A bad entry is reported and skipped, and the ones after it
        // are still read.
        const std::string key = "buildingsOnScene[" + std::to_string(i) + "]";
        const SceneData::Json& place = places[i];
        if (!place.is_object() || !place.contains("building") || !place.contains("x") ||
            !place.contains("y") || !place["x"].is_number() || !place["y"].is_number()) {
            data.Problem(key, "must be {\"building\": name, \"x\": number, \"y\": number}");
            continue;
        }
        const ScriptableBuilding* building = data.BuildingNamed(place["building"], key + ".building");
        // A name that gives no building drops this place only, so what is stored here has a
        // building.
        if (building)
            sceneData.buildingsOnScene.push_back(
                {building, {place["x"].get<float>(), place["y"].get<float>()}});
    }
}

UIBuild::UIBuild(UIMenu& menu)
    : buildings(sceneData.buildings),
      accessToMiningBuildins(sceneData.accessToMiningBuildins),
      accessToStoragesBuildins(sceneData.accessToStoragesBuildins),
      accessToFactorysBuildins(sceneData.accessToFactorysBuildins),
      menu(menu) {
    // The first screen made becomes the singleton; a later one leaves it in place.
    if (!singleton) singleton = this;
}

UIBuild::~UIBuild() {
    // Only the screen that holds the singleton may clear it; otherwise destroying a second screen
    // would unregister the first while it is still in use.
    if (singleton != this) return;
    singleton = nullptr;
}

void UIBuild::Awake() {
    CreateBuildList(*menu.panelBuild);
    CreateInfoPanel(*menu.panelBuild);
    CreateBuildUpgradePanel(*menu.panelBuild);
    manage = std::make_unique<UIBuildingManage>(*this, menu, field);
    panelBuildingManage = manage->panelBuildingManage;
    menu.panelsCheck.push_back(panelBuildingInfo);
    // This comes last because it dereferences buttons that the three Create methods have just
    // made.
    BindButtons();
}

// Acts on the building selected at the moment of the call and does nothing when there is none. How
// much time goes, and whether a speed-up is left, is decided in DecreaseBuildingTimeByAds.
void UIBuild::ShortenSelectedConstructionByVideo() {
    if (InterfaceFlags::selectedBuilding)
        Global::DecreaseBuildingTimeByAds(InterfaceFlags::selectedBuilding->name);
}

void UIBuild::CreateBuildList(Widget& parent) {
    panelBuildList = &field(parent.AddChild<Panel>("panelBuildList"));
    panelBuildList->Stretch();
    buttonSocial = &AddTab(field, *panelBuildList, "buttonSocial", BuildingsType::social, 10);
    buttonMining = &AddTab(field, *panelBuildList, "buttonMining", BuildingsType::mining, 139);
    buttonStorages = &AddTab(field, *panelBuildList, "buttonStorages", BuildingsType::storages, 268);
    buttonFactorys = &AddTab(field, *panelBuildList, "buttonFactorys", BuildingsType::factorys, 397);
    // A bar under the tab in use, beside its gold.
    tabMarker = &AddImage(*panelBuildList, "tabMarker", 10, 64, 122, 6);
    tabMarker->color = ScreenStyle::barColor;
    content = &field(panelBuildList->AddChild<Panel>("content"));
    content->anchorMax = {1, 1};
    // The list fills the rest of the screen under the tabs: these end at 8 + 56 = 64, the marker
    // bar at 64 + 6 = 70, and the content begins at 74.
    content->offsetMin = {10, 74};
    content->offsetMax = {-10, -6};
    content->layout = PanelLayout::Vertical;
    content->spacing = 8;
    content->scrollable = true;
    buildingSlotTemplate = UIBuildingSlot::CreateTemplate();
}

void UIBuild::CreateInfoPanel(Widget& parent) {
    panelBuildingInfo = &field(parent.AddChild<Panel>("panelBuildingInfo"));
    // Along the bottom of the build screen, over the list.
    panelBuildingInfo->anchorMin = {0, 1};
    panelBuildingInfo->anchorMax = {1, 1};
    panelBuildingInfo->offsetMin = {10, -370};
    panelBuildingInfo->offsetMax = {-10, -10};
    panelBuildingInfo->backgroundColor = {0.88f, 0.78f, 0.60f, 1};  // set off from the list under it
    panelBuildingInfo->raycastTarget = true;
    // The panel's top edge lies 370 above the bottom of the build screen, so a shift of 600
    // downwards takes it wholly past that edge when hidden.
    panelBuildingInfo->animation.hiddenOffset = {0, 600};
    panelBuildingInfo->SetActive(false);
    Panel& info = *panelBuildingInfo;

    imageInfoBuilding = &field(AddImage(info, "imageInfoBuilding", 12, 12, 140, 140));
    textNameValue = &field(AddText(info, "textNameValue", 164, 10, 290, 48, 30));
    buttonInfoClose = &field(AddButton(info, "buttonInfoClose", "X", 462, 8, 48, 48, 26));
    imageLevel = &field(AddImage(info, "imageLevel", 164, 64, 120, 40));
    imageLevel->color = ScreenStyle::goldColor;
    textLevelValue = &field(AddText(*imageLevel, "textLevelValue", 0, 0, 120, 40, 24, TextAlignment::Center));
    textTimeValue = &field(AddText(info, "textTimeValue", 296, 64, 210, 40, 24));
    textDescriptionValue =
        &field(AddText(info, "textDescriptionValue", 12, 160, 496, 104, 20, TextAlignment::TopLeft));
    panelADS = &field(AddPanel(info, "panelADS", 12, 274, 190, 72));
    buttonADS = &field(AddButton(*panelADS, "buttonADS", "", 0, 0, 190, 72, 22));
    FixedText::Bind(*buttonADS->label(), "common.watchVideo");
    buttonInfoBuild = &field(AddButton(info, "buttonInfoBuild", "", 212, 274, 146, 72));
    FixedText::Bind(*buttonInfoBuild->label(), "build.build");
    buttonInfoManage = &field(AddButton(info, "buttonInfoManage", "", 366, 274, 142, 72));
    FixedText::Bind(*buttonInfoManage->label(), "build.manage");
}

void UIBuild::CreateBuildUpgradePanel(Widget& parent) {
    panelBuildUpgrade = &field(parent.AddChild<Panel>("panelBuildUpgrade"));
    panelBuildUpgrade->Stretch();
    panelBuildUpgrade->backgroundColor = ScreenStyle::screenColor;
    panelBuildUpgrade->raycastTarget = true;
    panelBuildUpgrade->SetActive(false);
    Panel& panel = *panelBuildUpgrade;

    text_BuildUpgrade_Name = &field(AddText(panel, "text_BuildUpgrade_Name", 20, 12, 430, 48, 30));
    buttonBuildUpgradeClose = &field(AddButton(panel, "buttonBuildUpgradeClose", "X", 472, 10, 52, 52, 26));
    image_BuildUpgrade = &field(AddImage(panel, "image_BuildUpgrade", 20, 70, 150, 150));
    textBuildTimeValue =
        &field(AddText(panel, "textBuildTimeValue", 20, 224, 150, 34, 22, TextAlignment::Center));
    FixedText::Bind(AddText(panel, "captionLevel", 190, 70, 140, 36, 22, TextAlignment::Left), "common.level");
    text_BuildUpgrade_LevelValue =
        &field(AddText(panel, "text_BuildUpgrade_LevelValue", 330, 70, 190, 36, 24));
    FixedText::Bind(AddText(panel, "captionTime", 190, 110, 140, 36, 22, TextAlignment::Left), "common.time");
    text_BuildUpgrade_TimeValue =
        &field(AddText(panel, "text_BuildUpgrade_TimeValue", 330, 110, 190, 36, 24));
    FixedText::Bind(AddText(panel, "captionWorkers", 190, 150, 140, 36, 22, TextAlignment::Left), "build.builders");
    text_BuildUpgrade_WorkersValue =
        &field(AddText(panel, "text_BuildUpgrade_WorkersValue", 330, 150, 190, 36, 24));
    text_BuildUpgrade_Capacity = &field(AddPanel(panel, "text_BuildUpgrade_Capacity", 190, 190, 330, 36));
    FixedText::Bind(AddText(*text_BuildUpgrade_Capacity, "caption", 0, 0, 140, 36, 22, TextAlignment::Left),
                    "build.capacity");
    text_BuildUpgrade_CapacityValue =
        &field(AddText(*text_BuildUpgrade_Capacity, "text_BuildUpgrade_CapacityValue", 140, 0, 190, 36, 24));

    panelBuildAds = &field(AddPanel(panel, "panelBuildAds", 20, 266, 500, 64, ScreenStyle::videoOfferColor));
    FixedText::Bind(AddText(*panelBuildAds, "caption", 12, 0, 280, 64, 22, TextAlignment::Left), "build.speedUp");
    buttonBuildADS = &field(AddButton(*panelBuildAds, "buttonBuildADS", "", 306, 6, 188, 52, 22));
    FixedText::Bind(*buttonBuildADS->label(), "common.watchVideo");

    // The three lists share one scrolling column, because their row counts change with the
    // building and its level and may together need more than the 340 units of height.
    Panel& requirements = AddPanel(panel, "requirements", 30, 342, 480, 340);
    requirements.layout = PanelLayout::Vertical;
    requirements.spacing = 10;
    requirements.scrollable = true;
    panelIngredients = &AddRowsPanel(field, requirements, "panelIngredients", "common.ingredients",
                                     "contentIngredients", contentIngredients);
    panelResearch = &AddRowsPanel(field, requirements, "panelResearch", "common.researches", "contentResearch",
                                  contentResearch);
    panelBuildings = &AddRowsPanel(field, requirements, "panelBuildings", "common.buildings", "contentBuildings",
                                   contentBuildings);
    ingredientResourceSlotTemplate = UIIngredientSlot::CreateResourceTemplate();
    ingredientResearchSlotTemplate = UIIngredientSlot::CreateRequirementTemplate();
    ingredientBuildingSlotTemplate = UIIngredientSlot::CreateRequirementTemplate();

    buttonBuildUpgradeApply =
        &field(AddButton(panel, "buttonBuildUpgradeApply", "", 20, 698, 210, 80, 28));
    FixedText::Bind(*buttonBuildUpgradeApply->label(), "build.build");
    buttonBuildUpgradeShop = &field(AddButton(panel, "buttonBuildUpgradeShop", "", 242, 698, 130, 80, 28));
    buttonBuildUpgradeShop->color = ScreenStyle::goldColor;
    AddImage(*buttonBuildUpgradeShop, "imageCoins", 12, 20, 40, 40).sprite = &coinsIcon;
    buttonBuildUpgradeShop->label()->offsetMin.x = 44;
    buttonBuildManage = &field(AddButton(panel, "buttonBuildManage", "", 384, 698, 136, 80));
    FixedText::Bind(*buttonBuildManage->label(), "build.manage");
}

void UIBuild::BindButtons() {
    buttonSocial->onClick.AddSceneListener([this] { ShowTab(BuildingsType::social); });
    buttonMining->onClick.AddSceneListener([this] { ShowTab(BuildingsType::mining); });
    buttonStorages->onClick.AddSceneListener([this] { ShowTab(BuildingsType::storages); });
    buttonFactorys->onClick.AddSceneListener([this] { ShowTab(BuildingsType::factorys); });

    // Clearing the selection also closes the upgrade panel if it is open: its next refresh finds
    // nothing selected and switches it off.
    buttonInfoClose->onClick.AddSceneListener([this] {
        UIAudio::Click();
        InterfaceFlags::selectedBuilding = nullptr;
        HideInfoPanel();
    });
    // Switching the panel on is enough, since Update refills it from the selected building while
    // it is active.
    buttonInfoBuild->onClick.AddSceneListener([this] {
        UIAudio::Click();
        panelBuildUpgrade->SetActive(true);
    });
    buttonInfoManage->onClick.AddSceneListener([this] { OnClickManage(); });
    buttonBuildManage->onClick.AddSceneListener([this] { OnClickManage(); });
    buttonADS->onClick.AddSceneListener([this] { OnClickAds(); });
    buttonBuildADS->onClick.AddSceneListener([this] { OnClickAds(); });

    buttonBuildUpgradeApply->onClick.AddSceneListener([this] { OnClickApply(); });
    buttonBuildUpgradeShop->onClick.AddSceneListener([this] { OnClickShop(); });
    // The selection is kept, so the info panel still has its building after the upgrade panel
    // closes.
    buttonBuildUpgradeClose->onClick.AddSceneListener([this] {
        UIAudio::Click();
        panelBuildUpgrade->SetActive(false);
    });
}

void UIBuild::Update(float dt) {
    // Runs whether or not a panel is open, and before the refreshes, so that they show the amounts
    // and countdowns of this frame and not of the one before.
    ProductionTick(dt);
    if (InterfaceFlags::showBuilding) RefreshBuildList();
    if (InterfaceFlags::showBuildingInfo && InterfaceFlags::selectedBuilding) RefreshInfoPanel();
    if (panelBuildUpgrade->activeSelf()) RefreshBuildUpgradePanel();
    if (manage->shown()) manage->Refresh();
}

// Lists the buildings of the current tab in scene order. One marked dontShowAfterBuild goes only
// when it reaches its top level, not after its first construction: with a maxLevel of 3 it is
// still listed at level 2. A building without a record is listed too.
std::vector<const ScriptableBuilding*> UIBuild::buildingsByType() const {
    std::vector<const ScriptableBuilding*> list;
    for (const ScriptableBuilding* building : buildings) {
        if (building->buildingType != operatingMode) continue;
        const Buildings* record = RecordOf(*building);
        if (building->dontShowAfterBuild && record && record->level >= building->maxLevel) continue;
        list.push_back(building);
    }
    return list;
}

// Buildings are matched by name, and map places with no building assigned are passed over. The
// result is -1 when the building has no place on the map, and callers then leave the camera where
// it is.
int UIBuild::BuildingIndexOnScene(const ScriptableBuilding& building) const {
    for (size_t i = 0; i < buildingsOnScene.size(); ++i)
        if (buildingsOnScene[i]->building && buildingsOnScene[i]->building->name == building.name)
            return static_cast<int>(i);
    return -1;
}

// Closes the whole build interface and then centres the map on the selected building. The
// selection is needed to find the place, so it is cleared last. Only x and y change; the camera
// keeps its depth.
void UIBuild::MoveCamera() {
    HideInfoPanel();
    InterfaceFlags::showBuilding = false;
    panelBuildUpgrade->SetActive(false);
    menu.DisbleAllPanels(nullptr);
    menu.ChangeColor(nullptr, nullptr);
    if (InterfaceFlags::selectedBuilding) {
        if (int index = BuildingIndexOnScene(*InterfaceFlags::selectedBuilding); index != -1) {
            Camera& camera = scene().world().camera;
            const Vec3 target = buildingsOnScene[index]->gameObject()->worldPosition();
            camera.position = {target.x, target.y, camera.position.z};
        }
    }
    InterfaceFlags::selectedBuilding = nullptr;
}

// Stores the address of the building, so the argument must outlive the selection; pass the shared
// content object, not a local copy.
void UIBuild::SelectBuilding(const ScriptableBuilding& building) {
    InterfaceFlags::selectedBuilding = &building;
    panelBuildingInfo->animation.Play("Show");
    panelBuildingInfo->panelState.state = true;
    InterfaceFlags::showBuildingInfo = true;
    if (int index = BuildingIndexOnScene(building); index != -1) {
        Camera& camera = scene().world().camera;
        const Vec3 target = buildingsOnScene[index]->gameObject()->worldPosition();
        // The zoom stays the player's.
        const float drop = selectedCameraDrop * camera.orthographicSize;
        // The camera goes below the building, which therefore appears above the middle, clear of
        // the info panel along the bottom. As the drop grows with orthographicSize, the building
        // lands at the same relative height at any zoom.
        camera.position = {target.x, target.y - drop, camera.position.z};
    }
}

bool UIBuild::OpenBuildScreenAt(const ScriptableBuilding& building) {
    const bool listed = std::any_of(buildings.begin(), buildings.end(),
                                    [&](const ScriptableBuilding* b) { return b->name == building.name; });
    // Refused before anything changes: the building must be in this screen's list and its tab must
    // be open. TabGate returns null for an open tab, so a non-null result means locked. The tab
    // already in use is not tested again.
    if (!listed || (building.buildingType != operatingMode && TabGate(building.buildingType))) return false;
    if (menu.lastMenuShown != menu.panelBuild) menu.OnClickButtonBuild();
    // Selecting comes after the tab change, so that the list behind the info panel is the one this
    // building belongs to.
    ShowTab(building.buildingType);
    SelectBuilding(building);
    return true;
}

// A built building that can be managed opens its manager, and one at level 0 opens the build
// screen. A built one that is not managed gives false with nothing opened, as does one whose tab
// is still locked.
bool UIBuild::OpenFromMap(const ScriptableBuilding& building, int32_t level) {
    if (level > 0 && Global::BuildingIsManaged(building)) {
        Log::Info(building.name);
        OpenBuildingManager(building);
        ShowDropdowns();
        return true;
    }
    return level == 0 && OpenBuildScreenAt(building);
}

void UIBuild::OpenBuildingManager(const ScriptableBuilding& building) {
    Log::Info("Click on building");
    // Set before the panel is shown, because the manager works on the shared selection and is not
    // handed the building. The dropdowns are a separate step: OpenFromMap calls ShowDropdowns
    // right after this.
    InterfaceFlags::selectedBuilding = &building;
    // From the map the build screen may be closed, or sliding out; the panel lives in it.
    if (menu.lastMenuShown != menu.panelBuild) menu.OnClickButtonBuild();
    manage->Show();
}

void UIBuild::ShowDropdowns() {
    manage->ShowDropdowns();
}

void UIBuild::OnClickManage() {
    UIAudio::Click();
    manage->Show();
    ShowDropdowns();
}

// Leaves selectedBuilding alone. MoveCamera still needs it after this call, and the close button
// clears it on its own.
void UIBuild::HideInfoPanel() {
    panelBuildingInfo->animation.Play("Hide");
    panelBuildingInfo->panelState.state = false;
    InterfaceFlags::showBuildingInfo = false;
}

// Returns null when the tab may be opened, otherwise the unmet gate, so that ShowTabState can name
// the building and level still needed. Social has no gate.
const ScriptableBuildingAndAmountOrLevel* UIBuild::TabGate(BuildingsType tab) const {
    const ScriptableBuildingAndAmountOrLevel* gate = nullptr;
    if (tab == BuildingsType::mining) gate = &accessToMiningBuildins;
    if (tab == BuildingsType::storages) gate = &accessToStoragesBuildins;
    if (tab == BuildingsType::factorys) gate = &accessToFactorysBuildins;
    if (!gate || !gate->item) return nullptr;
    const Buildings* record = RecordOf(*gate->item);
    // A gate building without a record keeps the tab locked. With a required level of 2, a record
    // at level 1 returns the gate and one at level 2 returns null.
    return record && record->level >= gate->requiredBuildingLevel ? nullptr : gate;
}

void UIBuild::ShowTabState(Button& button, BuildingsType tab) const {
    using TabLook::TabState;
    // Tested before the gate, so the tab in use is drawn as selected whatever its gate says.
    if (tab == operatingMode) return TabLook::Show(button, TabState::selected);
    const ScriptableBuildingAndAmountOrLevel* gate = TabGate(tab);
    if (!gate) return TabLook::Show(button, TabState::open);
    const std::string& name = ContentTexts::Name(*gate->item);
    // The level is named only above 1, since needing level 1 just means that the building has to
    // be built.
    TabLook::Show(button, TabState::locked,
                  gate->requiredBuildingLevel > 1
                      ? Texts::Format("tabs.needsLevel", {{"building", name},
                                                          {"level", std::to_string(gate->requiredBuildingLevel)}})
                      : Texts::Format("tabs.needs", {{"building", name}}));
}

// The scroll goes back to the top because the new tab may hold fewer rows than the old offset
// reached. The list itself changes at the next refresh.
void UIBuild::ShowTab(BuildingsType tab) {
    UIAudio::Click();
    operatingMode = tab;
    content->scrollOffset = 0;
}

void UIBuild::RefreshBuildList() {
    ShowTabState(*buttonSocial, BuildingsType::social);
    ShowTabState(*buttonMining, BuildingsType::mining);
    ShowTabState(*buttonStorages, BuildingsType::storages);
    ShowTabState(*buttonFactorys, BuildingsType::factorys);
    // The step of 129 is a tab's width of 122 plus a gap of 7, as in CreateBuildList. The enum's
    // numeric order must therefore match the tabs from left to right: a value of 2 gives 10 + 258
    // = 268, the x of the storages tab.
    tabMarker->offsetMin.x = 10 + 129 * static_cast<float>(operatingMode);
    tabMarker->offsetMax.x = tabMarker->offsetMin.x + 122;

    const std::vector<const ScriptableBuilding*> list = buildingsByType();
    // Has to run before the loop, which takes one child of content for each listed building.
    UIUtils::BalanceTemplates(*buildingSlotTemplate, static_cast<int>(list.size()), *content);
    for (size_t i = 0; i < list.size(); ++i) {
        const ScriptableBuilding& building = *list[i];
        UIBuildingSlot slot(*content->child(i));
        const int index = Global::FindBuildingIndexInGlobalList(building.name);
        if (index == -1) continue;
        const Buildings& record = Global::buildings[index];
        slot.image->sprite = building.sprite;
        ContentLanguage::Apply(*slot.textName, ContentTexts::Name(building));
        slot.panelTime->SetActive(record.time > 0);
        // The fraction is cut off before formatting, so 59.9 s left is passed on as 59.
        slot.textTime->text = Utils::PrettySeconds(std::trunc(record.time));
        slot.textWorkers->text = std::to_string(Global::WorkersInBuilding(index));
        slot.textLevel->text = std::to_string(record.level) + "/" + std::to_string(building.maxLevel);
        slot.redPrompt->SetActive(record.showRedPrompt);
        // Set again on each refresh, because rows are reused and the same row may stand for
        // another building after a tab change. The captured reference leads to the building
        // itself, not into the local list, so it stays good after this method returns.
        Extensions::SetListener(slot.button->onClick, [this, &building] {
            UIAudio::Click();
            SelectBuilding(building);
        });
    }
}

// The selection is dereferenced unchecked; Update calls this only when there is one.
void UIBuild::RefreshInfoPanel() {
    const ScriptableBuilding& building = *InterfaceFlags::selectedBuilding;
    const Buildings* record = RecordOf(building);
    if (!record) return;
    const int32_t level = record->level;
    imageInfoBuilding->sprite = building.sprite;
    ContentLanguage::Apply(*textNameValue, ContentTexts::Name(building));
    ContentLanguage::Apply(*textDescriptionValue, ContentTexts::Description(building));
    textTimeValue->text = RemainingTime(*record);

    if (level < 1) {
        imageLevel->SetActive(false);
        FixedText::Bind(*buttonInfoBuild->label(), "build.build");
    } else {
        imageLevel->SetActive(true);
        // The level rises only when the construction ends, so an upgrade under way from level 2
        // reads 2->3. A first construction shows no level, as the record is still at 0.
        textLevelValue->text = record->buildComplete
                                   ? std::to_string(level) + "->" + std::to_string(level + 1)
                                   : std::to_string(level);
        FixedText::Bind(*buttonInfoBuild->label(), level < building.maxLevel ? "build.upgrade" : "build.maxLevel");
    }
    // The offer needs a running countdown, a building that allows it and a speed-up left; when one
    // is missing the panel disappears. When only the video is not ready, the panel stays and its
    // button is disabled.
    const bool speedUpOffered = record->time > 0 && building.decreaseBuildTimeForAds;
    panelADS->SetActive(speedUpOffered && record->adsAmount >= 1);
    buttonADS->interactable = AdReady();
    buttonInfoBuild->interactable = level < building.maxLevel;
    buttonInfoManage->interactable = Global::BuildingIsManaged(building) && level > 0;
}

void UIBuild::RefreshBuildUpgradePanel() {
    // The panel can outlive its selection, for example when the info panel is closed, so it
    // switches itself off here before anything is read.
    if (!InterfaceFlags::selectedBuilding) {
        panelBuildUpgrade->SetActive(false);
        return;
    }
    const ScriptableBuilding& building = *InterfaceFlags::selectedBuilding;
    const Buildings* record = RecordOf(building);
    if (!record) return;
    const int32_t level = record->level;

    image_BuildUpgrade->sprite = building.sprite;
    ContentLanguage::Apply(*text_BuildUpgrade_Name, ContentTexts::Name(building));
    // buildComplete means under way, so this is the state where nothing is left to build or to
    // wait for. Below, level 0 is handled first: a first construction reads 1 both before it
    // starts and while it runs.
    const bool topLevel = level >= building.maxLevel && !record->buildComplete;
    if (level < 1)
        text_BuildUpgrade_LevelValue->text = "1";
    else if (topLevel)
        text_BuildUpgrade_LevelValue->text = Texts::Format("build.topLevel", {{"level", std::to_string(level)}});
    else if (record->buildComplete)
        text_BuildUpgrade_LevelValue->text = Texts::Get("build.underConstruction");
    else
        text_BuildUpgrade_LevelValue->text = std::to_string(level) + " -> " + std::to_string(level + 1);
    // This is the whole build time from the table; textBuildTimeValue holds what is left of a
    // running countdown and is empty when there is none.
    text_BuildUpgrade_TimeValue->text = Utils::PrettySeconds(building.buildTime.Get(level));
    textBuildTimeValue->text = RemainingTime(*record);

    const int32_t builders = building.workersNeed.Get(level);
    text_BuildUpgrade_WorkersValue->text = std::to_string(builders);
    text_BuildUpgrade_WorkersValue->color = UIIngredientSlot::MetColor(Global::WorkersFree() >= builders);

    const bool mining = building.buildingType == BuildingsType::mining;
    text_BuildUpgrade_Capacity->SetActive(mining);
    text_BuildUpgrade_CapacityValue->text.clear();
    if (mining) {
        const std::string capacity = UIUtils::LongToString(building.internalStorage.Get(level));
        text_BuildUpgrade_CapacityValue->text =
            level > 0 && level < building.maxLevel
                ? UIUtils::LongToString(building.internalStorage.Get(level - 1)) + " -> " + capacity
                : capacity;
    }

    const bool speedUpOffered = record->time > 0 && building.decreaseBuildTimeForAds;
    panelBuildAds->SetActive(speedUpOffered && record->adsAmount >= 1);
    buttonBuildADS->interactable = AdReady();

    // Both calls switch a list on when it has rows, so hiding the lists at the top level has to
    // come after them, or they would be shown again.
    RefreshIngredients(building, level);
    RefreshRequirements(building, level);
    // At the top level nothing is built any more: no costs, no button to start one.
    if (topLevel)
        for (Panel* list : {panelIngredients, panelResearch, panelBuildings}) list->SetActive(false);
    buttonBuildUpgradeApply->SetActive(!topLevel);

    const bool belowMax = level < building.maxLevel;
    // The same test that StartConstruction repeats before paying, so the button is enabled only
    // when a press would be accepted in the present state.
    buttonBuildUpgradeApply->interactable = CanStartConstruction(building);
    FixedText::Bind(*buttonBuildUpgradeApply->label(), level < 1  ? "build.build"
                                                       : belowMax ? "build.upgrade"
                                                                  : "build.maxLevel");

    // The price depends on the level alone: finishing a construction that is nearly done costs as
    // much as one not yet begun. A building without a coin option hides the button, while too few
    // coins or unmet requirements only disable it.
    const int32_t coins = building.coins.Get(level);
    buttonBuildUpgradeShop->SetActive(building.canBuildForCoins && !topLevel);
    buttonBuildUpgradeShop->label()->text = std::to_string(coins);
    buttonBuildUpgradeShop->interactable = CanCompleteForCoins(building);
    buttonBuildManage->interactable = Global::BuildingIsManaged(building) && level > 0;
}

void UIBuild::RefreshIngredients(const ScriptableBuilding& building, int32_t level) {
    const std::vector<ScriptableItemAndAmount> list = Global::IngredientsListForBuilding(building, level);
    panelIngredients->SetActive(!list.empty());
    UIUtils::BalanceTemplates(*ingredientResourceSlotTemplate, static_cast<int>(list.size()),
                              *contentIngredients);
    FitRows(*panelIngredients, *contentIngredients, static_cast<int>(list.size()));
    for (size_t i = 0; i < list.size(); ++i) {
        const ScriptableItemAndAmount& need = list[i];
        UIIngredientSlot slot(*contentIngredients->child(i));
        // The comparison is that of CheckRequiredIngredients, so the rows agree with the apply
        // button. The need comes first in the text: a need of 50 with 120 held reads 50 / 120 and
        // counts as met.
        const int64_t held = Global::GetItemAmount(need.item);
        slot.Show(need.item->image, ContentTexts::Name(*need.item),
                  UIUtils::LongToString(need.amount) + " / " + UIUtils::LongToString(held),
                  held >= need.amount);
    }
}

// Both lists take the current level. requiredBuildings adds the one itself, so adding it here
// would show the requirements of the construction after this one.
void UIBuild::RefreshRequirements(const ScriptableBuilding& building, int32_t level) {
    const std::vector<ScriptableResearchAndLevel> researches = requiredResearches(building, level);
    panelResearch->SetActive(!researches.empty());
    UIUtils::BalanceTemplates(*ingredientResearchSlotTemplate, static_cast<int>(researches.size()),
                              *contentResearch);
    FitRows(*panelResearch, *contentResearch, static_cast<int>(researches.size()));
    for (size_t i = 0; i < researches.size(); ++i) {
        const ScriptableResearchAndLevel& entry = researches[i];
        UIIngredientSlot slot(*contentResearch->child(i));
        const int index = Global::FindResearchIndexInGlobalList(entry.item->name);
        // A research without a record counts as not met, and the index must be tested before it is
        // used.
        const bool met = index != -1 && Global::researches[index].level >= entry.researachLevel;
        slot.Show(entry.item->sprite, ContentTexts::Name(*entry.item),
                  LevelCaption(entry.researachLevel), met);
        Extensions::SetListener(slot.button->onClick, UIAudio::Click);
    }

    const std::vector<ScriptableBuildingAndAmountOrLevel> required = requiredBuildings(building, level);
    panelBuildings->SetActive(!required.empty());
    UIUtils::BalanceTemplates(*ingredientBuildingSlotTemplate, static_cast<int>(required.size()),
                              *contentBuildings);
    FitRows(*panelBuildings, *contentBuildings, static_cast<int>(required.size()));
    for (size_t i = 0; i < required.size(); ++i) {
        const ScriptableBuildingAndAmountOrLevel& entry = required[i];
        UIIngredientSlot slot(*contentBuildings->child(i));
        const Buildings* other = RecordOf(*entry.item);
        // Follows the same rule as BuildingReached, so a row shown as unmet is also one that keeps
        // the construction from starting.
        const bool met = other && other->level >= entry.requiredBuildingLevel;
        slot.Show(entry.item->sprite, ContentTexts::Name(*entry.item),
                  LevelCaption(entry.requiredBuildingLevel), met);
        // The pointer is copied out because entry belongs to the local list, which is gone when
        // the click comes; capturing entry by reference would leave it dangling.
        const ScriptableBuilding* target = entry.item;
        Extensions::SetListener(slot.button->onClick, [target] {
            UIAudio::Click();
            // The upgrade panel stays open, so its next refresh shows the required building in
            // place of this one, and the player can follow a chain of requirements from row to
            // row.
            InterfaceFlags::selectedBuilding = target;
        });
    }
}

void UIBuild::OnClickApply() {
    UIAudio::Click();
    const ScriptableBuilding* building = InterfaceFlags::selectedBuilding;
    const Buildings* record = building ? RecordOf(*building) : nullptr;
    if (!record) return;
    // Only a first construction sends the player to the map to see the site; an upgrade leaves the
    // screen open. A refused press does neither, because StartConstruction comes first in the
    // condition and returns false.
    const bool firstConstruction = record->level == 0;
    if (StartConstruction(*building) && firstConstruction) MoveCamera();
}

void UIBuild::OnClickShop() {
    UIAudio::Click();
    const ScriptableBuilding* building = InterfaceFlags::selectedBuilding;
    if (!building || !RecordOf(*building)) return;
    // Here the level is read after the purchase has raised it, so 1 means the building has just
    // come into being. In OnClickApply the same case is level 0, since starting a construction
    // does not raise the level.
    if (CompleteConstructionForCoins(*building) && RecordOf(*building)->level == 1) MoveCamera();
}

// Without an ad service this is false, which disables both video buttons.
bool UIBuild::AdReady() {
    return GameADS::singleton && GameADS::singleton->IsRewardedVideoReady();
}

// Only asks for the video. No time is taken off and no speed-up is used up here; that happens in
// ShortenSelectedConstructionByVideo.
void UIBuild::OnClickAds() {
    UIAudio::Click();
    if (GameADS::singleton) GameADS::singleton->ShowRewardedVideo(static_cast<int>(AdsType::building));
}
